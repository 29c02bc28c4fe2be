#pragma once

namespace swarm {

// The kind of damage a hit carries into Enemy::TakeDamage. It changes only how the damage
// number is shown, never the amount: direct hits of swords and projectiles are Def, poison ticks
// are Poison.
enum class WeaponType { Def = 0, Ice = 1, Poison = 2, Fire = 3, Thunder = 4 };

}  // namespace swarm
