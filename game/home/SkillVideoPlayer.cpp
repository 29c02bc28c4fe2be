/*
 * Runs the skill preview panel. Start hands the panel to each recipe entry and then hides it;
 * PlayVideo turns an index into a clip, shows the panel above its siblings and passes the clip to
 * the demo player. While the panel is active, Update waits for a key or touch to close it.
 */
#include "game/home/SkillVideoPlayer.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/home/SkillDemoPlayer.h"
#include "game/progression/CombineItem.h"
#include "game/progression/NewLevelUpPanel.h"

namespace swarm {

SkillVideoPlayer* SkillVideoPlayer::_instance = nullptr;

void SkillVideoPlayer::Awake() {
  _instance = this;
}

void SkillVideoPlayer::Start() {
  for (CombineItem* item : items)
    if (item != nullptr) item->Init(this);
  gameObject()->SetActive(false);
}

void SkillVideoPlayer::OnDestroy() {
  if (_instance == this) _instance = nullptr;
}

SkillVideoPlayer::~SkillVideoPlayer() {
  if (_instance == this) _instance = nullptr;
}

void SkillVideoPlayer::PlayVideo(int index) {
  const int n = static_cast<int>(skillClips.size());
  if (n == 0) {
    MLog::LogWarning("SkillVideoPlayer: no clips to play");
    return;
  }
  MLog::Log("播放视频" + std::to_string(index));
  // In C++ the remainder keeps the sign of the dividend, so n is added before the second one: with
  // 5 clips, index -1 gives -1 and then 4.
  const int k = ((index % n) + n) % n;
  const SkillClip& clip = skillClips[static_cast<std::size_t>(k)];
  gameObject()->SetActive(true);
  transform()->SetAsLastSibling();
  if (clipName != nullptr) clipName->text(NewLevelUpPanel::GetSkillMsg(clip.skill));
  if (player != nullptr) player->Play(clip);
}

void SkillVideoPlayer::Update() {
  if (Input::anyKeyDown() || Input::touchCount() > 0) Close();
}

void SkillVideoPlayer::Close() {
  if (player != nullptr) player->Stop();
  gameObject()->SetActive(false);
}

}  // namespace swarm
