/*
 * Turns simple solids into flat-shaded triangles appended to the output mesh. Shape methods
 * compute corners in local space and pass them, directly or through TriangleAway and QuadAway, to
 * TriangleFacing, which applies the current transform and picks the winding; Emit then computes
 * the normal and stores three vertices. The paint and the transform stack are shared state, so set
 * them before the shape they should affect.
 */
#include "render/MeshBuilder.h"

#include <array>
#include <cmath>
#include <map>
#include <utility>

namespace swarm {
namespace {
constexpr float kPi = 3.14159265358979f;
}

void MeshBuilder::Tinted(const Color& m) {
  paint_ = {m.r, m.g, m.b, 0.0f};
}
void MeshBuilder::Fixed(const Color& c) {
  paint_ = {c.r, c.g, c.b, 1.0f};
}

// The new transform goes on the right, so it acts on points before the ones pushed earlier, as a
// child part inside its parent.
void MeshBuilder::Push(const Mat4& t) {
  stack_.push_back(current_);
  current_ = current_ * t;
}

void MeshBuilder::Pop() {
  if (stack_.empty()) return;
  current_ = stack_.back();
  stack_.pop_back();
}

void MeshBuilder::Emit(const Vector3& a, const Vector3& b, const Vector3& c) {
  // The cross product's length is twice the triangle's area, so it serves both as the degeneracy
  // test and to normalize the normal.
  Vector3 n = Vector3::Cross(b - a, c - a);
  const float len = n.magnitude();
  if (len < 1e-12f) return;  // degenerate (a cone tip folded flat): nothing to draw
  n = n / len;
  for (const Vector3* p : {&a, &b, &c})
    out_.vertices.push_back(
        {p->x, p->y, p->z, n.x, n.y, n.z, paint_.r, paint_.g, paint_.b, paint_.a});
}

void MeshBuilder::TriangleFacing(const Vector3& a0, const Vector3& b0, const Vector3& c0,
                                 const Vector3& outward) {
  const Vector3 a = Apply(a0), b = Apply(b0), c = Apply(c0);
  // Subtracting the transformed corner cancels the translation and leaves the direction alone.
  // Because the winding is tested after the transform, a mirroring scale still ends with outward
  // faces.
  const Vector3 dir = Apply(a0 + outward) - a;
  if (Vector3::Dot(Vector3::Cross(b - a, c - a), dir) < 0.0f)
    Emit(a, c, b);
  else
    Emit(a, b, c);
}

void MeshBuilder::TriangleAway(const Vector3& a, const Vector3& b, const Vector3& c,
                               const Vector3& inside) {
  const Vector3 centroid = (a + b + c) / 3.0f;
  TriangleFacing(a, b, c, centroid - inside);
}

void MeshBuilder::QuadAway(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
                           const Vector3& inside) {
  const Vector3 centroid = (a + b + c + d) / 4.0f;
  // Both halves use the quad's own centroid, so they are tested against one shared direction.
  TriangleFacing(a, b, c, centroid - inside);
  TriangleFacing(a, c, d, centroid - inside);
}

void MeshBuilder::Box(const Vector3& c, const Vector3& s) {
  const Vector3 h = s * 0.5f;
  Vector3 v[8];
  // Bits 0, 1 and 2 of i choose the + side on x, y and z: corner 5 is +x, -y, +z. Each face below
  // lists its corners around the edge, so QuadAway's a-c split is a true diagonal.
  for (int i = 0; i < 8; ++i)
    v[i] = {c.x + ((i & 1) ? h.x : -h.x), c.y + ((i & 2) ? h.y : -h.y),
            c.z + ((i & 4) ? h.z : -h.z)};
  static const int faces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                  {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
  for (const auto& f : faces) QuadAway(v[f[0]], v[f[1]], v[f[2]], v[f[3]], c);
}

void MeshBuilder::Frustum(float y0, float y1, float r0, float r1, int segments, bool capBottom,
                          bool capTop, float twistDegrees) {
  // The middle of the axis lies inside the solid, so it can orient each side face.
  const Vector3 inside(0.0f, (y0 + y1) * 0.5f, 0.0f);
  const float twist = twistDegrees * kPi / 180.0f;
  for (int i = 0; i < segments; ++i) {
    const float a0 = twist + 2.0f * kPi * i / segments;
    const float a1 = twist + 2.0f * kPi * (i + 1) / segments;
    const Vector3 b0(std::cos(a0) * r0, y0, std::sin(a0) * r0);
    const Vector3 b1(std::cos(a1) * r0, y0, std::sin(a1) * r0);
    const Vector3 t0(std::cos(a0) * r1, y1, std::sin(a0) * r1);
    const Vector3 t1(std::cos(a1) * r1, y1, std::sin(a1) * r1);
    // A zero radius collapses one edge of the side quad to a point, so a cone needs one triangle
    // per segment. If both radii are zero, no side is made.
    if (r0 > 0.0f && r1 > 0.0f) {
      QuadAway(b0, b1, t1, t0, inside);
    } else if (r1 > 0.0f) {
      TriangleAway(b0, t1, t0, inside);
    } else if (r0 > 0.0f) {
      TriangleAway(b0, b1, t0, inside);
    }
    // Caps are fans around the axis. Comparing y0 with y1 keeps them facing outward even when the
    // heights are given in reverse.
    if (capBottom && r0 > 0.0f)
      TriangleFacing(Vector3(0.0f, y0, 0.0f), b0, b1, Vector3(0.0f, y0 < y1 ? -1.0f : 1.0f, 0.0f));
    if (capTop && r1 > 0.0f)
      TriangleFacing(Vector3(0.0f, y1, 0.0f), t0, t1, Vector3(0.0f, y1 > y0 ? 1.0f : -1.0f, 0.0f));
  }
}

void MeshBuilder::Sphere(const Vector3& c, float radius, int rings, int segments) {
  auto at = [&](int ring, int seg) {
    const float theta = kPi * ring / rings;
    // Odd rings turn by half a segment, so bands become staggered triangles; with 6 segments the
    // turn is 30 degrees.
    const float phi = 2.0f * kPi * seg / segments + (ring % 2 ? kPi / segments : 0.0f);
    return Vector3(c.x + radius * std::sin(theta) * std::cos(phi), c.y + radius * std::cos(theta),
                   c.z + radius * std::sin(theta) * std::sin(phi));
  };
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s < segments; ++s) {
      const Vector3 a = at(r, s), b = at(r, s + 1), d = at(r + 1, s), e = at(r + 1, s + 1);
      // At a pole the ring shrinks to one point, so a and b coincide at the top, d and e at the
      // bottom, and one triangle fills the cell.
      if (r == 0) {
        TriangleAway(a, d, e, c);
      } else if (r == rings - 1) {
        TriangleAway(a, b, d, c);
      } else {
        TriangleAway(a, b, e, c);
        TriangleAway(a, e, d, c);
      }
    }
}

void MeshBuilder::Icosphere(const Vector3& c, float radius, int subdivisions, float jitter,
                            unsigned seed) {
  // The golden ratio places the 12 corners of a regular icosahedron, which are then normalized
  // onto the unit sphere.
  const float t = (1.0f + std::sqrt(5.0f)) / 2.0f;
  std::vector<Vector3> v = {{-1, t, 0}, {1, t, 0}, {-1, -t, 0}, {1, -t, 0},
                            {0, -1, t}, {0, 1, t}, {0, -1, -t}, {0, 1, -t},
                            {t, 0, -1}, {t, 0, 1}, {-t, 0, -1}, {-t, 0, 1}};
  for (auto& p : v) p = p.normalized();
  std::vector<std::array<int, 3>> f = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11},
                                       {1, 5, 9},  {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                                       {3, 9, 4},  {3, 4, 2},  {3, 2, 6},   {3, 6, 8},  {3, 8, 9},
                                       {4, 9, 5},  {2, 4, 11}, {6, 2, 10},  {8, 6, 7},  {9, 8, 1}};
  for (int s = 0; s < subdivisions; ++s) {
    std::map<std::pair<int, int>, int> mid;
    auto middle = [&](int a, int b) {
      // Neighbouring triangles walk a shared edge in opposite directions. Sorting the pair gives
      // both the same key, hence the same midpoint vertex, so later jitter cannot open a crack.
      auto key = std::make_pair(a < b ? a : b, a < b ? b : a);
      auto it = mid.find(key);
      if (it != mid.end()) return it->second;
      v.push_back(((v[a] + v[b]) * 0.5f).normalized());
      mid[key] = static_cast<int>(v.size()) - 1;
      return static_cast<int>(v.size()) - 1;
    };
    std::vector<std::array<int, 3>> next;
    for (const auto& tri : f) {
      int a = middle(tri[0], tri[1]), b = middle(tri[1], tri[2]), d = middle(tri[2], tri[0]);
      // Three corner triangles and the middle one replace each face: one pass takes 20 faces to 80
      // and 12 vertices to 42.
      next.push_back({tri[0], a, d});
      next.push_back({tri[1], b, a});
      next.push_back({tri[2], d, b});
      next.push_back({a, b, d});
    }
    f = std::move(next);
  }
  unsigned state = seed * 2654435761u + 1u;
  for (auto& p : v) {
    float k = 1.0f;
    if (jitter > 0.0f) {
      state = state * 1664525u + 1013904223u;
      // The top 24 bits become a value from -1 up to just under 1, so a jitter of 0.2 scales the
      // radius by 0.8 to nearly 1.2. Unsigned wraparound makes the sequence repeat for the same
      // seed.
      k += jitter * ((state >> 8) / 16777216.0f * 2.0f - 1.0f);
    }
    p = c + p * (radius * k);
  }
  for (const auto& tri : f) TriangleAway(v[tri[0]], v[tri[1]], v[tri[2]], c);
}

