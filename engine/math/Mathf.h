#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/math/PortableMath.h"

namespace swarm {

// Scalar helpers with the semantics game code written for component engines expects.
// Angles passed to the trigonometric functions are radians; every *Angle helper works in degrees.
struct Mathf {
  static constexpr float PI = 3.14159265358979323846f;
  static constexpr float Deg2Rad = PI / 180.0f;
  static constexpr float Rad2Deg = 180.0f / PI;
  // The smallest positive (subnormal) float, as the usual engines define it.
  static constexpr float Epsilon = 1.401298e-45f;
  static constexpr float Infinity = std::numeric_limits<float>::infinity();
  static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

  static float Abs(float f) { return std::fabs(f); }
  // INT_MIN has no positive counterpart and comes back unchanged.
  static int Abs(int v) { return v < 0 ? static_cast<int>(0u - static_cast<unsigned>(v)) : v; }
  // 1 for zero and positive values, -1 for negative ones.
  static float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

  static float Min(float a, float b) { return a < b ? a : b; }
  static float Max(float a, float b) { return a > b ? a : b; }
  static int Min(int a, int b) { return a < b ? a : b; }
  static int Max(int a, int b) { return a > b ? a : b; }

  // Bounds are not swapped: with min > max the result is max for values above it.
  static float Clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
  }
  static int Clamp(int value, int min, int max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
  }
  static float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

  // t is clamped to [0, 1].
  static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  // Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
  static float InverseLerp(float a, float b, float value) {
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
  }
  // Lerp in degrees along the shorter way round (t clamped); the result is not wrapped.
  static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
  // Shortest signed difference target - current in degrees, in [-180, 180].
  static float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
  }
  // Moves current towards target by at most maxDelta, never past it; a negative maxDelta moves
  // away.
  static float MoveTowards(float current, float target, float maxDelta) {
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
  }
  // MoveTowards in degrees along the shorter way round: target itself once it is within
  // maxDelta, else current +- maxDelta (not wrapped).
  static float MoveTowardsAngle(float current, float target, float maxDelta);
  // Hermite ease between from and to, t clamped.
  static float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
  }

  // Critically damped spring towards target that never overshoots it. smoothTime (roughly the
  // time to arrive) is raised to at least 0.0001 s, so a smoothTime of 0 lands at once;
  // maxSpeed caps the speed (pass Infinity for none). deltaTime <= 0 leaves both unchanged.
  static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                          float maxSpeed, float deltaTime);
  // SmoothDamp along the shorter way round, in degrees (result not wrapped).
  static float SmoothDampAngle(float current, float target, float& currentVelocity,
                               float smoothTime, float maxSpeed, float deltaTime);

  // Wraps t into [0, length] (also for negative t), like a floored remainder.
  static float Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
  }
  // Bounces t between 0 and length.
  static float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - Abs(t - length);
  }
  // True when a and b differ by less than a millionth of the larger magnitude (or a few
  // subnormal steps near zero).
  static bool Approximately(float a, float b) {
    return Abs(b - a) < Max(0.000001f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
  }

  // The elementary functions are the game's own (PortableMath), so every build rounds them alike.
  static float Sqrt(float f) { return std::sqrt(f); }
  static float Pow(float f, float p) { return PortableMath::Pow(f, p); }
  static float Sin(float f) { return PortableMath::Sin(f); }
  static float Cos(float f) { return PortableMath::Cos(f); }
  static float Tan(float f) { return PortableMath::Tan(f); }
  static float Asin(float f) { return PortableMath::Asin(f); }
  static float Acos(float f) { return PortableMath::Acos(f); }
  static float Atan(float f) { return PortableMath::Atan(f); }
  static float Atan2(float y, float x) { return PortableMath::Atan2(y, x); }
  static float Exp(float f) { return PortableMath::Exp(f); }
  static float Log(float f) { return PortableMath::Log(f); }
  static float Log(float f, float base) {
    return static_cast<float>(PortableMath::Log(static_cast<double>(f)) /
                              PortableMath::Log(static_cast<double>(base)));
  }
  static float Log10(float f) { return PortableMath::Log10(f); }
  static float Floor(float f) { return std::floor(f); }
  static float Ceil(float f) { return std::ceil(f); }
  // Rounds to the nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2),
  // independent of the floating-point rounding mode.
  static float Round(float f) {
    double d = f;
    double lower = std::floor(d);
    double diff = d - lower;  // exact: both fit a double
    if (diff > 0.5 || (diff == 0.5 && std::fmod(lower, 2.0) != 0.0)) lower += 1.0;
    return static_cast<float>(lower);
  }
  // The *ToInt casts saturate to the int range; NaN gives 0.
  static int FloorToInt(float f) { return ToIntSaturated(std::floor(f)); }
  static int CeilToInt(float f) { return ToIntSaturated(std::ceil(f)); }
  static int RoundToInt(float f) { return ToIntSaturated(Round(f)); }

  // 0 and negative values are not powers of two.
  static bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }
  // Smallest power of two >= value (1 for value <= 1, capped at 2^30).
  static int NextPowerOfTwo(int value);
  // Nearest power of two; a tie goes to the larger one (3 -> 4, 6 -> 8). 1 for value <= 1.
  static int ClosestPowerOfTwo(int value);

 private:
  static int ToIntSaturated(float integral) {
    if (!(integral == integral)) return 0;
    if (integral >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (integral < -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(integral);
  }
};

}  // namespace swarm
