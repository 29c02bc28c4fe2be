/*
 * Ties a recipe button to a preview clip: SetID turns a combined skill's ID into a clip index,
 * Init supplies the player, and a click plays that clip.
 */
#include "game/progression/CombineItem.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "game/home/GuideTool.h"
#include "game/home/SkillVideoPlayer.h"

namespace swarm {

void CombineItem::Awake() {
  if (button == nullptr) return;
  Handle<CombineItem> self(this);
  button->onClick.Add([self] {
    if (CombineItem* item = self.get()) item->OnClicked();
  });
}

// ID 118 becomes index 2. The range check comes before the assignment, so skillid stays within
// 0..5.
void CombineItem::SetID(int combineId) {
  const int index = combineId - kFirstCombined;
  // Only the six unique skills have a preview; another result keeps the entry as it was.
  if (index < 0 || index >= kPreviews) {
    MLog::LogWarning("CombineItem: combined skill " + std::to_string(combineId) +
                     " has no preview (index " + std::to_string(index) + ")");
    return;
  }
  skillid = index;
  // Once the guide is initialised, it is given this button under the same index.
  if (GuideTool::isInit) GuideTool::SetPoint(skillid, button);
}

void CombineItem::Init(SkillVideoPlayer* videoPlayer) {
  player = videoPlayer;
}

void CombineItem::OnClicked() {
  // A click before Init has supplied a player does nothing.
  if (player != nullptr) player->PlayVideo(skillid);
}

}  // namespace swarm
