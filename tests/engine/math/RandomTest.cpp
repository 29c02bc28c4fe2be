/*
 * Pins down the random generator in two ways: exact outputs for fixed seeds, and statistical
 * checks that draws cover their range evenly. Each draw advances a generator's state, so the order
 * of calls matters wherever exact values or replays are compared. Most tests own a
 * RandomGenerator, while a few seed the shared Random and check that it replays and isn't
 * disturbed by separate generators. As the seeds are fixed, the statistical tests repeat the same
 * draws on every run.
 */
#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Debug.h"

namespace swarm {
namespace {

TEST(RandomTest, GoldenSequenceForAFixedSeed) {
  // Pinned outputs: a change here means saved runs and replays no longer reproduce. The raw
  // words were checked against an independent xoshiro128** with SplitMix64 seeding.
  RandomGenerator g(42);
  const std::uint32_t expectedRaw[] = {1776835114u, 4165204688u, 17111135u,
                                       2317295270u, 2792088233u, 2554630222u};
  for (std::uint32_t expected : expectedRaw) EXPECT_EQ(g.NextUInt(), expected);
  RandomGenerator h(2024);
  const int expectedRange[] = {12, 31, 78, 3, 73, 72, 83, 7};
  for (int expected : expectedRange) EXPECT_EQ(h.Range(0, 100), expected);
  // These two continue the stream after the eight integers above, so adding or removing a draw
  // before them changes the expected values.
  EXPECT_FLOAT_EQ(h.value(), 0.877391815f);
  EXPECT_FLOAT_EQ(h.Range(-180.0f, 180.0f), 146.876007f);
}

TEST(RandomTest, SameSeedSameSequenceDifferentSeedsDiffer) {
  RandomGenerator a(7), b(7), c(8);
  int differences = 0;
  for (int i = 0; i < 100; ++i) {
    float va = a.value();
    EXPECT_EQ(va, b.value());
    if (va != c.value()) ++differences;
  }
  // At least 91 of 100 must differ, which leaves room for a few chance matches.
  EXPECT_GT(differences, 90);  // neighbouring seeds are not shifted copies of each other

  Random::InitState(99);
  std::vector<int> first;
  for (int i = 0; i < 20; ++i) first.push_back(Random::Range(0, 1000));
  // Reseeding must drop all progress made by the first loop, so the second starts at the same
  // first draw.
  Random::InitState(99);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::Range(0, 1000), first[static_cast<size_t>(i)]);
}

TEST(RandomTest, IntegerRangeExcludesMaxAndCoversEveryValue) {
  const struct {
    int min, max, lowest, highest;
  } cases[] = {
      {0, 5, 0, 4},     {-3, 2, -3, 1},
      {0, 1, 0, 0},     {5, 0, 1, 5},  // reversed bounds give (max, min]
      {-1, -4, -3, -1},
  };
  RandomGenerator g(1);
  for (const auto& c : cases) {
    std::set<int> seen;
    // With at most five possible values, 5000 draws leave practically no chance of missing one.
    for (int i = 0; i < 5000; ++i) {
      int r = g.Range(c.min, c.max);
      ASSERT_GE(r, c.lowest) << c.min << ", " << c.max;
      ASSERT_LE(r, c.highest) << c.min << ", " << c.max;
      seen.insert(r);
    }
    // Together with the bounds above, the count proves that every allowed value came up: 4 - 0 + 1
    // = 5 for the first case.
    EXPECT_EQ(static_cast<int>(seen.size()), c.highest - c.lowest + 1) << c.min << ", " << c.max;
  }
}

TEST(RandomTest, IntegerRangeEdgeBounds) {
  RandomGenerator g(3);
  // An empty range returns its bound instead of taking a remainder by zero.
  EXPECT_EQ(g.Range(7, 7), 7);
  EXPECT_EQ(g.Range(INT_MIN, INT_MIN), INT_MIN);
  bool sawNegative = false, sawPositive = false;
  for (int i = 0; i < 1000; ++i) {
    // The width here is 4294967295, which overflows int, so the span has to be computed in a wider
    // or unsigned type.
    int r = g.Range(INT_MIN, INT_MAX);
    ASSERT_NE(r, INT_MAX);
    sawNegative |= r < 0;
    sawPositive |= r > 0;
  }
  EXPECT_TRUE(sawNegative && sawPositive);
  for (int i = 0; i < 1000; ++i) ASSERT_GT(g.Range(INT_MAX, INT_MIN), INT_MIN);
}

TEST(RandomTest, IntegerRangeIsEven) {
  RandomGenerator g(11);
  int counts[3] = {0, 0, 0};
  for (int i = 0; i < 30000; ++i) ++counts[g.Range(0, 3)];
  // The standard deviation is about 82 (the root of 30000 * 1/3 * 2/3), so 400 is nearly five of
  // them.
  for (int n : counts) EXPECT_NEAR(n, 10000, 400);
}

TEST(RandomTest, FloatRangeIncludesBothEnds) {
  RandomGenerator g(5);
  float lowest = 10.0f, highest = -10.0f;
  for (int i = 0; i < 200000; ++i) {
    float r = g.Range(1.0f, 2.0f);
    ASSERT_GE(r, 1.0f);
    ASSERT_LE(r, 2.0f);
    lowest = std::min(lowest, r);
    highest = std::max(highest, r);
  }
  // About 20 of the 200000 draws should fall within 1e-4 of each end. This shows the ends are
  // approached, not that they are hit exactly.
  EXPECT_LT(lowest, 1.0f + 1e-4f);
  EXPECT_GT(highest, 2.0f - 1e-4f);
  for (int i = 0; i < 1000; ++i) {
    float r = g.Range(25.0f, -25.0f);
    ASSERT_GE(r, -25.0f);
    ASSERT_LE(r, 25.0f);
    float v = g.value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
  }
  EXPECT_EQ(g.Range(3.0f, 3.0f), 3.0f);
  // Mixed argument types take the float form, as game code writes Range(-2, 2.0f).
  static_assert(std::is_same_v<decltype(g.Range(-2, 2.0f)), float>);
  static_assert(std::is_same_v<decltype(Random::Range(0.5, 1)), float>);
  static_assert(std::is_same_v<decltype(Random::Range(0, 10)), int>);
}

TEST(RandomTest, PointsInsideTheUnitDiscAndBallAreUniform) {
  RandomGenerator g(21);
  const int n = 100000;
  int innerCircle = 0, innerBall = 0;
  Vector2 circleSum;
  for (int i = 0; i < n; ++i) {
    Vector2 p = g.insideUnitCircle();
    ASSERT_LE(p.sqrMagnitude(), 1.0f + 1e-6f);
    // Compared with the squared radius, 0.5 * 0.5, which saves the root.
    if (p.sqrMagnitude() < 0.25f) ++innerCircle;
    circleSum += p;
    Vector3 q = g.insideUnitSphere();
    ASSERT_LE(q.sqrMagnitude(), 1.0f + 1e-6f);
    if (q.sqrMagnitude() < 0.25f) ++innerBall;
  }
  // Uniform by area: a quarter of the disc lies within radius 0.5; an eighth of the ball.
  EXPECT_NEAR(innerCircle / static_cast<double>(n), 0.25, 0.01);
  // 0.5 cubed is 0.125. Picking the radius evenly would put half of the points inside 0.5 in both
  // shapes.
  EXPECT_NEAR(innerBall / static_cast<double>(n), 0.125, 0.01);
  EXPECT_LT((circleSum / static_cast<float>(n)).magnitude(), 0.01f);
}

TEST(RandomTest, DirectionsAndRotationsAreUnitAndSpread) {
  RandomGenerator g(8);
  Vector3 dirSum, forwardSum;
  int upperHalf = 0;
  const int n = 50000;
  for (int i = 0; i < n; ++i) {
    Vector3 d = g.onUnitSphere();
    ASSERT_NEAR(d.magnitude(), 1.0f, 1e-5f);
    dirSum += d;
    if (d.y > 0.5f) ++upperHalf;
    Quaternion q = g.rotation();
    ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    // Following one rotated axis shows whether the rotations favour a direction; an even spread
    // averages out near zero.
    forwardSum += q * Vector3::forward();
  }
  EXPECT_LT((dirSum / static_cast<float>(n)).magnitude(), 0.02f);
  EXPECT_LT((forwardSum / static_cast<float>(n)).magnitude(), 0.02f);
  // On a sphere, the cap above y = 0.5 holds a quarter of the area.
  EXPECT_NEAR(upperHalf / static_cast<double>(n), 0.25, 0.01);
}

TEST(RandomTest, StateSaveAndRestoreReplaysTheSequence) {
  RandomGenerator g(123);
  g.value();
  // Saved after one draw, so restoring has to return to the middle of the stream and not just to
  // the seed.
  RandomGenerator::State saved = g.state();
  std::vector<float> draws;
  for (int i = 0; i < 10; ++i) draws.push_back(g.Range(-5.0f, 5.0f));
  g.state(saved);
  for (float expected : draws) EXPECT_EQ(g.Range(-5.0f, 5.0f), expected);

  Random::InitState(5);
  Random::State shared = Random::state();
  // The range is wide enough that a match without a proper restore would be about a one in a
  // billion chance.
  int first = Random::Range(0, 1 << 30);
  Random::state(shared);
  EXPECT_EQ(Random::Range(0, 1 << 30), first);
}

TEST(RandomTest, AllZeroStateIsRefusedWithAMessage) {
  std::vector<std::string> lines;
  Debug::Sink previous =
      Debug::SetSink([&](LogType, const std::string& line) { lines.push_back(line); });
  bool wasQuiet = Debug::quiet();
  Debug::quiet(true);
  RandomGenerator g(9);
  RandomGenerator::State before = g.state();
  // From an all-zero state xoshiro yields nothing but zeros, so the call must keep the old state
  // and log one line.
  g.state(RandomGenerator::State{});
  Debug::quiet(wasQuiet);
  // The sink refers to the local lines vector, so it is taken out before the first ASSERT, which
  // can leave the function early.
  Debug::SetSink(previous);
  EXPECT_EQ(g.state(), before);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("Random state"), std::string::npos);
}

TEST(RandomTest, SeparateGeneratorsLeaveTheSharedSequenceAlone) {
  Random::InitState(77);
  float a = Random::value();
  Random::InitState(77);
  RandomGenerator shuffle(12345);
  for (int i = 0; i < 50; ++i) shuffle.Range(0, 10);
  EXPECT_EQ(Random::value(), a);
}

}  // namespace
}  // namespace swarm
