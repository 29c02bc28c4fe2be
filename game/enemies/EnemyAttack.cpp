#include "game/enemies/EnemyAttack.h"

namespace swarm {

void EnemyAttack::Fire(int /*dam*/, float /*waitTime*/) {}

void EnemyAttack::Stop() {}

}  // namespace swarm
