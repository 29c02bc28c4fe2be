/*
 * Reports the back key as taken while a preview instance exists and is active in the hierarchy.
 */
#include "game/scene/SkillPanel.h"

#include "engine/core/GameObject.h"
#include "game/home/SkillVideoPlayer.h"

namespace swarm {

bool SkillPanel::OnBackKey() {
  const SkillVideoPlayer* preview = SkillVideoPlayer::_instance;
  return preview != nullptr && preview->gameObject()->activeInHierarchy();
}

}  // namespace swarm
