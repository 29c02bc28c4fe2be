/*
 * Turns linear progress into eased progress with closed formulas and no stored state. EaseValue
 * settles both ends first, then a switch shapes what lies between, using OutBounce for the bounce
 * curves and ElasticShape for the elastic ones. Most InOut cases rescale t within each half and
 * join the halves at 0.5.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/math/PortableMath.h"

namespace swarm {
namespace {
constexpr float kPi = 3.14159265358979323846f;
constexpr float kHalfPi = kPi * 0.5f;
constexpr float kTwoPi = kPi * 2.0f;

// Four parabolas of equal steepness, shifted so that neighbours meet at height 1; the added
// constants are the low points of the bounces. For t = 0.5 the second one applies: t becomes about
// -0.04545 and the result is 0.765625.
float OutBounce(float t) {
  if (t < 1.0f / 2.75f) return 7.5625f * t * t;
  if (t < 2.0f / 2.75f) {
    t -= 1.5f / 2.75f;
    return 7.5625f * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return 7.5625f * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}

// The elastic phase offset: with an amplitude of 1 the wave starts at its zero crossing;
// a larger amplitude shifts it so the curve still meets 0 and 1 at the ends.
void ElasticShape(float& amplitude, float period, float& shift) {
  // Asin accepts nothing above 1, so a smaller amplitude is raised to 1, whose shift is a quarter
  // period. Otherwise the shift makes amplitude times the sine equal 1 in size at the wave's
  // full-strength end, cancelling the offset there.
  if (amplitude < 1.0f) {
    amplitude = 1.0f;
    shift = period / 4.0f;
  } else {
    shift = period / kTwoPi * PortableMath::Asin(1.0f / amplitude);
  }
}
}  // namespace

float EaseValue(Ease ease, float t, float overshoot, float period) {
  // The exact ends matter: a tween must land on its end value, not a rounding error away.
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  switch (ease) {
    case Ease::Linear:
    case Ease::Curve:
      return t;
    case Ease::InSine:
      return 1.0f - PortableMath::Cos(t * kHalfPi);
    case Ease::OutSine:
      return PortableMath::Sin(t * kHalfPi);
    case Ease::InOutSine:
      return -0.5f * (PortableMath::Cos(kPi * t) - 1.0f);
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      // This is 1 - (1 - t)^2 multiplied out; t = 0.5 gives 0.75.
      return -t * (t - 2.0f);
    case Ease::InOutQuad:
      if (t < 0.5f) return 2.0f * t * t;
      t = 2.0f * t - 1.0f;
      return -0.5f * (t * (t - 2.0f) - 1.0f);
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      t -= 1.0f;
      return t * t * t + 1.0f;
    case Ease::InOutCubic:
      if (t < 0.5f) return 4.0f * t * t * t;
      // Maps the second half to -1..0, where the cube is negative: t = 0.75 becomes -0.5 and
      // yields 0.9375.
      t = 2.0f * t - 2.0f;
      return 0.5f * (t * t * t + 2.0f);
    case Ease::InQuart:
      return t * t * t * t;
    case Ease::OutQuart:
      t -= 1.0f;
      // An even power is positive for negative t, so it is subtracted from 1, where the odd powers
      // are added.
      return 1.0f - t * t * t * t;
    case Ease::InOutQuart:
      if (t < 0.5f) return 8.0f * t * t * t * t;
      t = 2.0f * t - 2.0f;
      return 1.0f - 0.5f * t * t * t * t;
    case Ease::InQuint:
      return t * t * t * t * t;
    case Ease::OutQuint:
      t -= 1.0f;
      return t * t * t * t * t + 1.0f;
    case Ease::InOutQuint:
      if (t < 0.5f) return 16.0f * t * t * t * t * t;
      t = 2.0f * t - 2.0f;
      return 0.5f * (t * t * t * t * t + 2.0f);
    case Ease::InExpo:
      // Just above t = 0 this is about 2^-10, so the curve leaves the exact 0 with a step of
      // roughly 0.001.
      return PortableMath::Pow(2.0f, 10.0f * (t - 1.0f));
    case Ease::OutExpo:
      return 1.0f - PortableMath::Pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
      if (t < 0.5f) return 0.5f * PortableMath::Pow(2.0f, 10.0f * (2.0f * t - 1.0f));
      return 0.5f * (2.0f - PortableMath::Pow(2.0f, -10.0f * (2.0f * t - 1.0f)));
    case Ease::InCirc:
      return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc:
      t -= 1.0f;
      return std::sqrt(1.0f - t * t);
    case Ease::InOutCirc:
      if (t < 0.5f) return 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * t * t));
      t = 2.0f * t - 2.0f;
      return 0.5f * (std::sqrt(1.0f - t * t) + 1.0f);
    case Ease::InBack:
      // Negative while t is below overshoot / (overshoot + 1), which is the pull back before the
      // start; with the default overshoot, t = 0.5 gives about -0.088.
      return t * t * ((overshoot + 1.0f) * t - overshoot);
    case Ease::OutBack:
      t -= 1.0f;
      return t * t * ((overshoot + 1.0f) * t + overshoot) + 1.0f;
    case Ease::InOutBack: {
      const float s = overshoot * 1.525f;
      t *= 2.0f;
      if (t < 1.0f) return 0.5f * (t * t * ((s + 1.0f) * t - s));
      t -= 2.0f;
      return 0.5f * (t * t * ((s + 1.0f) * t + s) + 2.0f);
    }
    case Ease::InElastic: {
      float a = overshoot, s = 0.0f;
      const float p = period > 0.0f ? period : 0.3f;
      ElasticShape(a, p, s);
      t -= 1.0f;
      return -(a * PortableMath::Pow(2.0f, 10.0f * t) * PortableMath::Sin((t - s) * kTwoPi / p));
    }
    case Ease::OutElastic: {
      float a = overshoot, s = 0.0f;
      const float p = period > 0.0f ? period : 0.3f;
      ElasticShape(a, p, s);
      return a * PortableMath::Pow(2.0f, -10.0f * t) * PortableMath::Sin((t - s) * kTwoPi / p) +
             1.0f;
    }
    case Ease::InOutElastic: {
      float a = overshoot, s = 0.0f;
      const float p = period > 0.0f ? period : 0.45f;
      ElasticShape(a, p, s);
      // Maps t to -1..1, so its sign picks the half; both formulas give 0.5 at 0.
      t = 2.0f * t - 1.0f;
      if (t < 0.0f)
        return -0.5f *
               (a * PortableMath::Pow(2.0f, 10.0f * t) * PortableMath::Sin((t - s) * kTwoPi / p));
      return a * PortableMath::Pow(2.0f, -10.0f * t) * PortableMath::Sin((t - s) * kTwoPi / p) *
                 0.5f +
             1.0f;
    }
    case Ease::InBounce:
      return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      // Each half is a bounce at half height, the first one mirrored: t = 0.25 gives 0.5 * (1 -
      // 0.765625), about 0.117.
      if (t < 0.5f) return 0.5f * (1.0f - OutBounce(1.0f - 2.0f * t));
      return 0.5f * OutBounce(2.0f * t - 1.0f) + 0.5f;
  }
  // Reached only by a value outside the enumerators, which then eases linearly.
  return t;
}

}  // namespace swarm
