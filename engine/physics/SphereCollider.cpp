#include "engine/physics/SphereCollider.h"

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
  const float k = std::fmax(std::fabs(s.x), std::fmax(std::fabs(s.y), std::fabs(s.z)));
  return ColliderShape::Sphere(t->TransformPoint(center()), radius_ * k);
}

}  // namespace swarm
