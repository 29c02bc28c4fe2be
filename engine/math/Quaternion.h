#pragma once

#include "engine/math/Vector3.h"

namespace swarm {

// Rotation as a unit quaternion (x, y, z imaginary, w real). Angles are degrees.
// Euler angles apply Z first, then X, then Y (q = qy * qx * qz), about the fixed axes.
// == is approximate: Dot(a, b) > 1 - 1e-6. As in the usual engines, q and -q (the same
// rotation) compare unequal; compare with Angle() when the sign may differ.
struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  static constexpr Quaternion identity() { return {}; }

  float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
  float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }

  // Rotation by z degrees about Z, then x about X, then y about Y.
  static Quaternion Euler(float x, float y, float z);
  static Quaternion Euler(const Vector3& euler) { return Euler(euler.x, euler.y, euler.z); }
  // Euler angles of this rotation, each in [0, 360). Euler(q.eulerAngles()) gives back q (up to
  // sign). Near pitch +-90 the roll is folded into the yaw (z = 0).
  Vector3 eulerAngles() const;
  void eulerAngles(const Vector3& euler) { *this = Euler(euler); }

  // Rotation of angle degrees about axis (need not be unit); identity for a zero axis.
  static Quaternion AngleAxis(float angle, const Vector3& axis);
  // Angle in degrees [0, 360] and unit axis; axis is right() for the identity.
  void ToAngleAxis(float& angle, Vector3& axis) const;
  // Rotation whose forward (+Z) is `forward` and whose up is as close to `upwards` as possible.
  // Identity for a zero forward; when forward is parallel to upwards the result is the
  // shortest turn from +Z to forward.
  static Quaternion LookRotation(const Vector3& forward, const Vector3& upwards = Vector3::up());
  void SetLookRotation(const Vector3& view, const Vector3& up = Vector3::up()) {
    *this = LookRotation(view, up);
  }
  // Shortest rotation turning fromDirection onto toDirection (identity if either is zero;
  // opposite vectors turn 180 degrees about a perpendicular axis).
  static Quaternion FromToRotation(const Vector3& fromDirection, const Vector3& toDirection);
  void SetFromToRotation(const Vector3& from, const Vector3& to) {
    *this = FromToRotation(from, to);
  }

  // Spherical interpolation along the shorter arc; t clamped to [0, 1].
  static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
  // Normalised linear interpolation along the shorter arc; t clamped to [0, 1].
  static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
  // Turns from towards to by at most maxDegreesDelta (never past it).
  static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to,
                                  float maxDegreesDelta);
  // Inverse rotation (exact for non-unit quaternions too; identity for zero).
  static Quaternion Inverse(const Quaternion& q);
  // Angle in degrees [0, 180] between two rotations.
  static float Angle(const Quaternion& a, const Quaternion& b);
  static float Dot(const Quaternion& a, const Quaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }

  // Unit quaternion; identity when (nearly) zero.
  Quaternion normalized() const;
  // The rotated axes: what *this * Vector3::forward() (right(), up()) gives, to the bit where
  // multiplies and adds are not fused, without the products with the zero components.
  Vector3 Forward() const;
  Vector3 Right() const;
  Vector3 Up() const;
  void Normalize() { *this = normalized(); }
  static Quaternion Normalize(const Quaternion& q) { return q.normalized(); }
  void Set(float x_, float y_, float z_, float w_) {
    x = x_;
    y = y_;
    z = z_;
    w = w_;
  }
};

// a * b applies b first, then a.
inline Quaternion operator*(const Quaternion& a, const Quaternion& b) {
  return {
      a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
      a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}
inline Quaternion& operator*=(Quaternion& a, const Quaternion& b) {
  return a = a * b;
}

// Rotates v by q (q assumed unit length).
inline Vector3 operator*(const Quaternion& q, const Vector3& v) {
  // v' = v + w t + u x t with u = (x, y, z) and t = 2 u x v.
  float tx = 2.0f * (q.y * v.z - q.z * v.y);
  float ty = 2.0f * (q.z * v.x - q.x * v.z);
  float tz = 2.0f * (q.x * v.y - q.y * v.x);
  return {v.x + q.w * tx + (q.y * tz - q.z * ty), v.y + q.w * ty + (q.z * tx - q.x * tz),
          v.z + q.w * tz + (q.x * ty - q.y * tx)};
}

// Each follows operator* above with v a unit axis: a product with a zero component is a zero,
// and adding or taking away a zero leaves a value as it is, so dropping them changes nothing.
inline Vector3 Quaternion::Forward() const {
  const float tx = 2.0f * y, ty = -2.0f * x;
  return {w * tx - z * ty, w * ty + z * tx, 1.0f + (x * ty - y * tx)};
}
inline Vector3 Quaternion::Right() const {
  const float ty = 2.0f * z, tz = -2.0f * y;
  return {1.0f + (y * tz - z * ty), w * ty - x * tz, w * tz + x * ty};
}
inline Vector3 Quaternion::Up() const {
  const float tx = -2.0f * z, tz = 2.0f * x;
  return {w * tx + y * tz, 1.0f + (z * tx - x * tz), w * tz - y * tx};
}

inline bool operator==(const Quaternion& a, const Quaternion& b) {
  return Quaternion::Dot(a, b) > 1.0f - 1e-6f;
}
inline bool operator!=(const Quaternion& a, const Quaternion& b) {
  return !(a == b);
}

}  // namespace swarm
