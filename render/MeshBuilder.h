#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "render/Mat4.h"
#include "render/MeshData.h"

namespace swarm {

// Appends flat-shaded low-poly primitives to a MeshData. Every triangle is stored with
// cross(b - a, c - a) pointing out of the solid, whatever order the caller gives the corners
// in: convex pieces are oriented away from their centre, open faces along a given direction.
// Positions go through the current transform (a stack, identity at first).
class MeshBuilder {
 public:
  explicit MeshBuilder(MeshData& out) : out_(out) {}

  // Following vertices take the instance colour multiplied by `multiplier`.
  void Tinted(const Color& multiplier = Color::white());
  // Following vertices keep this colour whatever the instance colour is.
  void Fixed(const Color& color);

  void Push(const Mat4& transform);  // multiplies onto the current transform
  void Pop();

  void TriangleAway(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& inside);
  void TriangleFacing(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& outward);
  // Two triangles a-b-c, a-c-d (a convex planar quad).
  void QuadAway(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
                const Vector3& inside);

  void Box(const Vector3& center, const Vector3& size);
  // A ring of `segments` sides along Y from (y0, radius r0) to (y1, radius r1); r of 0 makes a
  // cone tip. `twist` turns the ring in degrees (so stacked rings can alternate).
  void Frustum(float y0, float y1, float r0, float r1, int segments, bool capBottom, bool capTop,
               float twistDegrees = 0.0f);
  // Latitude/longitude sphere with few rings: the faceted look is the point.
  void Sphere(const Vector3& center, float radius, int rings, int segments);
  // Icosahedron subdivided `subdivisions` times; `jitter` > 0 pushes vertices in and out
  // deterministically from `seed` (rocks).
  void Icosphere(const Vector3& center, float radius, int subdivisions, float jitter = 0.0f,
                 unsigned seed = 1);
  // Capsule along Y: total height, radius, segments around, rings per cap.
  void Capsule(const Vector3& center, float height, float radius, int segments, int capRings);
  // Flat annulus with thickness, in the XZ plane.
  void Annulus(float innerRadius, float outerRadius, float thickness, int segments);

 private:
  void Emit(const Vector3& a, const Vector3& b, const Vector3& c);
  Vector3 Apply(const Vector3& p) const { return current_.MultiplyPoint(p); }

  MeshData& out_;
  Mat4 current_;
  std::vector<Mat4> stack_;
  Color paint_{1, 1, 1, 0};
};

}  // namespace swarm
