#pragma once

namespace swarm {

// What a DropItem carries to the hero.
enum class DropType { coin = 0, buff = 1, exp = 2 };

}  // namespace swarm