void MeshBuilder::Capsule(const Vector3& c, float height, float radius, int segments,
                          int capRings) {
  // Half the length of the straight part: height 2 and radius 0.5 give 0.5. The height should be
  // at least twice the radius, or the caps overlap.
  const float half = height * 0.5f - radius;
  const int rings = capRings * 2;
  // Rings of the top cap (0..capRings), then the bottom cap, with the straight part between.
  auto at = [&](int ring, int seg) {
    // The equator appears twice, once per cap, and the band between the copies is the straight
    // side. With capRings = 2 the angles are 0, 45, 90, 90, 135 and 180 degrees.
    const float theta = kPi * 0.5f *
                        (ring <= capRings ? static_cast<float>(ring) / capRings
                                          : static_cast<float>(ring - 1) / capRings);
    const float y = std::cos(theta) * radius + (ring <= capRings ? half : -half);
    const float rr = std::sin(theta) * radius;
    const float phi = 2.0f * kPi * seg / segments;
    return Vector3(c.x + rr * std::cos(phi), c.y + y, c.z + rr * std::sin(phi));
  };
  // Runs through r == rings because the doubled equator adds one band.
  for (int r = 0; r <= rings; ++r)
    for (int s = 0; s < segments; ++s) {
      const Vector3 a = at(r, s), b = at(r, s + 1), d = at(r + 1, s), e = at(r + 1, s + 1);
      // A point on the axis at the band's own height keeps the outward test valid along the whole
      // length.
      const Vector3 inside(c.x, (a.y + d.y) * 0.5f, c.z);
      if (r == 0) {
        TriangleAway(a, d, e, inside);
      } else if (r == rings) {
        TriangleAway(a, b, d, inside);
      } else {
        QuadAway(a, b, e, d, inside);
      }
    }
}

