#include "game/home/TempButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/persist/SetInfo.h"

namespace swarm {

void TempButton::Awake() {
  if (button == nullptr) return;
  Handle<TempButton> self(this);
  button->onClick.Add([self] {
    if (TempButton* b = self.get()) b->OnbuttonClicked();
  });
}

void TempButton::OnEnable() {
  if (GameObject* m = mask.get()) m->SetActive(index >= SetInfo::Game_Level());
}

void TempButton::OnbuttonClicked() {
  // waits for ShowTemp (Show(skillid) when skillid >= 100, else Show(skilltype))
}

}  // namespace swarm
