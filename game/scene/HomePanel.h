#pragma once

#include "engine/core/Event.h"
#include "game/frame/BasePanel.h"

namespace swarm {

class Button;

// The home screen: starts a run and leads to the designers' tuning panel.
class HomePanel : public BasePanel {
 public:
  Button* button_Start = nullptr;  // starts a run
  Button* testskill = nullptr;     // opens the tuning panel; hidden until revealed

  // Raised by the start button. The run controller subscribes its StartGame here.
  Event<> startClicked;

  // Wires the two buttons (after the base panel set-up).
  void Awake() override;

  void OnStartClicked();
  // Shows the tuning panel (TestManager::ShowPanel) when the scene has one.
  void OpenTestPanel();
};

}  // namespace swarm
