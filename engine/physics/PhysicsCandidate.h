#pragma once

#include <cstdint>

#include "engine/physics/ColliderShape.h"

namespace swarm {

class Collider;

// A collider as a query or a controller move sees it: its registration number and its shape at
// the last sync.
struct PhysicsCandidate {
  Collider* collider = nullptr;
  std::uint64_t order = 0;
  ColliderShape shape;
};

}  // namespace swarm
