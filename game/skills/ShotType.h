#pragma once

namespace swarm {

// Where each projectile of a volley starts: at the releaser, at a random enemy (or a random
// point of the ring around the releaser when there is none), or at the i-th attack target.
enum class ShotType { curryPoint = 0, randomPoint = 1, targetPoint = 2 };

}  // namespace swarm
