#pragma once

namespace swarm {

// The kind of a monster: ordinary, elite (on the spawner's timer) or the level's boss.
enum class enemyType { Normal = 0, Elite = 1, Boss = 2 };

}  // namespace swarm
