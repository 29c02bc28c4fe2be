#pragma once

#include "engine/math/Vector3.h"

namespace swarm {

// A half-line from origin along direction. The direction is used as given; the physics queries
// normalise it themselves.
struct Ray {
  Vector3 origin;
  Vector3 direction;

  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace swarm
