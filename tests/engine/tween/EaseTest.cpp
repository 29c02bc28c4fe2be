#include <gtest/gtest.h>

#include <string>

#include "engine/tween/Ease.h"

namespace swarm {
namespace {

struct EaseCase {
  const char* name;
  Ease ease;
  float half;  // value at t = 0.5
};

const EaseCase kCases[] = {
    {"Linear", Ease::Linear, 0.5f},
    {"InSine", Ease::InSine, 0.29289322f},
    {"OutSine", Ease::OutSine, 0.70710678f},
    {"InOutSine", Ease::InOutSine, 0.5f},
    {"InQuad", Ease::InQuad, 0.25f},
    {"OutQuad", Ease::OutQuad, 0.75f},
    {"InOutQuad", Ease::InOutQuad, 0.5f},
    {"InCubic", Ease::InCubic, 0.125f},
    {"OutCubic", Ease::OutCubic, 0.875f},
    {"InOutCubic", Ease::InOutCubic, 0.5f},
    {"InQuart", Ease::InQuart, 0.0625f},
    {"OutQuart", Ease::OutQuart, 0.9375f},
    {"InOutQuart", Ease::InOutQuart, 0.5f},
    {"InQuint", Ease::InQuint, 0.03125f},
    {"OutQuint", Ease::OutQuint, 0.96875f},
    {"InOutQuint", Ease::InOutQuint, 0.5f},
    {"InExpo", Ease::InExpo, 0.03125f},
    {"OutExpo", Ease::OutExpo, 0.96875f},
    {"InOutExpo", Ease::InOutExpo, 0.5f},
    {"InCirc", Ease::InCirc, 0.13397460f},
    {"OutCirc", Ease::OutCirc, 0.86602540f},
    {"InOutCirc", Ease::InOutCirc, 0.5f},
    {"InBack", Ease::InBack, -0.08769750f},
    {"OutBack", Ease::OutBack, 1.08769750f},
    {"InOutBack", Ease::InOutBack, 0.5f},
    {"InElastic", Ease::InElastic, -0.05288374f},
    {"OutElastic", Ease::OutElastic, 0.97836626f},
    {"InOutElastic", Ease::InOutElastic, 0.5f},
    {"InBounce", Ease::InBounce, 0.234375f},
    {"OutBounce", Ease::OutBounce, 0.765625f},
    {"InOutBounce", Ease::InOutBounce, 0.5f},
};

TEST(EaseTest, EveryEaseStartsAtZeroEndsAtOneAndHasItsMidValue) {
  for (const EaseCase& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(EaseValue(c.ease, 0.0f), 0.0f);
    EXPECT_EQ(EaseValue(c.ease, 1.0f), 1.0f);
    EXPECT_NEAR(EaseValue(c.ease, 0.5f), c.half, 2e-6f);
    // Out of range progress clamps to the ends.
    EXPECT_EQ(EaseValue(c.ease, -0.5f), 0.0f);
    EXPECT_EQ(EaseValue(c.ease, 1.5f), 1.0f);
  }
}

// The In and Out forms of a family mirror each other, and InOut is In on the first half and
// Out on the second; a sign or offset slip in one branch shows up here away from t = 0.5.
TEST(EaseTest, InOutAndInOutFormsAgree) {
  struct Family {
    const char* name;
    Ease in, out, inOut;
    bool inOutHalves;  // Back and Elastic use a wider shape for InOut
  };
  const Family families[] = {
      {"Sine", Ease::InSine, Ease::OutSine, Ease::InOutSine, true},
      {"Quad", Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, true},
      {"Cubic", Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, true},
      {"Quart", Ease::InQuart, Ease::OutQuart, Ease::InOutQuart, true},
      {"Quint", Ease::InQuint, Ease::OutQuint, Ease::InOutQuint, true},
      {"Expo", Ease::InExpo, Ease::OutExpo, Ease::InOutExpo, true},
      {"Circ", Ease::InCirc, Ease::OutCirc, Ease::InOutCirc, true},
      {"Back", Ease::InBack, Ease::OutBack, Ease::InOutBack, false},
      {"Bounce", Ease::InBounce, Ease::OutBounce, Ease::InOutBounce, true},
  };
  for (const Family& f : families) {
    for (float t : {0.1f, 0.3f, 0.45f, 0.7f, 0.9f}) {
      SCOPED_TRACE(std::string(f.name) + " t=" + std::to_string(t));
      EXPECT_NEAR(EaseValue(f.in, t), 1.0f - EaseValue(f.out, 1.0f - t), 1e-5f);
      if (!f.inOutHalves) continue;
      const float expected = t < 0.5f ? 0.5f * EaseValue(f.in, 2.0f * t)
                                      : 0.5f + 0.5f * EaseValue(f.out, 2.0f * t - 1.0f);
      EXPECT_NEAR(EaseValue(f.inOut, t), expected, 1e-5f);
    }
  }
}

TEST(EaseTest, BackOvershootAndElasticPeriodAreHonoured) {
  // No overshoot turns Back into a plain cubic.
  EXPECT_NEAR(EaseValue(Ease::InBack, 0.5f, 0.0f), 0.125f, 1e-6f);
  EXPECT_GT(EaseValue(Ease::OutBack, 0.8f, 3.0f), EaseValue(Ease::OutBack, 0.8f));
  // OutElastic crosses 1 once per period after the start: a longer period, fewer crossings.
  auto crossings = [](float period) {
    int n = 0;
    float prev = EaseValue(Ease::OutElastic, 0.001f, 1.0f, period) - 1.0f;
    for (int i = 2; i < 1000; ++i) {
      const float v = EaseValue(Ease::OutElastic, i / 1000.0f, 1.0f, period) - 1.0f;
      if ((v > 0.0f) != (prev > 0.0f)) ++n;
      prev = v;
    }
    return n;
  };
  EXPECT_GT(crossings(0.1f), crossings(0.5f));
}

}  // namespace
}  // namespace swarm
