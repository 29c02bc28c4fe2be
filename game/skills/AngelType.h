#pragma once

namespace swarm {

// How each projectile's heading is chosen: a fan around the player's facing, an absolute angle
// per projectile, a random sector around a fixed heading, a random sector around the player's
// facing, or a random whole-degree heading turned to the target when there is one.
enum class AngelType { player = 0, appoint = 1, random = 2, playerRandom = 3, target = 4 };

}  // namespace swarm
