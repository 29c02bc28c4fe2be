/*
 * Angles, projections, bounded steps, a damped spring and turning for 3D vectors. Slerp and
 * RotateTowards split each vector into a unit direction and a length, turn the direction in the
 * plane of the two, and change the length separately. That plane comes from OrthoNormalize, which
 * also supplies a substitute direction when the vectors are opposite. Vectors too short to have a
 * direction, or nearly parallel ones, take the straight-line route instead.
 */
#include "engine/math/Vector3.h"

#include "engine/math/Mathf.h"
#include "engine/math/PortableMath.h"

namespace swarm {
namespace {

// Rotates the unit vector `from` inside the plane it spans with the unit vector `inPlane`
// (perpendicular to `from`) by `radians`, towards `inPlane`.
Vector3 Turn(const Vector3& from, const Vector3& inPlane, float radians) {
  // The result stays unit length only because the inputs are unit and perpendicular: 0 radians
  // gives from, a quarter turn gives inPlane.
  return from * PortableMath::Cos(radians) + inPlane * PortableMath::Sin(radians);
}

// Unit vector perpendicular to the unit vector a, in its plane with b and on b's side; any
// perpendicular when a and b are (anti)parallel.
Vector3 TurnDirection(const Vector3& a, const Vector3& b) {
  Vector3 normal = a;
  // Only b's part across a is left. For parallel inputs that is about zero, which sends
  // OrthoNormalize to its substitute perpendicular.
  Vector3 tangent = b - a * Vector3::Dot(a, b);
  Vector3::OrthoNormalize(normal, tangent);
  return tangent;
}

// Radians in [0, pi]. Cross length and dot both scale with the product of the lengths, which
// cancels in atan2, so Angle may pass vectors that are not unit length.
float UnitAngle(const Vector3& a, const Vector3& b) {
  return PortableMath::Atan2(Vector3::Cross(a, b).magnitude(), Vector3::Dot(a, b));
}

// Steps from towards to without passing it: from 5 to 2 with maxDelta 1 gives 4.
float ClampedMove(float from, float to, float maxDelta) {
  float delta = to - from;
  return delta > 0.0f ? from + Mathf::Min(delta, maxDelta) : from - Mathf::Min(-delta, maxDelta);
}

}  // namespace

float Vector3::Angle(const Vector3& from, const Vector3& to) {
  if (from.sqrMagnitude() * to.sqrMagnitude() < 1e-15f) return 0.0f;
  // atan2 of |cross| and dot keeps small angles accurate where acos(dot) rounds them to 0.
  return UnitAngle(from, to) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
  // Only the side axis lies on matters, not its length.
  return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target,
                             float maxDistanceDelta) {
  Vector3 toTarget = target - current;
  float sqrDistance = toTarget.sqrMagnitude();
  if (sqrDistance == 0.0f ||
      (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
    return target;
  }
  return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
  float sqrLength = v.sqrMagnitude();
  if (sqrLength <= maxLength * maxLength) return v;
  return v / std::sqrt(sqrLength) * maxLength;
}

Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
  float sqrLength = onNormal.sqrMagnitude();
  if (sqrLength < 1e-15f) return zero();
  // Dividing by the squared length replaces normalizing onNormal: (3, 4, 0) on (2, 0, 0) scales by
  // 6 / 4 = 1.5 and gives (3, 0, 0).
  return onNormal * (Dot(v, onNormal) / sqrLength);
}

Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
  return v - Project(v, planeNormal);
}

Vector3 Vector3::Reflect(const Vector3& inDirection, const Vector3& inNormal) {
  return inDirection - 2.0f * Dot(inNormal, inDirection) * inNormal;
}

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::SlerpUnclamped(const Vector3& a, const Vector3& b, float t) {
  float lengthA = a.magnitude();
  float lengthB = b.magnitude();
  if (lengthA < 1e-5f || lengthB < 1e-5f) return LerpUnclamped(a, b, t);
  Vector3 dirA = a / lengthA;
  Vector3 dirB = b / lengthB;
  float length = Mathf::LerpUnclamped(lengthA, lengthB, t);
  // Below roughly 0.26 degrees the perpendicular part is too small to give a reliable turning
  // plane, and a straight blend is practically the same.
  if (Dot(dirA, dirB) > 1.0f - 1e-5f) return LerpUnclamped(a, b, t);
  // Halfway from (1, 0, 0) to (0, 3, 0) is a 45 degree turn at length 2, about (1.41, 1.41, 0); a
  // plain blend would have length 1.58.
  return Turn(dirA, TurnDirection(dirA, dirB), UnitAngle(dirA, dirB) * t) * length;
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
  // Written negated so that a NaN step also returns here, with velocity untouched.
  if (!(deltaTime > 0.0f)) return current;
  smoothTime = Mathf::Max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  // Limits how far ahead the spring aims: maxSpeed 10 and smoothTime 0.5 pull towards a point at
  // most 5 units away.
  Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
  Vector3 temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  Vector3 output = current - change + (change + temp) * decay;
  // Landed past the target: stop on it rather than swing back.
  if (Dot(target - current, output - target) > 0.0f) {
    output = target;
    velocity = zero();
  }
  return output;
}

Vector3 Vector3::RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
  float lengthCurrent = current.magnitude();
  float lengthTarget = target.magnitude();
  if (lengthCurrent < 1e-5f || lengthTarget < 1e-5f) {
    return MoveTowards(current, target, maxMagnitudeDelta);
  }
  Vector3 dirCurrent = current / lengthCurrent;
  Vector3 dirTarget = target / lengthTarget;
  if (Dot(dirCurrent, dirTarget) > 1.0f - 1e-5f) {
    return MoveTowards(current, target, maxMagnitudeDelta);
  }
  // The smaller angle stops the turn at target. From (2, 0, 0) to (0, 4, 0) with limits 0.5 and 1,
  // the direction turns 0.5 of 1.57 radians and the length becomes 3.
  float angle = Mathf::Min(maxRadiansDelta, UnitAngle(dirCurrent, dirTarget));
  return Turn(dirCurrent, TurnDirection(dirCurrent, dirTarget), angle) *
         ClampedMove(lengthCurrent, lengthTarget, maxMagnitudeDelta);
}

void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent) {
  float length = normal.magnitude();
  normal = length > 1e-5f ? normal / length : right();
  // Needs the unit normal from the line above; with any other length the subtraction would not
  // leave a perpendicular.
  tangent -= normal * Dot(normal, tangent);
  length = tangent.magnitude();
  if (length > 1e-5f) {
    tangent /= length;
    return;
  }
  // Any perpendicular will do; cross with the axis least aligned with the normal so the result
  // is well conditioned.
  Vector3 axis = std::fabs(normal.x) < 0.7071f ? right() : up();
  // The cross product is about 0.7 long or more in either case, since |x| of 0.7071 or above
  // leaves |y| no larger than that. It still needs normalizing.
  tangent = Cross(normal, axis).normalized();
}

}  // namespace swarm
