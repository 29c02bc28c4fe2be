#include "game/home/TempButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/persist/SetInfo.h"
#include "game/progression/ShowTemp.h"
#include "game/skills/Skilltype.h"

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
  ShowTemp* show = ShowTemp::instance;
  // The lock is a cover on the button: a press on it still reaches the button, and must not
  // open what the lock shows as closed.
  const GameObject* lock = mask.get();
  if (show == nullptr || (lock != nullptr && lock->activeSelf())) return;
  // Catalogue skills (from 100) are lent for a moment; the older types have their own scenes.
  if (skillid >= 100)
    show->Show(skillid);
  else
    show->Show(static_cast<Skilltype>(skilltype));
}

}  // namespace swarm
