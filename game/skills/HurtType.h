#pragma once

namespace swarm {

// How an attack component picks its victims: the one it was aimed at, whatever its collider
// touches, or everything within its range. Projectile templates carry it without reading it.
enum class HurtType { single = 0, collider = 1, range = 2 };

}  // namespace swarm
