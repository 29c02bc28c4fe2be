/*
 * Does the geometry for spheres, capsules (a segment with a radius) and turned boxes. The
 * factories bring their input into the form the tests rely on, such as capsule ends that are apart
 * and half extents that are not negative. Overlap tests compare a distance with the radii, except
 * box against box, which looks for a separating axis. Raycast hands over to one routine per kind
 * and needs a unit direction, since the ray parameter is returned as the distance. Shapes are
 * solid, so the distance inside is 0.
 */
#include "engine/physics/ColliderShape.h"

#include <cmath>
#include <initializer_list>

namespace swarm {
namespace {

// Added to the absolute dot products in BoxBox. The cross product of nearly parallel edges is
// almost zero, and without this margin rounding noise could pass for a gap.
constexpr float kParallel = 1e-6f;

float Clamp(float v, float lo, float hi) {
  return v < lo ? lo : (v > hi ? hi : v);
}

// Parameter in [0, 1] of the point of segment [a, b] nearest to p.
float SegmentParam(const Vector3& p, const Vector3& a, const Vector3& b) {
  const Vector3 ab = b - a;
  const float len2 = ab.sqrMagnitude();
  if (len2 <= 1e-12f) return 0.0f;
  return Clamp(Vector3::Dot(p - a, ab) / len2, 0.0f, 1.0f);
}

// Nearest points of segments [p1, q1] and [p2, q2]; returns their squared distance.
float SegmentSegment(const Vector3& p1, const Vector3& q1, const Vector3& p2, const Vector3& q2,
                     Vector3& c1, Vector3& c2) {
  // The points are p1 + d1 * s and p2 + d2 * t; a and e are squared lengths, and a tiny one marks
  // a segment that is just a point.
  const Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
  const float a = d1.sqrMagnitude(), e = d2.sqrMagnitude(), f = Vector3::Dot(d2, r);
  float s = 0.0f, t = 0.0f;
  if (a <= 1e-12f && e <= 1e-12f) {
    s = t = 0.0f;
  } else if (a <= 1e-12f) {
    t = Clamp(f / e, 0.0f, 1.0f);
  } else {
    const float c = Vector3::Dot(d1, r);
    if (e <= 1e-12f) {
      s = Clamp(-c / a, 0.0f, 1.0f);
    } else {
      const float b = Vector3::Dot(d1, d2);
      const float denom = a * e - b * b;
      // Nearest point of the infinite lines, clamped to the first segment. Parallel lines have no
      // single answer, so s starts at 0 and t follows from it.
      s = denom > 1e-12f ? Clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
      // Best t for this s; if it falls outside the segment, it is clamped and s is worked out
      // again for that end. From (0,0,0)-(4,0,0) to (6,1,0)-(6,3,0), s clamps from 1.5 to 1, t
      // from -0.5 to 0, and the squared distance is 5.
      t = (b * s + f) / e;
      if (t < 0.0f) {
        t = 0.0f;
        s = Clamp(-c / a, 0.0f, 1.0f);
      } else if (t > 1.0f) {
        t = 1.0f;
        s = Clamp((b - c) / a, 0.0f, 1.0f);
      }
    }
  }
  c1 = p1 + d1 * s;
  c2 = p2 + d2 * t;
  return (c1 - c2).sqrMagnitude();
}

// Ray (unit direction) against a sphere, from outside only.
bool RaySphere(const Vector3& o, const Vector3& d, const Vector3& c, float r, float& t) {
  const Vector3 m = o - c;
  const float b = Vector3::Dot(m, d);
  const float cc = m.sqrMagnitude() - r * r;
  if (cc > 0.0f && b > 0.0f) return false;
  // r² less the squared distance of the line from the centre, rather than b² - cc: far from
  // the centre b² and cc are both huge and their difference loses the radius to rounding.
  const Vector3 q = m - d * b;
  const float disc = r * r - q.sqrMagnitude();
  if (disc < 0.0f) return false;
  // The nearer crossing. With the centre 5 ahead and radius 1, b is -5 and t is 4; from the centre
  // itself t is -1, which the sign check rejects.
  t = -b - std::sqrt(disc);
  return t >= 0.0f;
}

}  // namespace

ColliderShape ColliderShape::Sphere(const Vector3& centre, float radius) {
  ColliderShape s;
  s.kind = ShapeKind::Sphere;
  s.a = s.b = centre;
  s.radius = radius;
  return s;
}

ColliderShape ColliderShape::Capsule(const Vector3& a, const Vector3& b, float radius) {
  ColliderShape s;
  // Ends within a millionth of each other become a sphere, so RayCapsule can divide by the
  // segment's length.
  s.kind = (a - b).sqrMagnitude() <= 1e-12f ? ShapeKind::Sphere : ShapeKind::Capsule;
  s.a = a;
  s.b = s.kind == ShapeKind::Sphere ? a : b;
  s.radius = radius;
  return s;
}

ColliderShape ColliderShape::Box(const Vector3& centre, const Quaternion& rotation,
                                 const Vector3& halfExtents) {
  ColliderShape s;
  s.kind = ShapeKind::Box;
  s.a = s.b = centre;
  s.axis[0] = rotation * Vector3::right();
  s.axis[1] = rotation * Vector3::up();
  s.axis[2] = rotation * Vector3::forward();
  // A mirrored scale gives negative half extents, which would turn the clamping range from -half
  // to half upside down.
  s.half = {std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z)};
  return s;
}

