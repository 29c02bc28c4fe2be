#include "game/scene/HomePanel.h"

#include "engine/core/Debug.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "game/audio/SoundManager.h"
#include "game/devtools/TestManager.h"

namespace swarm {

void HomePanel::Awake() {
  BasePanel::Awake();
  // Through a handle: the buttons are children and could outlive this component alone.
  Handle<HomePanel> self(this);
  if (button_Start)
    button_Start->onClick.Add([self] {
      if (SoundManager::_instance) SoundManager::_instance->ClickButton();
      if (HomePanel* p = self.get()) p->OnStartClicked();
    });
  if (testskill)
    testskill->onClick.Add([self] {
      if (SoundManager::_instance) SoundManager::_instance->ClickButton();
      if (HomePanel* p = self.get()) p->OpenTestPanel();
    });
}

void HomePanel::OnStartClicked() {
  startClicked.Invoke();
}

void HomePanel::OpenTestPanel() {
  if (TestManager::instance)
    TestManager::instance->ShowPanel();
  else
    MLog::Log("HomePanel: the scene has no tuning panel");
}

}  // namespace swarm
