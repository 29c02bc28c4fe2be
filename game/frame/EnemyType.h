#pragma once

namespace swarm {

// What kind of monster a record of the monster table describes (an int in the JSON).
enum class EnemyType { def = 0, elite = 1, boss = 2 };

}  // namespace swarm
