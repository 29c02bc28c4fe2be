/*
 * Keeps the capsule's dimensions valid as they are set and turns them into a world-space segment
 * with a radius when the shape is asked for. An accepted change ends in ShapeChanged.
 */
#include "engine/physics/CapsuleCollider.h"

#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"

namespace swarm {

void CapsuleCollider::radius(float value) {
  radius_ = value < 0.0f ? 0.0f : value;
  ShapeChanged();
}

void CapsuleCollider::height(float value) {
  height_ = value < 0.0f ? 0.0f : value;
  ShapeChanged();
}

void CapsuleCollider::direction(int axis) {
  if (axis < 0 || axis > 2) {
    Debug::LogError("CapsuleCollider on '" + name() + "': direction " + std::to_string(axis) +
                    " is not an axis (0 = X, 1 = Y, 2 = Z)");
    return;
  }
  direction_ = axis;
  ShapeChanged();
}

ColliderShape CapsuleCollider::WorldShape() const {
  const Transform* t = transform();
  const Vector3 s = t->lossyScale();
  const float along = std::fabs(s[direction_]);
  const float across =
      std::fmax(std::fabs(s[(direction_ + 1) % 3]), std::fabs(s[(direction_ + 2) % 3]));
  const float r = radius_ * across;
  // Never below the radius. At scale 1, radius 0.5 and height 2 give 1.0, so the cap centres lie
  // 0.5 either side of the middle; height 0.6 gives 0.5, both centres coincide and the shape
  // becomes a sphere.
  const float halfLength = std::fmax(height_ * along * 0.5f, r);
  Vector3 localAxis;
  localAxis[direction_] = 1.0f;
  const Vector3 axis = t->rotation() * localAxis;
  const Vector3 c = t->TransformPoint(center());
  const Vector3 offset = axis * (halfLength - r);
  return ColliderShape::Capsule(c - offset, c + offset, r);
}

}  // namespace swarm