void ColliderShape::Bounds(Vector3& min, Vector3& max) const {
  if (kind == ShapeKind::Box) {
    Vector3 e;
    // The reach along a world axis is the sum of the three half edges projected on it: a cube of
    // half size 1 turned 45 degrees about y reaches 0.707 + 0.707 = 1.414 along x.
    for (int i = 0; i < 3; ++i)
      e[i] = std::fabs(axis[0][i]) * half.x + std::fabs(axis[1][i]) * half.y +
             std::fabs(axis[2][i]) * half.z;
    min = a - e;
    max = a + e;
    return;
  }
  const Vector3 r(radius, radius, radius);
  min = Vector3::Min(a, b) - r;
  max = Vector3::Max(a, b) + r;
}

Vector3 ColliderShape::ClosestPoint(const Vector3& p) const {
  switch (kind) {
    case ShapeKind::Sphere: {
      const Vector3 d = p - a;
      const float m2 = d.sqrMagnitude();
      if (m2 <= radius * radius) return p;
      return a + d * (radius / std::sqrt(m2));
    }
    case ShapeKind::Capsule: {
      const Vector3 s = a + (b - a) * SegmentParam(p, a, b);
      const Vector3 d = p - s;
      const float m2 = d.sqrMagnitude();
      if (m2 <= radius * radius) return p;
      return s + d * (radius / std::sqrt(m2));
    }
    case ShapeKind::Box: {
      const Vector3 d = p - a;
      Vector3 q = a;
      // Clamps the offset in the box's own axes and rebuilds the point; inside, nothing is clamped
      // and p comes back, up to rounding.
      for (int i = 0; i < 3; ++i) q += axis[i] * Clamp(Vector3::Dot(d, axis[i]), -half[i], half[i]);
      return q;
    }
  }
  return p;
}

float ColliderShape::SqrDistance(const Vector3& p) const {
  if (kind == ShapeKind::Box) {
    // Summed in the box's own axes, so a point inside is at exactly 0.
    const Vector3 d = p - a;
    float sum = 0.0f;
    for (int i = 0; i < 3; ++i) {
      const float s = std::fabs(Vector3::Dot(d, axis[i])) - half[i];
      if (s > 0.0f) sum += s * s;
    }
    return sum;
  }
  return (ClosestPoint(p) - p).sqrMagnitude();
}

bool ColliderShape::OverlapsSphere(const Vector3& centre, float r) const {
  switch (kind) {
    case ShapeKind::Sphere: {
      const float s = radius + r;
      return (centre - a).sqrMagnitude() <= s * s;
    }
    case ShapeKind::Capsule: {
      const Vector3 c = a + (b - a) * SegmentParam(centre, a, b);
      const float s = radius + r;
      return (centre - c).sqrMagnitude() <= s * s;
    }
    case ShapeKind::Box:
      return SqrDistance(centre) <= r * r;
  }
  return false;
}

