#pragma once

namespace swarm {

// Easing curves of tweens. Every curve maps progress 0 to 0 and 1 to 1; Back and Elastic
// overshoot in between. In* start slowly, Out* end slowly, InOut* do both (In on the first
// half, Out on the second).
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
  // Follows an AnimationCurve set with SetEase(curve); evaluates as Linear without one.
  Curve,
};

// How far Back eases overshoot, and the default amplitude of Elastic eases.
inline constexpr float kDefaultOvershoot = 1.70158f;

// Eased progress for linear progress t in [0, 1]. `overshootOrAmplitude` is the overshoot of
// Back eases and the amplitude of Elastic ones (below 1 counts as 1); `period` is the Elastic
// period as a fraction of the duration, 0 for the default (0.3, or 0.45 for InOutElastic).
float EaseValue(Ease ease, float t, float overshootOrAmplitude = kDefaultOvershoot,
                float period = 0.0f);

}  // namespace swarm
