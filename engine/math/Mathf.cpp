/*
 * Holds the longer scalar helpers: stepping and spring-damping towards a target, and rounding to
 * powers of two. The angle versions first reduce the target to the shortest signed difference,
 * then work on plain numbers.
 */
#include "engine/math/Mathf.h"

namespace swarm {

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
  float delta = DeltaAngle(current, target);
  if (Abs(delta) <= maxDelta) return target;
  // From 350 towards 10 with maxDelta 5, delta is 20 and the result 355.
  return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                        float maxSpeed, float deltaTime) {
  // A zero step would end in 0/0 in the overshoot guard below.
  if (!(deltaTime > 0.0f)) return current;
  smoothTime = Max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  // Cheap Padé-style fit of exp(-x), accurate enough for a spring and never negative.
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float originalTarget = target;
  float maxChange = maxSpeed * smoothTime;
  // Limiting the distance to the target is what caps the speed; infinity leaves it unlimited.
  float change = Clamp(current - target, -maxChange, maxChange);
  target = current - change;
  float temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // If the step passed the real target, the value lands on it and the velocity is cleared so it
  // does not swing back.
  if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
    output = originalTarget;
    currentVelocity = 0.0f;
  }
  return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                             float maxSpeed, float deltaTime) {
  return SmoothDamp(current, current + DeltaAngle(current, target), currentVelocity, smoothTime,
                    maxSpeed, deltaTime);
}

int Mathf::NextPowerOfTwo(int value) {
  if (value <= 1) return 1;
  // Stops here because doubling 2^30 would overflow int.
  if (value > (1 << 30)) return 1 << 30;
  int p = 1;
  while (p < value) p <<= 1;
  return p;
}

int Mathf::ClosestPowerOfTwo(int value) {
  if (value <= 1) return 1;
  if (value >= (1 << 30)) return 1 << 30;
  int upper = NextPowerOfTwo(value);
  int lower = upper >> 1;
  // For 5 the distances are 1 and 3, giving 4.
  return (value - lower < upper - value) ? lower : upper;
}

}  // namespace swarm