namespace {

// Separating-axis test of two oriented boxes (the 15 axes).
bool BoxBox(const ColliderShape& A, const ColliderShape& B) {
  float R[3][3], AbsR[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      R[i][j] = Vector3::Dot(A.axis[i], B.axis[j]);
      AbsR[i][j] = std::fabs(R[i][j]) + kParallel;
    }
  const Vector3 d = B.a - A.a;
  const float t[3] = {Vector3::Dot(d, A.axis[0]), Vector3::Dot(d, A.axis[1]),
                      Vector3::Dot(d, A.axis[2])};
  const float* ea = &A.half.x;
  const float* eb = &B.half.x;
  // Face directions of A: the boxes are apart if their centres lie further apart than both reaches
  // together. Aligned cubes of half size 0.5 are separate at 1.2, while at exactly their combined
  // reach they still count as overlapping.
  for (int i = 0; i < 3; ++i) {
    const float ra = ea[i];
    const float rb = eb[0] * AbsR[i][0] + eb[1] * AbsR[i][1] + eb[2] * AbsR[i][2];
    if (std::fabs(t[i]) > ra + rb) return false;
  }
  for (int j = 0; j < 3; ++j) {
    const float ra = ea[0] * AbsR[0][j] + ea[1] * AbsR[1][j] + ea[2] * AbsR[2][j];
    const float rb = eb[j];
    if (std::fabs(t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j]) > ra + rb) return false;
  }
  // Cross products of the edges, needed where boxes pass edge to edge and no face direction
  // separates them. Such an axis is perpendicular to both edges, so only the other two extents of
  // each box contribute.
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      const float ra = ea[i1] * AbsR[i2][j] + ea[i2] * AbsR[i1][j];
      const float rb = eb[j1] * AbsR[i][j2] + eb[j2] * AbsR[i][j1];
      if (std::fabs(t[i2] * R[i1][j] - t[i1] * R[i2][j]) > ra + rb) return false;
    }
  }
  return true;
}

}  // namespace

bool ColliderShape::Overlaps(const ColliderShape& o) const {
  // A sphere is a point with a radius, so the other shape tests it. Past these two lines only
  // capsules and boxes remain.
  if (kind == ShapeKind::Sphere) return o.OverlapsSphere(a, radius);
  if (o.kind == ShapeKind::Sphere) return OverlapsSphere(o.a, o.radius);
  if (kind == ShapeKind::Capsule && o.kind == ShapeKind::Capsule) {
    Vector3 c1, c2;
    const float s = radius + o.radius;
    return SegmentSegment(a, b, o.a, o.b, c1, c2) <= s * s;
  }
  if (kind == ShapeKind::Box && o.kind == ShapeKind::Box) return BoxBox(*this, o);
  // One capsule and one box, in either order; the capsule's core is measured and its radius
  // compared afterwards.
  const ColliderShape& cap = kind == ShapeKind::Capsule ? *this : o;
  const ColliderShape& box = kind == ShapeKind::Box ? *this : o;
  Vector3 s, q;
  return box.SegmentDistance(cap.a, cap.b, s, q) <= cap.radius;
}

