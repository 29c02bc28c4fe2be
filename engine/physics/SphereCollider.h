#pragma once

#include "engine/physics/Collider.h"

namespace swarm {

// A sphere around the local centre. Its world radius is radius × the largest absolute
// component of the transform's lossy scale.
class SphereCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void radius(float value);

  ColliderShape WorldShape() const override;
  void WorldShapeInto(ColliderShape& shape) const override;
  bool SphereAtOrigin(float& radius) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace swarm
