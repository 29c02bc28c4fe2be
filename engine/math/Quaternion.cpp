#include "engine/math/Quaternion.h"

#include "engine/math/Mathf.h"
#include "engine/math/PortableMath.h"

namespace swarm {
namespace {

Quaternion AboutUnitAxis(const Vector3& axis, float radians) {
  float s = PortableMath::Sin(radians * 0.5f);
  return {axis.x * s, axis.y * s, axis.z * s, PortableMath::Cos(radians * 0.5f)};
}

// Quaternion of the rotation matrix whose columns are the orthonormal axes x, y, z.
Quaternion FromAxes(const Vector3& x, const Vector3& y, const Vector3& z) {
  // Pick the largest of w, x, y, z to divide by, so the square root never sees a tiny value.
  float trace = x.x + y.y + z.z;
  Quaternion q;
  if (trace > 0.0f) {
    float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(y.z - z.y) / s, (z.x - x.z) / s, (x.y - y.x) / s, 0.25f * s};
  } else if (x.x > y.y && x.x > z.z) {
    float s = std::sqrt(1.0f + x.x - y.y - z.z) * 2.0f;
    q = {0.25f * s, (y.x + x.y) / s, (z.x + x.z) / s, (y.z - z.y) / s};
  } else if (y.y > z.z) {
    float s = std::sqrt(1.0f + y.y - x.x - z.z) * 2.0f;
    q = {(y.x + x.y) / s, 0.25f * s, (z.y + y.z) / s, (z.x - x.z) / s};
  } else {
    float s = std::sqrt(1.0f + z.z - x.x - y.y) * 2.0f;
    q = {(z.x + x.z) / s, (z.y + y.z) / s, 0.25f * s, (x.y - y.x) / s};
  }
  return q.normalized();
}

float WrapDegrees(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0.0f) wrapped += 360.0f;
  // A tiny negative angle plus 360 rounds to 360 itself.
  return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
  Quaternion qx = AboutUnitAxis(Vector3::right(), x * Mathf::Deg2Rad);
  Quaternion qy = AboutUnitAxis(Vector3::up(), y * Mathf::Deg2Rad);
  Quaternion qz = AboutUnitAxis(Vector3::forward(), z * Mathf::Deg2Rad);
  return qy * qx * qz;
}

Vector3 Quaternion::eulerAngles() const {
  // Worked in double: near pitch +-90 the yaw and roll come from entries of size cos(pitch),
  // where float rounding alone would turn them by a good fraction of a degree.
  double qx = x, qy = y, qz = z, qw = w;
  double n = std::sqrt(qx * qx + qy * qy + qz * qz + qw * qw);
  if (n < 1e-6) return Vector3::zero();
  qx /= n;
  qy /= n;
  qz /= n;
  qw /= n;
  // Entries of the rotation matrix R = Ry * Rx * Rz that the three angles can be read from.
  double m02 = 2.0 * (qx * qz + qw * qy);
  double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
  double m12 = 2.0 * (qy * qz - qw * qx);  // -sin(pitch)
  double cosPitch = std::sqrt(m02 * m02 + m22 * m22);
  double pitch = PortableMath::Atan2(-m12, cosPitch);
  double yaw;
  double roll;
  if (cosPitch > 1e-6) {
    double m10 = 2.0 * (qx * qy + qw * qz);
    double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    yaw = PortableMath::Atan2(m02, m22);
    roll = PortableMath::Atan2(m10, m11);
  } else {
    // Looking straight up or down, yaw and roll turn about the same axis: keep roll at 0.
    double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    double m20 = 2.0 * (qx * qz - qw * qy);
    yaw = PortableMath::Atan2(-m20, m00);
    roll = 0.0;
  }
  constexpr double kDegrees = 57.295779513082320876798;
  return {WrapDegrees(static_cast<float>(pitch * kDegrees)),
          WrapDegrees(static_cast<float>(yaw * kDegrees)),
          WrapDegrees(static_cast<float>(roll * kDegrees))};
}

