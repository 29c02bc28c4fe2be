#pragma once

#include <cmath>

namespace swarm {

struct Vector3;

// 2D vector (single precision). == is approximate: squared distance below 1e-10.
// Converts implicitly to and from Vector3 (z dropped / set to 0), so mixing the two in one
// arithmetic expression is ambiguous on purpose: convert one side explicitly.
struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vector2(const Vector3& v);  // drops z; defined in Vector3.h

  static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
  static constexpr Vector2 one() { return {1.0f, 1.0f}; }
  static constexpr Vector2 up() { return {0.0f, 1.0f}; }
  static constexpr Vector2 down() { return {0.0f, -1.0f}; }
  static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
  static constexpr Vector2 right() { return {1.0f, 0.0f}; }

  // 0 is x, anything else y.
  float& operator[](int i) { return i == 0 ? x : y; }
  float operator[](int i) const { return i == 0 ? x : y; }

  float sqrMagnitude() const { return x * x + y * y; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  // Unit vector in the same direction; zero when the magnitude is at most 1e-5.
  Vector2 normalized() const {
    float m = magnitude();
    return m > 1e-5f ? Vector2(x / m, y / m) : Vector2();
  }
  void Normalize() { *this = normalized(); }
  void Set(float x_, float y_) {
    x = x_;
    y = y_;
  }

  Vector2& operator+=(const Vector2& o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  Vector2& operator-=(const Vector2& o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  Vector2& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }
  Vector2& operator/=(float s) {
    x /= s;
    y /= s;
    return *this;
  }

  static float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
  static float Distance(const Vector2& a, const Vector2& b) {
    float dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
  }
  // Unsigned angle in degrees, 0 when either vector is (nearly) zero.
  static float Angle(const Vector2& from, const Vector2& to);
  // Angle in degrees, positive when turning counter-clockwise from `from` to `to`.
  static float SignedAngle(const Vector2& from, const Vector2& to);
  static Vector2 Lerp(const Vector2& a, const Vector2& b, float t);  // t clamped
  static Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  // Moves at most maxDistanceDelta towards target, never past it.
  static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
  // v shortened to maxLength when longer.
  static Vector2 ClampMagnitude(const Vector2& v, float maxLength);
  // inNormal must be unit length.
  static Vector2 Reflect(const Vector2& inDirection, const Vector2& inNormal);
  // Rotated 90 degrees counter-clockwise.
  static Vector2 Perpendicular(const Vector2& v) { return {-v.y, v.x}; }
  static Vector2 Min(const Vector2& a, const Vector2& b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
  }
  static Vector2 Max(const Vector2& a, const Vector2& b) {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
  }
  static Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
  void Scale(const Vector2& s) {
    x *= s.x;
    y *= s.y;
  }
  // Critically damped spring, see Mathf::SmoothDamp (maxSpeed limits the speed).
  static Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& velocity,
                            float smoothTime, float maxSpeed, float deltaTime);
};

inline Vector2 operator+(const Vector2& a, const Vector2& b) {
  return {a.x + b.x, a.y + b.y};
}
inline Vector2 operator-(const Vector2& a, const Vector2& b) {
  return {a.x - b.x, a.y - b.y};
}
inline Vector2 operator-(const Vector2& a) {
  return {-a.x, -a.y};
}
inline Vector2 operator*(const Vector2& a, float s) {
  return {a.x * s, a.y * s};
}
inline Vector2 operator*(float s, const Vector2& a) {
  return {a.x * s, a.y * s};
}
inline Vector2 operator/(const Vector2& a, float s) {
  return {a.x / s, a.y / s};
}
// Component-wise, as 2D vectors allow in the usual engines.
inline Vector2 operator*(const Vector2& a, const Vector2& b) {
  return {a.x * b.x, a.y * b.y};
}
inline Vector2 operator/(const Vector2& a, const Vector2& b) {
  return {a.x / b.x, a.y / b.y};
}
inline bool operator==(const Vector2& a, const Vector2& b) {
  float dx = a.x - b.x, dy = a.y - b.y;
  return dx * dx + dy * dy < 1e-10f;
}
inline bool operator!=(const Vector2& a, const Vector2& b) {
  return !(a == b);
}

}  // namespace swarm

// Completes the Vector2 <-> Vector3 conversions for every includer of either header.
#include "engine/math/Vector3.h"
