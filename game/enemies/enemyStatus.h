#pragma once

namespace swarm {

// What a monster is doing (Enemy::mStatus).
enum class enemyStatus { idle = 0, run = 1, attack = 2, die = 3 };

}  // namespace swarm
