/*
 * Pins down how an AnimationCurve stores its keys and how Evaluate turns them into values. The
 * first tests build curves from unordered, repeated or non-finite keys and read them back through
 * length(), operator[] and Evaluate. The middle ones check the interpolation between keys, and the
 * last ones change a curve in place with AddKey, MoveKey and RemoveKey. Expectations there depend
 * on the calls before them, because an edit that succeeds can shift the indices of the other keys.
 */
#include "engine/math/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "engine/math/Mathf.h"

namespace swarm {
namespace {

TEST(AnimationCurveTest, EmptyAndSingleKeyCurves) {
  EXPECT_EQ(AnimationCurve().Evaluate(3.0f), 0.0f);
  // Both tangents are 5, so a curve that carried on along its slope outside the key would not stay
  // at 7.
  AnimationCurve one({Keyframe(2.0f, 7.0f, 5.0f, 5.0f)});
  EXPECT_EQ(one.Evaluate(-10.0f), 7.0f);
  EXPECT_EQ(one.Evaluate(2.0f), 7.0f);
  EXPECT_EQ(one.Evaluate(10.0f), 7.0f);
}

TEST(AnimationCurveTest, KeysAreSortedAndDuplicateTimesDropped) {
  AnimationCurve curve{Keyframe(2.0f, 20.0f), Keyframe(0.0f, 0.0f), Keyframe(1.0f, 10.0f),
                       Keyframe(2.0f, 99.0f)};
  ASSERT_EQ(curve.length(), 3);
  EXPECT_EQ(curve[0].time, 0.0f);
  EXPECT_EQ(curve[1].time, 1.0f);
  EXPECT_EQ(curve[2].time, 2.0f);
  EXPECT_EQ(curve[2].value, 20.0f);  // the first of the two keys at time 2
}

TEST(AnimationCurveTest, NonFiniteKeyTimeIsRejectedWithItsIndex) {
  std::vector<Keyframe> keys = {Keyframe(0.0f, 0.0f), Keyframe(Mathf::Infinity, 1.0f)};
  try {
    AnimationCurve curve(keys);
    FAIL() << "expected std::invalid_argument";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("key 1"), std::string::npos) << e.what();
  }
  AnimationCurve curve;
  // AddKey reports a bad time by returning -1 and adds nothing, where the constructor throws.
  EXPECT_EQ(curve.AddKey(std::numeric_limits<float>::quiet_NaN(), 1.0f), -1);
  EXPECT_EQ(curve.length(), 0);
}

TEST(AnimationCurveTest, EvaluateClampsOutsideTheKeysAndHitsKeysExactly) {
  AnimationCurve curve{Keyframe(1.0f, 3.0f, 0.0f, 2.0f), Keyframe(2.0f, -1.0f, 4.0f, 0.0f),
                       Keyframe(4.0f, 6.0f)};
  EXPECT_EQ(curve.Evaluate(-5.0f), 3.0f);
  EXPECT_EQ(curve.Evaluate(1.0f), 3.0f);
  EXPECT_EQ(curve.Evaluate(2.0f), -1.0f);
  EXPECT_EQ(curve.Evaluate(4.0f), 6.0f);
  EXPECT_EQ(curve.Evaluate(100.0f), 6.0f);
  // NaN fails ordered comparisons, so a key search alone would not settle it; the rule is that it
  // yields the first key's value.
  EXPECT_EQ(curve.Evaluate(std::numeric_limits<float>::quiet_NaN()), 3.0f);
}

TEST(AnimationCurveTest, HermiteUsesTangentsScaledBySegmentLength) {
  // Segment 0..2 from value 0 (out slope 1) to 4 (in slope 3): tangents become 2 and 6.
  // At s = 0.5: h00 = 0.5, h10 = 0.125, h01 = 0.5, h11 = -0.125
  //   -> 0.125 * 2 + 0.5 * 4 - 0.125 * 6 = 1.5
  // At s = 0.25: h10 = 0.140625, h01 = 0.15625, h11 = -0.046875
  //   -> 0.140625 * 2 + 0.15625 * 4 - 0.046875 * 6 = 0.625
  AnimationCurve curve{Keyframe(0.0f, 0.0f, 9.0f, 1.0f), Keyframe(2.0f, 4.0f, 3.0f, -9.0f)};
  EXPECT_NEAR(curve.Evaluate(1.0f), 1.5f, 1e-6f);
  EXPECT_NEAR(curve.Evaluate(0.5f), 0.625f, 1e-6f);
}

TEST(AnimationCurveTest, InfiniteTangentMakesTheSegmentAStep) {
  AnimationCurve out{Keyframe(0.0f, 1.0f, 0.0f, Mathf::Infinity), Keyframe(1.0f, 5.0f)};
  EXPECT_EQ(out.Evaluate(0.5f), 1.0f);
  EXPECT_EQ(out.Evaluate(0.999f), 1.0f);
  EXPECT_EQ(out.Evaluate(1.0f), 5.0f);
  // An infinite tangent on the right key alone is enough to hold the left value, and its sign does
  // not matter: -Infinity here, +Infinity above.
  AnimationCurve in{Keyframe(0.0f, 1.0f), Keyframe(1.0f, 5.0f, -Mathf::Infinity, 0.0f),
                    Keyframe(2.0f, 7.0f, 2.0f, 0.0f)};
  EXPECT_EQ(in.Evaluate(0.5f), 1.0f);
  // The next segment is a plain Hermite again: 0.5 * 5 + 0.5 * 7 - 0.125 * 2.
  EXPECT_NEAR(in.Evaluate(1.5f), 5.75f, 1e-6f);
}

TEST(AnimationCurveTest, LinearEaseInOutAndConstant) {
  AnimationCurve line = AnimationCurve::Linear(1.0f, 0.0f, 3.0f, 10.0f);
  // The slope is 10 / 2 = 5 per unit, so 0.5 past the start gives 2.5 and 1.8 past it gives 9.
  EXPECT_NEAR(line.Evaluate(1.5f), 2.5f, 1e-5f);
  EXPECT_NEAR(line.Evaluate(2.8f), 9.0f, 1e-5f);
  AnimationCurve ease = AnimationCurve::EaseInOut(0.0f, 2.0f, 1.0f, 6.0f);
  EXPECT_NEAR(ease.Evaluate(0.5f), 4.0f, 1e-6f);
  // With flat tangents only the value weights remain: 3 * 0.25^2 - 2 * 0.25^3 = 0.15625 of the
  // rise from 2 to 6.
  EXPECT_NEAR(ease.Evaluate(0.25f), 2.0f + 4.0f * 0.15625f, 1e-6f);
  // Equal start and end times would leave a segment of zero length, so one key remains and it
  // holds the start value.
  EXPECT_EQ(AnimationCurve::Linear(1.0f, 5.0f, 1.0f, 9.0f).length(), 1);
  EXPECT_EQ(AnimationCurve::EaseInOut(1.0f, 5.0f, 1.0f, 9.0f).Evaluate(3.0f), 5.0f);
  AnimationCurve flat = AnimationCurve::Constant(0.0f, 2.0f, 3.0f);
  EXPECT_EQ(flat.Evaluate(1.3f), 3.0f);
}

TEST(AnimationCurveTest, AddKeyKeepsOrderAndGivesSmoothTangents) {
  AnimationCurve curve{Keyframe(0.0f, 0.0f), Keyframe(2.0f, 4.0f)};
  EXPECT_EQ(curve.AddKey(1.0f, 1.0f), 1);
  // Slopes to the neighbours are 1 and 3.
  EXPECT_FLOAT_EQ(curve[1].inTangent, 2.0f);
  // The mean of the two slopes goes to both sides, so the curve has no kink at the new key.
  EXPECT_FLOAT_EQ(curve[1].outTangent, 2.0f);
  EXPECT_EQ(curve.AddKey(1.0f, 8.0f), -1);
  EXPECT_EQ(curve[1].value, 1.0f);
  EXPECT_EQ(curve.AddKey(4.0f, 0.0f), 3);
  // An end key has one neighbour, so it takes that slope alone: (0 - 4) / (4 - 2) = -2.
  EXPECT_FLOAT_EQ(curve[3].inTangent, -2.0f);
  // The Keyframe overload keeps the tangents it is given instead of smoothing them.
  EXPECT_EQ(curve.AddKey(Keyframe(-1.0f, 5.0f, 7.0f, 7.0f)), 0);
  EXPECT_EQ(curve[0].outTangent, 7.0f);
  EXPECT_EQ(curve.length(), 5);
}

TEST(AnimationCurveTest, MoveAndRemoveKeys) {
  AnimationCurve curve{Keyframe(0.0f, 0.0f), Keyframe(1.0f, 1.0f), Keyframe(2.0f, 2.0f)};
  // The result is the index after re-sorting: times 0, 1, 2 become 1, 2, 3, so the moved key ends
  // up last.
  EXPECT_EQ(curve.MoveKey(0, Keyframe(3.0f, 9.0f)), 2);
  EXPECT_EQ(curve[2].value, 9.0f);
  EXPECT_EQ(curve[0].time, 1.0f);
  EXPECT_EQ(curve.MoveKey(0, Keyframe(2.0f, 0.0f)), -1);  // time 2 is taken
  EXPECT_EQ(curve.MoveKey(0, Keyframe(1.0f, 4.0f)), 0);   // its own time is fine
  EXPECT_EQ(curve[0].value, 4.0f);
  EXPECT_EQ(curve.MoveKey(7, Keyframe(5.0f, 0.0f)), -1);
  curve.RemoveKey(1);
  // Indices outside the curve are ignored, so only the key at time 2 is gone afterwards.
  curve.RemoveKey(-1);
  curve.RemoveKey(10);
  ASSERT_EQ(curve.length(), 2);
  EXPECT_EQ(curve[1].time, 3.0f);
}

}  // namespace
}  // namespace swarm