namespace {

// Ray against a capsule: its side (the cylinder between the caps) or either cap.
bool RayCapsule(const ColliderShape& s, const Vector3& o, const Vector3& d, float maxDistance,
                float& distance, Vector3& normal) {
  float t = 0.0f;
  if (s.SqrDistance(o) < s.radius * s.radius) return false;
  float best = maxDistance;
  bool hit = false;
  Vector3 n;
  const Vector3 axisV = s.b - s.a;
  const float len = axisV.magnitude();
  const Vector3 u = axisV / len;
  // The side: the ray against the infinite cylinder, kept where it lies between the caps.
  const Vector3 m = o - s.a;
  // Without the parts along the axis the cylinder is a circle, leaving qa*t*t + 2*qb*t + qc = 0. A
  // ray parallel to the axis has qa near 0 and can meet only the caps.
  const Vector3 dPerp = d - u * Vector3::Dot(d, u);
  const Vector3 mPerp = m - u * Vector3::Dot(m, u);
  const float qa = dPerp.sqrMagnitude();
  if (qa > 1e-12f) {
    const float qb = Vector3::Dot(mPerp, dPerp);
    const float qc = mPerp.sqrMagnitude() - s.radius * s.radius;
    const float disc = qb * qb - qa * qc;
    if (disc >= 0.0f) {
      const float tc = (-qb - std::sqrt(disc)) / qa;
      const float along = Vector3::Dot(m + d * tc, u);
      if (tc >= 0.0f && tc <= best && along >= 0.0f && along <= len) {
        best = tc;
        hit = true;
        const Vector3 p = o + d * tc;
        n = (p - (s.a + u * along)).normalized();
      }
    }
  }
  // Whole spheres will do for the caps: from outside, a ray crosses the capsule's surface no later
  // than the half sphere buried in its body.
  for (const Vector3& c : {s.a, s.b}) {
    if (RaySphere(o, d, c, s.radius, t) && t <= best) {
      best = t;
      hit = true;
      n = (o + d * t - c).normalized();
    }
  }
  if (!hit) return false;
  distance = best;
  normal = n;
  return true;
}

// Ray against an oriented box (slabs along its axes); the normal is the face it enters by.
bool RayBox(const ColliderShape& s, const Vector3& o, const Vector3& d, float maxDistance,
            float& distance, Vector3& normal) {
  const Vector3 rel = o - s.a;
  float tmin = 0.0f, tmax = maxDistance;
  int enterAxis = -1;
  float enterSign = 0.0f;
  bool inside = true;
  for (int i = 0; i < 3; ++i) {
    const float p = Vector3::Dot(rel, s.axis[i]);
    const float dd = Vector3::Dot(d, s.axis[i]);
    if (p < -s.half[i] || p > s.half[i]) inside = false;
    // Parallel to these two faces, the ray is either between them for its whole length or misses
    // the box, and dividing by dd would be meaningless.
    if (std::fabs(dd) < 1e-9f) {
      if (p < -s.half[i] || p > s.half[i]) return false;
      continue;
    }
    // For half size 1 at the origin and a ray from x = -3 along +x, t1 is 2 and t2 is 4: it enters
    // at 2 by the face towards -x. The opposite direction swaps them and the sign.
    float t1 = (-s.half[i] - p) / dd, t2 = (s.half[i] - p) / dd;
    float sign = -1.0f;
    if (t1 > t2) {
      const float tmp = t1;
      t1 = t2;
      t2 = tmp;
      sign = 1.0f;
    }
    if (t1 > tmin) {
      tmin = t1;
      enterAxis = i;
      enterSign = sign;
    }
    if (t2 < tmax) tmax = t2;
    if (tmin > tmax) return false;
  }
  // A start on a face counts as inside too, so it gives no hit.
  if (inside || enterAxis < 0) return false;
  distance = tmin;
  normal = s.axis[enterAxis] * enterSign;
  return true;
}

}  // namespace

bool ColliderShape::Raycast(const Vector3& o, const Vector3& d, float maxDistance, float& distance,
                            Vector3& normal) const {
  float t = 0.0f;
  switch (kind) {
    case ShapeKind::Sphere:
      if (!RaySphere(o, d, a, radius, t) || t > maxDistance) return false;
      distance = t;
      normal = (o + d * t - a).normalized();
      return true;
    case ShapeKind::Capsule:
      return RayCapsule(*this, o, d, maxDistance, distance, normal);
    case ShapeKind::Box:
      return RayBox(*this, o, d, maxDistance, distance, normal);
  }
  return false;
}

