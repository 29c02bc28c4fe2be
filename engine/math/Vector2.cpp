/*
 * Angles, interpolation, bounded steps and a damped spring for 2D vectors. Lengths are compared
 * squared, so a square root is taken only when a vector has to be rescaled. Nothing is kept
 * between calls: the spring's velocity belongs to the caller, who passes the same variable back on
 * each step.
 */
#include "engine/math/Vector2.h"

#include "engine/math/Mathf.h"
#include "engine/math/PortableMath.h"

namespace swarm {

float Vector2::Angle(const Vector2& from, const Vector2& to) {
  // The cutoff is on the product of the squared lengths: two vectors of length 1e-4 give 1e-16 and
  // count as zero.
  if (from.sqrMagnitude() * to.sqrMagnitude() < 1e-15f) return 0.0f;
  // atan2 of |cross| and dot keeps small angles accurate where acos(dot) rounds them to 0.
  float cross = from.x * to.y - from.y * to.x;
  return PortableMath::Atan2(std::fabs(cross), Dot(from, to)) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
  return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::Lerp(const Vector2& a, const Vector2& b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target,
                             float maxDistanceDelta) {
  Vector2 toTarget = target - current;
  float sqrDistance = toTarget.sqrMagnitude();
  // Zero distance would divide 0 by 0 below. The sign test stops a negative step, which moves away
  // from target, from passing as arrival once squared.
  if (sqrDistance == 0.0f ||
      (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
    return target;
  }
  return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector2 Vector2::ClampMagnitude(const Vector2& v, float maxLength) {
  float sqrLength = v.sqrMagnitude();
  if (sqrLength <= maxLength * maxLength) return v;
  return v / std::sqrt(sqrLength) * maxLength;
}

Vector2 Vector2::Reflect(const Vector2& inDirection, const Vector2& inNormal) {
  return inDirection - 2.0f * Dot(inNormal, inDirection) * inNormal;
}

Vector2 Vector2::SmoothDamp(const Vector2& current, const Vector2& target, Vector2& velocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
  if (!(deltaTime > 0.0f)) return current;
  smoothTime = Mathf::Max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  // Rational approximation of exp(-x): x = 1 gives 1 / 2.715 = 0.368.
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  Vector2 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
  Vector2 temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  Vector2 output = current - change + (change + temp) * decay;
  // Landed past the target: stop on it rather than swing back.
  if (Dot(target - current, output - target) > 0.0f) {
    output = target;
    velocity = zero();
  }
  return output;
}

}  // namespace swarm
