/*
 * Compares Bezier evaluation with values worked out by hand, then uses the general evaluator as
 * the reference for the fixed-degree functions and the point lists. The shared control points kA
 * to kD are three sides of a square, which keeps the expected fractions exact and easy to
 * recompute. The later tests cover the edges: segment counts of zero or less, and control lists
 * too long for float factorials.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/skills/BezierUtils.h"

namespace swarm {
namespace {

// Compares each component on its own, so a failure names the axis. The 40-point curves pass a
// wider tolerance because they add up many rounded terms.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

const Vector3 kA(0.0f, 0.0f, 0.0f);
const Vector3 kB(0.0f, 3.0f, 0.0f);
const Vector3 kC(3.0f, 3.0f, 0.0f);
const Vector3 kD(3.0f, 0.0f, 0.0f);

TEST(BezierUtilsTest, Factorials) {
  // A negative argument gives 1 like zero does, rather than failing.
  EXPECT_EQ(BezierUtils::fact(-1), 1.0f);
  EXPECT_EQ(BezierUtils::fact(0), 1.0f);
  EXPECT_EQ(BezierUtils::fact(1), 1.0f);
  EXPECT_EQ(BezierUtils::fact(5), 120.0f);
  EXPECT_EQ(BezierUtils::fact(10), 3628800.0f);
  // 34! is about 2.95e38, just under the float maximum of about 3.4e38; 35! would overflow.
  EXPECT_TRUE(std::isfinite(BezierUtils::fact(34)));
}

TEST(BezierUtilsTest, PointsAgainstHandValues) {
  struct Case {
    const char* name;
    std::vector<Vector3> points;
    float t;
    Vector3 expected;
  };
  // An empty list gives the zero vector and a single point gives itself for any t. For the line, a
  // quarter of the way from 0 to 3 is 0.75 on both axes.
  const Case cases[] = {
      {"no points", {}, 0.5f, Vector3::zero()},
      {"one point", {kC}, 0.7f, kC},
      {"line", {kA, kC}, 0.25f, Vector3(0.75f, 0.75f, 0.0f)},
      // 0.25 A + 0.5 B + 0.25 C
      {"quadratic", {kA, kB, kC}, 0.5f, Vector3(0.75f, 2.25f, 0.0f)},
      // 0.125 A + 0.375 B + 0.375 C + 0.125 D
      {"cubic middle", {kA, kB, kC, kD}, 0.5f, Vector3(1.5f, 2.25f, 0.0f)},
      // (27 A + 27 B + 9 C + D) / 64
      {"cubic quarter", {kA, kB, kC, kD}, 0.25f, Vector3(0.46875f, 1.6875f, 0.0f)},
      {"cubic start", {kA, kB, kC, kD}, 0.0f, kA},
      {"cubic end", {kA, kB, kC, kD}, 1.0f, kD},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectNear(BezierUtils::Bezier(c.points, c.t), c.expected);
  }
}

TEST(BezierUtilsTest, FixedDegreeCurvesMatchTheGeneralOne) {
  for (const float t : {0.0f, 0.1f, 0.25f, 0.5f, 0.8f, 1.0f}) {
    SCOPED_TRACE(t);
    // The fixed-degree functions take t first, while Bezier takes it last.
    ExpectNear(BezierUtils::CalculateLineBezierPoint(t, kA, kD), BezierUtils::Bezier({kA, kD}, t));
    // The "cubic" one is the quadratic curve.
    ExpectNear(BezierUtils::CalculateCubicBezierPoint(t, kA, kB, kC),
               BezierUtils::Bezier({kA, kB, kC}, t));
    ExpectNear(BezierUtils::CalculateThreePowerBezierPoint(t, kA, kB, kC, kD),
               BezierUtils::Bezier({kA, kB, kC, kD}, t));
  }
  // Pinned to a hand value too, since a mistake shared by both evaluators would pass the
  // comparison above.
  ExpectNear(BezierUtils::CalculateThreePowerBezierPoint(0.25f, kA, kB, kC, kD),
             Vector3(0.46875f, 1.6875f, 0.0f));
}

TEST(BezierUtilsTest, ListsLeaveOutTheStartAndEndOnTheLastPoint) {
  // Three points, two segments: the curve's midpoint and the last control point.
  const std::vector<Vector3> two = BezierUtils::GetPowerBeizerList({kA, kB, kC}, 2);
  // The list holds one point per segment, at t = i / n for i from 1 to n; here t is 0.5 and then
  // 1.
  ASSERT_EQ(two.size(), 2u);
  ExpectNear(two[0], Vector3(0.75f, 2.25f, 0.0f));
  ExpectNear(two[1], kC);

  const std::vector<Vector3> line = BezierUtils::GetLineBeizerList(kA, kD, 4);
  ASSERT_EQ(line.size(), 4u);
  // Four steps over a length of 3 are 0.75 apart: 0.75, 1.5, 2.25, 3.
  for (int i = 0; i < 4; ++i) ExpectNear(line[i], Vector3(0.75f * (i + 1), 0.0f, 0.0f));

  const std::vector<Vector3> quadratic = BezierUtils::GetCubicBeizerList(kA, kB, kC, 2);
  ASSERT_EQ(quadratic.size(), 2u);
  ExpectNear(quadratic[0], two[0]);
  ExpectNear(quadratic[1], kC);

  const std::vector<Vector3> cubic = BezierUtils::GetThreePowerBeizerList(kA, kB, kC, kD, 4);
  const std::vector<Vector3> general = BezierUtils::GetPowerBeizerList({kA, kB, kC, kD}, 4);
  ASSERT_EQ(cubic.size(), 4u);
  ASSERT_EQ(general.size(), 4u);
  ExpectNear(cubic[0], Vector3(0.46875f, 1.6875f, 0.0f));
  for (int i = 0; i < 4; ++i) ExpectNear(cubic[i], general[i]);
  ExpectNear(cubic[3], kD);

  // A segment count of zero or below gives an empty list.
  EXPECT_TRUE(BezierUtils::GetPowerBeizerList({kA, kB}, 0).empty());
  EXPECT_TRUE(BezierUtils::GetLineBeizerList(kA, kB, -3).empty());
}

TEST(BezierUtilsTest, LongControlListsStillGiveACurve) {
  // 40 points: the float factorials overflow, the curve must not.
  std::vector<Vector3> same(40, Vector3(1.0f, 2.0f, 3.0f));
  // The weights of a Bezier curve add up to 1, so equal control points must give that same point;
  // a lost or overflowed weight would show here.
  ExpectNear(BezierUtils::Bezier(same, 0.37f), Vector3(1.0f, 2.0f, 3.0f), 1e-3f);
  std::vector<Vector3> ramp;
  for (int i = 0; i < 40; ++i) ramp.emplace_back(static_cast<float>(i), 0.0f, 0.0f);
  // Evenly spaced control points trace the line at speed m: x = 39 t.
  ExpectNear(BezierUtils::Bezier(ramp, 0.5f), Vector3(19.5f, 0.0f, 0.0f), 1e-3f);
  // At t = 1 the whole weight falls on the last point, whose x is 39.
  ExpectNear(BezierUtils::Bezier(ramp, 1.0f), Vector3(39.0f, 0.0f, 0.0f), 1e-3f);
}

}  // namespace
}  // namespace swarm
