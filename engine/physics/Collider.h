#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/ColliderShape.h"

namespace swarm {

class PhysicsWorld;
struct Ray;
struct RaycastHit;

// Base of every collider. A collider takes part in the physics of its object's scene while it
// is enabled on an active object: it registers with the scene's PhysicsWorld in OnEnable and
// leaves it in OnDisable (and in its destructor), so a disabled collider, or one on an inactive
// object, is invisible to queries and contacts. Each registration is new: re-enabling a
// collider orders it after every collider already registered and starts its contacts afresh.
//
// The collider belongs to its object's layer. Its shape is given in the object's local space
// (centre offset and the derived class's sizes) and follows the transform's position, rotation
// and lossy scale.
class Collider : public Component {
 public:
  ~Collider() override;

  // A trigger reports overlaps (OnTriggerEnter/Exit) and is found by queries, but never blocks
  // a character controller.
  bool isTrigger() const { return isTrigger_; }
  void isTrigger(bool value);
  // Static: scenery that nothing moves on its own (it may still be carried along, as trees are
  // with their ground tile). Two static colliders never pair, so scenery laid over scenery costs
  // no contacts, however much of it overlaps; a static collider meets every other one as usual.
  bool isStatic() const { return isStatic_; }
  void isStatic(bool value);
  const Vector3& center() const { return center_; }
  void center(const Vector3& value);

  // World-space axis-aligned box around the current shape.
  Bounds bounds() const;
  // Nearest point of the collider to `position` (the position itself when inside).
  Vector3 ClosestPoint(const Vector3& position) const;
  // This collider alone against a ray; a ray starting inside it does not hit it.
  bool Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance) const;

  // The shape at the transform's current pose.
  virtual ColliderShape WorldShape() const = 0;
  // Writes WorldShape() into `shape`, which holds an earlier shape of this collider; a simple
  // shape may rewrite only the fields it uses.
  virtual void WorldShapeInto(ColliderShape& shape) const { shape = WorldShape(); }
  // A sphere centred on its object's origin gives its radius (before scaling): its world shape
  // then follows from the transform alone, so the physics world can work it out for each move
  // without looking at the collider. Other shapes say false.
  virtual bool SphereAtOrigin(float& radius) const {
    (void)radius;
    return false;
  }

  void OnEnable() override;
  void OnDisable() override;
  void OnLayerChanged() override { ShapeChanged(); }

 protected:
  Collider() = default;
  // Derived setters call this so the world re-reads the shape.
  void ShapeChanged();

 private:
  friend class PhysicsWorld;
  PhysicsWorld* world_ = nullptr;
  int bodySlot_ = -1;
  bool isTrigger_ = false;
  bool isStatic_ = false;
  Vector3 center_;
};

}  // namespace swarm
