/*
 * Toggles the mark from the monster's type and death flag in LateUpdate, touching it only when its
 * state must change.
 */
#include "game/enemies/EliteMark.h"

#include "engine/core/GameObject.h"
#include "game/enemies/EnemyBoss.h"
#include "game/enemies/enemyType.h"

namespace swarm {

void EliteMark::LateUpdate() {
  GameObject* m = mark.get();
  if (m == nullptr || monster == nullptr) return;
  const bool show = monster->enemyType == ::swarm::enemyType::Elite && !monster->isDie;
  if (m->activeSelf() != show) m->SetActive(show);
}

}  // namespace swarm
