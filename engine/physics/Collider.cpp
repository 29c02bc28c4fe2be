/*
 * Connects a collider to its scene's PhysicsWorld and answers geometric questions about it alone.
 * Enabling registers it; while world_ is set, the setters pass changes on through ShapeChanged.
 * Bounds, nearest point and raycast bypass the world and build a fresh WorldShape on each call.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace swarm {

Collider::~Collider() {
  // The derived part is already gone here, so Unregister must not call the pure virtual
  // WorldShape.
  if (world_) world_->Unregister(this);
}

void Collider::isTrigger(bool value) {
  if (isTrigger_ == value) return;
  isTrigger_ = value;
  ShapeChanged();
}

void Collider::isStatic(bool value) {
  if (isStatic_ == value) return;
  isStatic_ = value;
  ShapeChanged();
}

void Collider::center(const Vector3& value) {
  center_ = value;
  ShapeChanged();
}

void Collider::ShapeChanged() {
  if (world_) world_->Reshape(this);
}

Bounds Collider::bounds() const {
  Vector3 lo, hi;
  WorldShape().Bounds(lo, hi);
  Bounds b;
  b.SetMinMax(lo, hi);
  return b;
}

Vector3 Collider::ClosestPoint(const Vector3& position) const {
  return WorldShape().ClosestPoint(position);
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance) const {
  const Vector3 dir = ray.direction.normalized();
  // Refuses a zero direction and a negative or NaN maxDistance; hitInfo stays untouched on every
  // miss.
  if (dir.sqrMagnitude() == 0.0f || !(maxDistance >= 0.0f)) return false;
  float t = 0.0f;
  Vector3 n;
  if (!WorldShape().Raycast(ray.origin, dir, maxDistance, t, n)) return false;
  hitInfo.point = ray.origin + dir * t;
  hitInfo.normal = n;
  hitInfo.distance = t;
  hitInfo.collider = const_cast<Collider*>(this);
  hitInfo.transform = transform();
  return true;
}

void Collider::OnEnable() {
  gameObject()->scene()->System<PhysicsWorld>().Register(this);
}

void Collider::OnDisable() {
  if (world_) world_->Unregister(this);
}

}  // namespace swarm
