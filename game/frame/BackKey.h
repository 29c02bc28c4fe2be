#pragma once

#include "engine/core/Component.h"

namespace swarm {

enum class UIPanelType : int;

// The phone's back key (Escape on the desktop). On the home screen it leaves the game; over a
// page the player opened from a menu (the shop, the pause page, ...) it closes that page, and
// when that page stood alone (the menu bar replaces the home page) the home page comes back. It
// does nothing over the pages a run drives itself (battle, level-up, revive, results): closing one
// of those would leave the run without the step it waits for. A page that holds something open
// over its contents (a list, a pop-up) is asked first and may take the key for it.
class BackKey : public Component {
 public:
  // The pages the key closes.
  static bool Closes(UIPanelType type);

  void Update() override;
};

}  // namespace swarm
