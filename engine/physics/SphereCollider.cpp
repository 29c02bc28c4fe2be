#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace swarm {

void SphereCollider::radius(float value) {
  radius_ = value < 0.0f ? 0.0f : value;
  ShapeChanged();
}

ColliderShape SphereCollider::WorldShape() const {
  const Transform* t = transform();
  const Vector3 s = t->lossyScale();
  const float k = std::max(std::fabs(s.x), std::max(std::fabs(s.y), std::fabs(s.z)));
  // Most spheres sit at their object's origin: its position is the centre, with no rotation.
  const Vector3& c = center();
  const bool atOrigin = c.x == 0.0f && c.y == 0.0f && c.z == 0.0f;
  return ColliderShape::Sphere(atOrigin ? t->position() : t->TransformPoint(c), radius_ * k);
}

}  // namespace swarm
