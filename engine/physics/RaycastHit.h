#pragma once

#include "engine/math/Vector3.h"

namespace swarm {

class Collider;
class Transform;

// What a ray query struck: the surface point and normal, the distance along the (normalised)
// ray, and the collider with its transform. The pointers are valid until the collider is
// destroyed; keep a Handle when holding on to them across frames.
struct RaycastHit {
  Vector3 point;
  Vector3 normal;
  float distance = 0.0f;
  Collider* collider = nullptr;
  Transform* transform = nullptr;
};

}  // namespace swarm
