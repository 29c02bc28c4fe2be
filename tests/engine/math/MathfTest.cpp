/*
 * Pins down the scalar helpers in Mathf where implementations tend to differ: angle wrapping, ties
 * in rounding, saturating casts, degenerate ranges and time steps of zero. Tables of inputs and
 * expected results cover the pure functions. The SmoothDamp tests instead run a simulated frame
 * loop, feeding each result and the velocity, which the call updates by reference, into the next
 * call.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <climits>

namespace swarm {
namespace {

struct AngleCase {
  float a, b, t, expected;
};

TEST(MathfTest, LerpAngleTakesTheShorterWayRoundAndClampsT) {
  // The result is a plus t times the shortest signed difference, and it is not wrapped afterwards.
  // From 720 to 45 that difference is 45, so t = 1 gives 765 and not 45.
  const AngleCase cases[] = {
      {350.0f, 10.0f, 0.5f, 360.0f},  // across 0 upwards, result not wrapped
      {10.0f, 350.0f, 0.5f, 0.0f},    // across 0 downwards
      {0.0f, 270.0f, 0.5f, -45.0f},   // 270 is -90 the short way
      {-170.0f, 170.0f, 0.25f, -175.0f}, {0.0f, 90.0f, 2.0f, 90.0f},
      {0.0f, 90.0f, -1.0f, 0.0f},        {720.0f, 45.0f, 1.0f, 765.0f},
  };
  for (const AngleCase& c : cases) {
    EXPECT_NEAR(Mathf::LerpAngle(c.a, c.b, c.t), c.expected, 1e-4f)
        << c.a << " -> " << c.b << " at " << c.t;
  }
}

TEST(MathfTest, DeltaAngleIsShortestSignedDifference) {
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 270.0f), -90.0f);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(1080.0f, 90.0f), 90.0f);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(-30.0f, 30.0f), 60.0f);
  // Exactly half a turn is ambiguous, and the positive direction is the one expected.
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 180.0f), 180.0f);
}

TEST(MathfTest, RepeatWrapsNegativeValuesIntoRange) {
  // Wrapping follows the floor of the quotient, so -1 over length 3 gives -1 + 3 = 2, where fmod
  // would give -1. The length itself wraps to 0.
  const struct {
    float t, length, expected;
  } cases[] = {
      {-1.0f, 3.0f, 2.0f}, {-3.0f, 3.0f, 0.0f}, {-0.5f, 2.0f, 1.5f},
      {7.5f, 3.0f, 1.5f},  {3.0f, 3.0f, 0.0f},  {-370.0f, 360.0f, 350.0f},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(Mathf::Repeat(c.t, c.length), c.expected, 1e-5f) << c.t << " mod " << c.length;
  }
}

TEST(MathfTest, PingPongBouncesBetweenZeroAndLength) {
  // With length 2 the full cycle is 4: 3 is on the way back and gives 4 - 3 = 1, while -3.5 is
  // first shifted to 0.5.
  const struct {
    float t, expected;
  } cases[] = {{0.0f, 0.0f}, {1.5f, 1.5f}, {2.0f, 2.0f},  {3.0f, 1.0f},
               {4.0f, 0.0f}, {5.0f, 1.0f}, {-1.0f, 1.0f}, {-3.5f, 0.5f}};
  for (const auto& c : cases) EXPECT_NEAR(Mathf::PingPong(c.t, 2.0f), c.expected, 1e-5f) << c.t;
}

TEST(MathfTest, RoundingHalvesGoToEvenAndCastsSaturate) {
  // The last two inputs catch rounding done as floor(f + 0.5) in float: 0.49999997 + 0.5 rounds to
  // 1, and 8388609 + 0.5 rounds to 8388610.
  const struct {
    float f;
    int expected;
  } rounds[] = {{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {-3.5f, -4},      {0.5f, 0},
                {1.5f, 2}, {2.4f, 2}, {-2.6f, -3}, {0.49999997f, 0}, {8388609.0f, 8388609}};
  for (const auto& c : rounds) EXPECT_EQ(Mathf::RoundToInt(c.f), c.expected) << c.f;
  EXPECT_FLOAT_EQ(Mathf::Round(-0.5f), 0.0f);

  EXPECT_EQ(Mathf::CeilToInt(-1.5f), -1);
  EXPECT_EQ(Mathf::CeilToInt(1.01f), 2);
  EXPECT_EQ(Mathf::FloorToInt(-1.5f), -2);
  // Converting an out-of-range float or a NaN to int is undefined in C++, so the limits and 0 have
  // to be chosen before the cast.
  EXPECT_EQ(Mathf::FloorToInt(1e10f), INT_MAX);
  EXPECT_EQ(Mathf::CeilToInt(-1e10f), INT_MIN);
  EXPECT_EQ(Mathf::RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(MathfTest, SignClampAndInverseLerp) {
  EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-0.001f), -1.0f);
  // The positive counterpart of INT_MIN does not fit in an int, so the value comes back unchanged.
  EXPECT_EQ(Mathf::Abs(INT_MIN), INT_MIN);
  EXPECT_EQ(Mathf::Abs(-7), 7);
  EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
  EXPECT_EQ(Mathf::Clamp01(-0.5f), 0.0f);
  EXPECT_EQ(Mathf::Lerp(10.0f, 20.0f, 1.5f), 20.0f);
  EXPECT_EQ(Mathf::LerpUnclamped(10.0f, 20.0f, 1.5f), 25.0f);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 12.5f), 0.25f);
  EXPECT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 30.0f), 1.0f);
  // An empty range has no slope to divide by; the defined answer is 0.
  EXPECT_EQ(Mathf::InverseLerp(5.0f, 5.0f, 5.0f), 0.0f);
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.25f), 1.5625f);
  EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 3.0f), 10.0f);
}

TEST(MathfTest, MoveTowardsNeverPassesTarget) {
  EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
  EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 30.0f), 10.0f);
  EXPECT_EQ(Mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
  // A negative step moves away from the target.
  EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, -3.0f), -3.0f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
  // The 20 degrees left are less than the step, so the target is returned as given, 10, not the
  // unwrapped 370.
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(10.0f, 350.0f, 5.0f), 5.0f);
}

TEST(MathfTest, SmoothDampWithZeroTimeArrivesAlmostAtOnce) {
  float velocity = 0.0f;
  float v = Mathf::SmoothDamp(0.0f, 10.0f, velocity, 0.0f, Mathf::Infinity, 1.0f / 60.0f);
  EXPECT_NEAR(v, 10.0f, 1e-3f);
}

TEST(MathfTest, SmoothDampApproachesWithoutOvershoot) {
  float velocity = 0.0f;
  float current = 0.0f;
  float previous = current;
  for (int frame = 0; frame < 120; ++frame) {
    current = Mathf::SmoothDamp(current, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
    ASSERT_LE(current, 10.0f);
    ASSERT_GE(current, previous);
    previous = current;
  }
  EXPECT_NEAR(current, 10.0f, 0.05f);
  // Halfway-ish after one smoothTime: a critically damped spring with omega = 2 / 0.3.
  velocity = 0.0f;
  current = 0.0f;
  for (int frame = 0; frame < 18; ++frame) {
    current = Mathf::SmoothDamp(current, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
  }
  // 18 frames of 1/60 s make 0.3 s, so omega * t = 2 and the spring has covered 1 - (1 + 2) *
  // exp(-2), about 0.594 of the way. The tolerance leaves room for the stepwise approximation.
  EXPECT_NEAR(current, 10.0f * (1.0f - 3.0f * std::exp(-2.0f)), 0.15f);
}

TEST(MathfTest, SmoothDampMaxSpeedLimitsTheStep) {
  float velocity = 0.0f;
  float current = 0.0f;
  for (int frame = 0; frame < 30; ++frame) {
    float next = Mathf::SmoothDamp(current, 100.0f, velocity, 0.1f, 2.0f, 0.1f);
    // Speed 2 over 0.1 s allows 0.2 per step, so 30 steps can reach about 6 at most; the small
    // extra term absorbs float rounding.
    EXPECT_LE(next - current, 2.0f * 0.1f + 1e-4f);
    current = next;
  }
  EXPECT_GT(current, 3.0f);  // capped, not stalled
}

TEST(MathfTest, SmoothDampWithZeroDeltaTimeChangesNothing) {
  float velocity = 3.0f;
  EXPECT_EQ(Mathf::SmoothDamp(5.0f, 5.0f, velocity, 0.2f, Mathf::Infinity, 0.0f), 5.0f);
  EXPECT_EQ(velocity, 3.0f);
  float angleVelocity = 0.0f;
  float a = 350.0f;
  for (int i = 0; i < 200; ++i) {
    a = Mathf::SmoothDampAngle(a, 10.0f, angleVelocity, 0.1f, Mathf::Infinity, 0.02f);
  }
  // The angle goes up through 360 and settles at 370, the unwrapped equivalent of 10.
  EXPECT_NEAR(a, 370.0f, 1e-2f);
}

TEST(MathfTest, ApproximatelyIsRelative) {
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
  EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
  EXPECT_TRUE(Mathf::Approximately(0.0f, 1e-45f));
  EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
}

TEST(MathfTest, PowersOfTwo) {
  // Ties go up: 6 is 2 away from both 4 and 8 and gives 8. Values below 1 give 1, and INT_MAX is
  // held at 1 << 30 because 1 << 31 does not fit in an int.
  const struct {
    int value, next, closest;
  } cases[] = {{-5, 1, 1},   {0, 1, 1},       {1, 1, 1},
               {3, 4, 4},    {5, 8, 4},       {6, 8, 8},
               {64, 64, 64}, {100, 128, 128}, {INT_MAX, 1 << 30, 1 << 30}};
  for (const auto& c : cases) {
    EXPECT_EQ(Mathf::NextPowerOfTwo(c.value), c.next) << c.value;
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.value), c.closest) << c.value;
  }
  EXPECT_TRUE(Mathf::IsPowerOfTwo(1024));
  EXPECT_FALSE(Mathf::IsPowerOfTwo(0));
  EXPECT_FALSE(Mathf::IsPowerOfTwo(6));
}

}  // namespace
}  // namespace swarm
