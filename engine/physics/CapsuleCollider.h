#pragma once

#include "engine/physics/Collider.h"

namespace swarm {

// A capsule along one local axis (direction 0 = X, 1 = Y, 2 = Z) around the local centre.
// height is the full length including both caps and is never less than twice the radius.
// In world space the height scales with the scale along that axis and the radius with the
// larger of the two other scale components.
class CapsuleCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void radius(float value);
  float height() const { return height_; }
  void height(float value);
  int direction() const { return direction_; }
  // Values outside 0..2 are refused (kept as they were) with a logged error.
  void direction(int axis);

  ColliderShape WorldShape() const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace swarm
