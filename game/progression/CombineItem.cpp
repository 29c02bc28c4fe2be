#include "game/progression/CombineItem.h"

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

void CombineItem::SetID(int combineId) {
  skillid = combineId - 116;
  if (GuideTool::isInit) GuideTool::SetPoint(skillid, button);
}

void CombineItem::Init(SkillVideoPlayer* videoPlayer) {
  player = videoPlayer;
}

void CombineItem::OnClicked() {
  if (player != nullptr) player->PlayVideo(skillid);
}

}  // namespace swarm
