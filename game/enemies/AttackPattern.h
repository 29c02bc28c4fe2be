#pragma once

namespace swarm {

// The move of a melee weapon (EnemyNearAttack): a leap onto the target, a straight charge, or a
// close blow that hurts the hero within 4 units.
enum class AttackPattern { jump = 0, shock = 1, def = 2 };

}  // namespace swarm
