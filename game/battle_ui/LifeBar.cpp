/*
 * Hands a bar back to the bar manager, or just hides it without one.
 */
#include "game/battle_ui/LifeBar.h"

#include "engine/core/GameObject.h"
#include "game/battle_ui/BarManager.h"

namespace swarm {

void LifeBar::ReturnToManager() {
  if (BarManager* manager = BarManager::instance)
    manager->ReBack(this);
  else
    gameObject()->SetActive(false);
}

}  // namespace swarm
