#pragma once

namespace swarm {

// The state of a sword weapon. A thrown sword uses only `idle` and `attack`.
enum class WeaponStatus { idle = 0, readyToAttack = 1, attack = 2, back = 3, readyToIdle = 4 };

}  // namespace swarm
