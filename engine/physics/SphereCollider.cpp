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
  ColliderShape shape;
  WorldShapeInto(shape);
  return shape;
}

void SphereCollider::WorldShapeInto(ColliderShape& shape) const {
  const Transform* t = transform();
  const Vector3 s = t->lossyScale();
  const float k = std::max(std::fabs(s.x), std::max(std::fabs(s.y), std::fabs(s.z)));
  // Most spheres sit at their object's origin: its position is the centre, with no rotation.
  const Vector3& c = center();
  const bool atOrigin = c.x == 0.0f && c.y == 0.0f && c.z == 0.0f;
  // A sphere reads only its kind, centre and radius (the box fields keep whatever they held).
  shape.kind = ShapeKind::Sphere;
  shape.a = shape.b = atOrigin ? t->position() : t->TransformPoint(c);
  shape.radius = radius_ * k;
}

bool SphereCollider::SphereAtOrigin(float& radius) const {
  const Vector3& c = center();
  if (c.x != 0.0f || c.y != 0.0f || c.z != 0.0f) return false;
  radius = radius_;
  return true;
}

}  // namespace swarm