namespace {

// Segment [p, q] against an oriented box.
float SegmentBox(const ColliderShape& box, const Vector3& p, const Vector3& q, Vector3& onSegment,
                 Vector3& onShape) {
  // A segment entering the box touches it at its entry point.
  const Vector3 dir = q - p;
  // The same slab clipping as in RayBox, but dir is not normalized, so the parameter runs from 0
  // at p to 1 at q. A segment starting inside keeps tmin at 0 and touches at p.
  float tmin = 0.0f, tmax = 1.0f;
  bool crosses = true;
  for (int i = 0; i < 3 && crosses; ++i) {
    const float at = Vector3::Dot(p - box.a, box.axis[i]);
    const float dd = Vector3::Dot(dir, box.axis[i]);
    if (std::fabs(dd) < 1e-9f) {
      if (at < -box.half[i] || at > box.half[i]) crosses = false;
      continue;
    }
    float t1 = (-box.half[i] - at) / dd, t2 = (box.half[i] - at) / dd;
    if (t1 > t2) {
      const float tmp = t1;
      t1 = t2;
      t2 = tmp;
    }
    if (t1 > tmin) tmin = t1;
    if (t2 < tmax) tmax = t2;
    if (tmin > tmax) crosses = false;
  }
  if (crosses) {
    onSegment = onShape = p + dir * tmin;
    return 0.0f;
  }
  // Outside: the distance to a convex solid is convex along the segment, so a golden-section
  // search finds its minimum.
  float lo = 0.0f, hi = 1.0f;
  // The square of g equals 1 - g, so one probe can be reused each round: from 0.382 and 0.618 on
  // [0, 1], keeping [0, 0.618] puts the new upper probe at 0.382.
  constexpr float g = 0.6180339887f;
  float x1 = hi - g * (hi - lo), x2 = lo + g * (hi - lo);
  float f1 = box.SqrDistance(p + dir * x1), f2 = box.SqrDistance(p + dir * x2);
  // Forty rounds shrink the interval to about 4e-9 of its length, finer than a float resolves near
  // 1.
  for (int it = 0; it < 40; ++it) {
    if (f1 <= f2) {
      hi = x2;
      x2 = x1;
      f2 = f1;
      x1 = hi - g * (hi - lo);
      f1 = box.SqrDistance(p + dir * x1);
    } else {
      lo = x1;
      x1 = x2;
      f1 = f2;
      x2 = lo + g * (hi - lo);
      f2 = box.SqrDistance(p + dir * x2);
    }
  }
  float t = 0.5f * (lo + hi);
  float best = box.SqrDistance(p + dir * t);
  // The ends are candidates too (the search never evaluates them exactly).
  const float f0 = box.SqrDistance(p), fq = box.SqrDistance(q);
  if (f0 < best) {
    best = f0;
    t = 0.0f;
  }
  if (fq < best) {
    best = fq;
    t = 1.0f;
  }
  onSegment = p + dir * t;
  onShape = box.ClosestPoint(onSegment);
  return std::sqrt(best);
}

}  // namespace

// A result of 0 means the segment reaches into the solid. Both points then coincide and give no
// direction, so a caller that needs a way out must find it separately, for example with BoxExit.
float ColliderShape::SegmentDistance(const Vector3& p, const Vector3& q, Vector3& onSegment,
                                     Vector3& onShape) const {
  switch (kind) {
    case ShapeKind::Sphere: {
      onSegment = p + (q - p) * SegmentParam(a, p, q);
      onShape = ClosestPoint(onSegment);
      return (onSegment - onShape).magnitude();
    }
    case ShapeKind::Capsule: {
      Vector3 cs, cc;
      SegmentSegment(p, q, a, b, cs, cc);
      onSegment = cs;
      const Vector3 d = cs - cc;
      const float m = d.magnitude();
      // The segment enters the capsule; this also catches m = 0, which would otherwise be divided
      // by below.
      if (m <= radius) {
        onShape = cs;
        return 0.0f;
      }
      onShape = cc + d * (radius / m);
      return m - radius;
    }
    case ShapeKind::Box:
      return SegmentBox(*this, p, q, onSegment, onShape);
  }
  return 0.0f;
}

void ColliderShape::BoxExit(const Vector3& p, Vector3& normal, float& depth) const {
  const Vector3 d = p - a;
  depth = 3.4e38f;
  normal = axis[1];
  for (int i = 0; i < 3; ++i) {
    const float s = Vector3::Dot(d, axis[i]);
    const float up = half[i] - s, down = half[i] + s;
    if (up < depth) {
      depth = up;
      normal = axis[i];
    }
    if (down < depth) {
      depth = down;
      normal = -axis[i];
    }
  }
}

}  // namespace swarm
