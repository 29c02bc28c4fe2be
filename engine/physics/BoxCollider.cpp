/*
 * Stores a box's size with its signs removed, reports the change to the physics world, and builds
 * the oriented world box from it on request.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace swarm {

void BoxCollider::size(const Vector3& value) {
  size_ = {std::fabs(value.x), std::fabs(value.y), std::fabs(value.z)};
  ShapeChanged();
}

ColliderShape BoxCollider::WorldShape() const {
  const Transform* t = transform();
  const Vector3 half = Vector3::Scale(size_, t->lossyScale()) * 0.5f;
  return ColliderShape::Box(t->TransformPoint(center()), t->rotation(), half);
}

}  // namespace swarm
