#pragma once

#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace swarm {

enum class ShapeKind : std::uint8_t { Sphere, Capsule, Box };

// A collider's shape in world space: a sphere, a capsule (a segment swept by a radius) or an
// oriented box. This is the geometry every query, contact and controller move works on.
struct ColliderShape {
  ShapeKind kind = ShapeKind::Sphere;
  Vector3 a;            // sphere and box centre; capsule segment start
  Vector3 b;            // capsule segment end (equal to a for a sphere or a box)
  float radius = 0.0f;  // sphere and capsule
  Vector3 axis[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};  // box axes (unit)
  Vector3 half;  // box half size along its axes

  static ColliderShape Sphere(const Vector3& centre, float radius);
  // A degenerate segment (a == b) is a sphere.
  static ColliderShape Capsule(const Vector3& a, const Vector3& b, float radius);
  static ColliderShape Box(const Vector3& centre, const Quaternion& rotation,
                           const Vector3& halfExtents);

  void Bounds(Vector3& min, Vector3& max) const;
  // The nearest point of the solid to p; p itself when p is inside.
  Vector3 ClosestPoint(const Vector3& p) const;
  // Squared distance from p to the solid (0 inside).
  float SqrDistance(const Vector3& p) const;
  // True when the solids share at least one point (touching counts).
  bool OverlapsSphere(const Vector3& centre, float radius) const;
  bool Overlaps(const ColliderShape& other) const;
  // First entry of the ray (unit direction) into the solid within maxDistance. A ray starting
  // inside the solid does not hit it.
  bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, float& distance,
               Vector3& normal) const;
  // Distance between segment [p, q] and the solid, with the nearest points on each (0 and a
  // common point when they intersect).
  float SegmentDistance(const Vector3& p, const Vector3& q, Vector3& onSegment,
                        Vector3& onShape) const;
  // For a point inside a box: the way out through the nearest face, and how deep it is.
  void BoxExit(const Vector3& p, Vector3& normal, float& depth) const;
};

}  // namespace swarm