void MeshBuilder::Annulus(float inner, float outer, float thickness, int segments) {
  const float h = thickness * 0.5f;
  for (int i = 0; i < segments; ++i) {
    const float a0 = 2.0f * kPi * i / segments, a1 = 2.0f * kPi * (i + 1) / segments;
    const Vector3 d0(std::cos(a0), 0.0f, std::sin(a0)), d1(std::cos(a1), 0.0f, std::sin(a1));
    const Vector3 up(0.0f, h, 0.0f);
    const Vector3 i0 = d0 * inner, i1 = d1 * inner, o0 = d0 * outer, o1 = d1 * outer;
    // Halfway between the segment's two directions: outward for the rim, negated for the hole's
    // wall, which faces the axis. An inner radius of 0 folds that wall flat and Emit drops it.
    const Vector3 mid = (d0 + d1).normalized();
    TriangleFacing(i0 + up, o0 + up, o1 + up, Vector3::up());
    TriangleFacing(i0 + up, o1 + up, i1 + up, Vector3::up());
    TriangleFacing(i0 - up, o0 - up, o1 - up, Vector3::down());
    TriangleFacing(i0 - up, o1 - up, i1 - up, Vector3::down());
    TriangleFacing(o0 - up, o1 - up, o1 + up, mid);
    TriangleFacing(o0 - up, o1 + up, o0 + up, mid);
    TriangleFacing(i0 - up, i1 - up, i1 + up, -mid);
    TriangleFacing(i0 - up, i1 + up, i0 + up, -mid);
  }
}

}  // namespace swarm
