#include "game/progression/CombineItem.h"

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "game/home/SkillVideoPlayer.h"

namespace swarm {

void CombineItem::Awake() {
  if (button == nullptr) return;
  Handle<CombineItem> self(this);
  button->onClick.Add([self] {
    if (CombineItem* item = self.get()) item->OnClicked();
  });
}

void CombineItem::SetID(int combineId) {
  skillid = combineId - 116;
  // waits for GuideTool (registers the button as tutorial point skillid once it is set up)
}

void CombineItem::Init(SkillVideoPlayer* videoPlayer) {
  player = videoPlayer;
}

void CombineItem::OnClicked() {
  if (player != nullptr) player->PlayVideo(skillid);
}

}  // namespace swarm
