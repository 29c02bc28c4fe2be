#pragma once

#include "engine/physics/Collider.h"

namespace swarm {

// A box of the given full size around the local centre, turned with the transform and
// stretched by its lossy scale.
class BoxCollider : public Collider {
 public:
  const Vector3& size() const { return size_; }
  void size(const Vector3& value);

  ColliderShape WorldShape() const override;

 private:
  Vector3 size_ = Vector3::one();
};

}  // namespace swarm