Quaternion Quaternion::AngleAxis(float angle, const Vector3& axis) {
  float length = axis.magnitude();
  if (length < 1e-6f) return identity();
  return AboutUnitAxis(axis / length, angle * Mathf::Deg2Rad);
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
  Quaternion q = normalized();
  Vector3 v(q.x, q.y, q.z);
  float sinHalf = v.magnitude();
  angle = 2.0f * PortableMath::Atan2(sinHalf, q.w) * Mathf::Rad2Deg;
  axis = sinHalf > 1e-7f ? v / sinHalf : Vector3::right();
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards) {
  Vector3 z = forward.normalized();
  if (z == Vector3::zero()) return identity();
  Vector3 x = Vector3::Cross(upwards, z);
  float xLength = x.magnitude();
  if (xLength < 1e-5f) return FromToRotation(Vector3::forward(), z);
  x /= xLength;
  return FromAxes(x, Vector3::Cross(z, x), z);
}

Quaternion Quaternion::FromToRotation(const Vector3& fromDirection, const Vector3& toDirection) {
  Vector3 from = fromDirection.normalized();
  Vector3 to = toDirection.normalized();
  if (from == Vector3::zero() || to == Vector3::zero()) return identity();
  float dot = Vector3::Dot(from, to);
  if (dot < -0.999999f) {
    Vector3 normal = from;
    Vector3 perpendicular;
    Vector3::OrthoNormalize(normal, perpendicular);
    return {perpendicular.x, perpendicular.y, perpendicular.z, 0.0f};
  }
  // (cross, 1 + dot) is the half-angle rotation scaled by 2 cos(angle / 2).
  Vector3 c = Vector3::Cross(from, to);
  return Quaternion(c.x, c.y, c.z, 1.0f + dot).normalized();
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
  Quaternion from = a.normalized();
  Quaternion to = b.normalized();
  float cosine = Dot(from, to);
  // q and -q are the same rotation; flipping one takes the shorter arc.
  if (cosine < 0.0f) {
    to = {-to.x, -to.y, -to.z, -to.w};
    cosine = -cosine;
  }
  float wa;
  float wb;
  if (cosine > 0.9999f) {
    // sin(theta) is too small to divide by; the arc is a straight line here anyway.
    wa = 1.0f - t;
    wb = t;
  } else {
    float theta = PortableMath::Acos(cosine);
    float sinTheta = PortableMath::Sin(theta);
    wa = PortableMath::Sin((1.0f - t) * theta) / sinTheta;
    wb = PortableMath::Sin(t * theta) / sinTheta;
  }
  return Quaternion(wa * from.x + wb * to.x, wa * from.y + wb * to.y, wa * from.z + wb * to.z,
                    wa * from.w + wb * to.w)
      .normalized();
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
  float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
  float wa = 1.0f - t;
  float wb = t * sign;
  return Quaternion(wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z,
                    wa * a.w + wb * b.w)
      .normalized();
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to,
                                     float maxDegreesDelta) {
  float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
  float sqrLength = Dot(q, q);
  if (sqrLength < 1e-30f) return identity();
  return {-q.x / sqrLength, -q.y / sqrLength, -q.z / sqrLength, q.w / sqrLength};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
  // The turn left over by a^-1 * b; |w| picks the shorter of the two ways round.
  Quaternion ua = a.normalized();
  Quaternion r = Quaternion(-ua.x, -ua.y, -ua.z, ua.w) * b.normalized();
  float sinHalf = Vector3(r.x, r.y, r.z).magnitude();
  return 2.0f * PortableMath::Atan2(sinHalf, std::fabs(r.w)) * Mathf::Rad2Deg;
}

Quaternion Quaternion::normalized() const {
  float length = std::sqrt(Dot(*this, *this));
  if (length < 1e-6f) return identity();
  return {x / length, y / length, z / length, w / length};
}

}  // namespace swarm
