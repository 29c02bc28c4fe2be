/*
 * Checks the vector types with small cases whose results can be worked out by hand. Comparisons
 * between whole vectors use their approximate ==, while ExpectNear and component checks set the
 * tolerance themselves. The tests move from basic arithmetic and angles to interpolation, damping
 * and turning, with zero, parallel and opposite vectors included, where a direction or axis isn't
 * defined. Many inputs lie in the ground plane and come from OnXZ, so an expected result reads as
 * an angle and a length.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace swarm {
namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The angle runs from +x towards +z, so OnXZ(90) is forward. Seen from above that is clockwise.
Vector3 OnXZ(float degrees, float length = 1.0f) {
  return {length * std::cos(degrees * Mathf::Deg2Rad), 0.0f,
          length * std::sin(degrees * Mathf::Deg2Rad)};
}

TEST(Vector3Test, NormalizedAndApproximateEquality) {
  ExpectNear(Vector3(3.0f, 0.0f, 4.0f).normalized(), {0.6f, 0.0f, 0.8f});
  EXPECT_EQ(Vector3(1e-6f, 0.0f, 0.0f).normalized(), Vector3::zero());
  // Vector equality would also accept an unchanged 1e-6, so the component is compared exactly to
  // show that it really became zero.
  EXPECT_EQ(Vector3(1e-6f, 0.0f, 0.0f).normalized().x, 0.0f);
  EXPECT_TRUE(Vector3(1.0f, 2.0f, 3.0f) == Vector3(1.0f + 1e-6f, 2.0f, 3.0f));
  EXPECT_FALSE(Vector3(1.0f, 2.0f, 3.0f) == Vector3(1.0f + 1e-4f, 2.0f, 3.0f));
  // The "is it (0,0,0)" checks game code makes are approximate too.
  EXPECT_TRUE(Vector3(1e-6f, -1e-6f, 0.0f) == Vector3::zero());
}

TEST(Vector3Test, CrossFollowsLeftHandedAxes) {
  EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
  EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
  // 4 - 10 + 18 = 12.
  EXPECT_FLOAT_EQ(Vector3::Dot({1, 2, 3}, {4, -5, 6}), 12.0f);
  EXPECT_FLOAT_EQ(Vector3::Distance({1, 2, 3}, {4, 6, 3}), 5.0f);
}

TEST(Vector3Test, AngleInDegrees) {
  const struct {
    // The values near 0 and 180 are the hard ones: the cosine of 0.01 degrees rounds to 1 in
    // float, so an angle taken from it alone would read 0 and miss the tolerance.
    float degrees;
  } cases[] = {{0.0f}, {0.01f}, {30.0f}, {96.0f}, {179.99f}, {180.0f}};
  for (const auto& c : cases) {
    // Lengths 2 and 5 differ because the angle must not depend on them.
    EXPECT_NEAR(Vector3::Angle(OnXZ(0.0f, 2.0f), OnXZ(c.degrees, 5.0f)), c.degrees, 1e-3f)
        << c.degrees;
  }
  EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::up()), 0.0f);
  // Turning from +x to +z is clockwise seen from above, a negative turn about up.
  EXPECT_NEAR(Vector3::SignedAngle(Vector3::right(), Vector3::forward(), Vector3::up()), -90.0f,
              1e-4f);
  EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f,
              1e-4f);
}

TEST(Vector3Test, LerpClampsAndUnclampedExtrapolates) {
  Vector3 a(0, 0, 0), b(10, -10, 4);
  EXPECT_EQ(Vector3::Lerp(a, b, 0.25f), Vector3(2.5f, -2.5f, 1.0f));
  EXPECT_EQ(Vector3::Lerp(a, b, 2.0f), b);
  EXPECT_EQ(Vector3::Lerp(a, b, -1.0f), a);
  EXPECT_EQ(Vector3::LerpUnclamped(a, b, 2.0f), Vector3(20, -20, 8));
}

TEST(Vector3Test, MoveTowardsAndClampMagnitude) {
  EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {0, 0, 10}, 3.0f), Vector3(0, 0, 3));
  EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {0, 0, 10}, 30.0f), Vector3(0, 0, 10));
  // A negative step moves away from the target.
  EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {0, 0, 10}, -2.0f), Vector3(0, 0, -2));
  // Length 10 is cut to 5, halving each component; the next vector has length 1 and stays as it
  // is.
  EXPECT_EQ(Vector3::ClampMagnitude({0, 6, 8}, 5.0f), Vector3(0, 3, 4));
  EXPECT_EQ(Vector3::ClampMagnitude({0, 0.6f, 0.8f}, 5.0f), Vector3(0, 0.6f, 0.8f));
}

TEST(Vector3Test, ProjectReflectScaleMinMax) {
  // The direction isn't unit length, so the dot product 8 is divided by the squared length 4,
  // giving 2 * (0, 2, 0).
  EXPECT_EQ(Vector3::Project({3, 4, 5}, {0, 2, 0}), Vector3(0, 4, 0));
  EXPECT_EQ(Vector3::Project({3, 4, 5}, Vector3::zero()), Vector3::zero());
  EXPECT_EQ(Vector3::ProjectOnPlane({3, 4, 5}, Vector3::up()), Vector3(3, 0, 5));
  // A zero normal defines no plane, so there is nothing to remove.
  EXPECT_EQ(Vector3::ProjectOnPlane({3, 4, 5}, Vector3::zero()), Vector3(3, 4, 5));
  // The dot product with the normal is -1, and taking away twice that along up turns y from -1 to
  // 1.
  EXPECT_EQ(Vector3::Reflect({1, -1, 0}, Vector3::up()), Vector3(1, 1, 0));
  EXPECT_EQ(Vector3::Scale({1, 2, 3}, {2, 3, -1}), Vector3(2, 6, -3));
  EXPECT_EQ(Vector3::Min({1, 5, -2}, {3, 2, -1}), Vector3(1, 2, -2));
  EXPECT_EQ(Vector3::Max({1, 5, -2}, {3, 2, -1}), Vector3(3, 5, -1));
}

TEST(Vector3Test, SlerpBlendsAngleAndLength) {
  Vector3 a = OnXZ(0.0f, 2.0f);
  Vector3 b = OnXZ(90.0f, 4.0f);
  // Angle and length blend separately: halfway between 0 and 90 degrees is 45, and between lengths
  // 2 and 4 is 3.
  ExpectNear(Vector3::Slerp(a, b, 0.5f), OnXZ(45.0f, 3.0f));
  ExpectNear(Vector3::Slerp(a, b, 0.25f), OnXZ(22.5f, 2.5f));
  // t is clamped; the unclamped form keeps turning and growing.
  ExpectNear(Vector3::Slerp(a, b, 2.0f), b);
  ExpectNear(Vector3::Slerp(a, b, -1.0f), a);
  // Twice the way is 180 degrees, with length 2 + 2 * 2 = 6.
  ExpectNear(Vector3::SlerpUnclamped(a, b, 2.0f), OnXZ(180.0f, 6.0f), 1e-4f);
}

TEST(Vector3Test, SlerpOfOppositeOrZeroVectors) {
  // Opposite vectors leave the turning plane open, so only the blended length, (1 + 3) / 2, and
  // the right angle to the start are checked, not the direction.
  Vector3 half = Vector3::Slerp(Vector3::right(), Vector3::left() * 3.0f, 0.5f);
  EXPECT_NEAR(half.magnitude(), 2.0f, 1e-5f);
  EXPECT_NEAR(Vector3::Dot(half, Vector3::right()), 0.0f, 1e-5f);
  // Zero has no direction to turn from, so the result is a straight blend.
  EXPECT_EQ(Vector3::Slerp(Vector3::zero(), {0, 0, 4}, 0.5f), Vector3(0, 0, 2));
  EXPECT_EQ(Vector3::Slerp({0, 0, 1}, {0, 0, 3}, 0.5f), Vector3(0, 0, 2));
}

TEST(Vector3Test, SmoothDampWithZeroTimeArrivesAlmostAtOnce) {
  Vector3 velocity;
  Vector3 target(3, -4, 12);
  Vector3 v =
      Vector3::SmoothDamp(Vector3::zero(), target, velocity, 0.0f, Mathf::Infinity, 1.0f / 60.0f);
  EXPECT_LT(Vector3::Distance(v, target), 1e-3f);
}

TEST(Vector3Test, SmoothDampConvergesWithoutOvershootAndRespectsMaxSpeed) {
  Vector3 target(0, 0, 10);
  Vector3 velocity;
  Vector3 current(2, 0, 0);
  float previousDistance = Vector3::Distance(current, target);
  for (int frame = 0; frame < 300; ++frame) {
    // SmoothDamp updates velocity, which must be carried from frame to frame. One frame at the top
    // speed of 4 covers at most 4 / 60.
    Vector3 next = Vector3::SmoothDamp(current, target, velocity, 0.25f, 4.0f, 1.0f / 60.0f);
    EXPECT_LE(Vector3::Distance(next, current), 4.0f / 60.0f + 1e-4f);
    float distance = Vector3::Distance(next, target);
    // The distance may never grow, which rules out both overshooting and swinging back.
    ASSERT_LE(distance, previousDistance + 1e-6f);
    previousDistance = distance;
    current = next;
  }
  // 300 frames are 5 seconds. The start is about 10.2 away, so even at top speed the trip takes
  // over 2.5 of them.
  EXPECT_LT(previousDistance, 0.01f);
  // No time passes, so nothing may move, although a step's velocity is normally found by dividing
  // by the time.
  Vector3 still = Vector3::SmoothDamp(current, target, velocity, 0.25f, 4.0f, 0.0f);
  EXPECT_EQ(still, current);
}

TEST(Vector3Test, RotateTowardsTurnsByAtMostTheGivenAngle) {
  Vector3 turned =
      Vector3::RotateTowards(Vector3::right(), Vector3::forward() * 3.0f, Mathf::PI / 4.0f, 1.0f);
  // The angle limit is in radians, and PI / 4 is 45 degrees. Length may change by 1 per call, so
  // it goes from 1 to 2 on the way to 3.
  ExpectNear(turned, OnXZ(45.0f, 2.0f));
  // Ten radians is far more than the 90 degrees needed, so the turn must stop at the target.
  ExpectNear(Vector3::RotateTowards(Vector3::right(), Vector3::forward(), 10.0f, 0.0f),
             Vector3::forward());
}

TEST(Vector3Test, OrthoNormalizeMakesAnOrthonormalPair) {
  // All but the first are zero or parallel to the normal, leaving nothing once that part is
  // removed, so some other perpendicular must be chosen.
  const Vector3 tangents[] = {{1, 1, 0}, {0, 2, 0}, {0, 0, 0}, {0, -5, 0}};
  for (const Vector3& start : tangents) {
    Vector3 normal(0, 3, 0);
    Vector3 tangent = start;
    Vector3::OrthoNormalize(normal, tangent);
    // Both arguments are changed in place. The normal keeps its direction and only the tangent is
    // bent.
    EXPECT_EQ(normal, Vector3::up());
    EXPECT_NEAR(tangent.magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(normal, tangent), 0.0f, 1e-5f);
  }
}

TEST(Vector2Test, AnglesAndConversions) {
  EXPECT_NEAR(Vector2::Angle({1, 0}, {0, 3}), 90.0f, 1e-4f);
  // Counter-clockwise, from +x to +y, is positive.
  EXPECT_NEAR(Vector2::SignedAngle({1, 0}, {0, 3}), 90.0f, 1e-4f);
  EXPECT_NEAR(Vector2::SignedAngle({0, 3}, {1, 0}), -90.0f, 1e-4f);
  EXPECT_EQ(Vector2::Angle({0, 0}, {1, 0}), 0.0f);
  EXPECT_EQ(Vector2::Perpendicular({1, 0}), Vector2(0, 1));
  // The conversions are implicit both ways: z is filled with 0 going up and dropped coming back.
  Vector3 v3 = Vector2(1, 2);
  EXPECT_EQ(v3, Vector3(1, 2, 0));
  Vector2 v2 = Vector3(1, 2, 3);
  EXPECT_EQ(v2, Vector2(1, 2));
}

TEST(Vector2Test, ArithmeticHelpers) {
  EXPECT_EQ(Vector2(3, 4).normalized(), Vector2(0.6f, 0.8f));
  EXPECT_EQ(Vector2(0, 1e-6f).normalized(), Vector2::zero());
  EXPECT_EQ(Vector2::Lerp({0, 0}, {4, 8}, 1.5f), Vector2(4, 8));
  EXPECT_EQ(Vector2::MoveTowards({0, 0}, {0, 10}, 4.0f), Vector2(0, 4));
  EXPECT_EQ(Vector2::ClampMagnitude({6, 8}, 5.0f), Vector2(3, 4));
  // The dot product is -2, so 4 is added to y: -2 + 4 = 2.
  EXPECT_EQ(Vector2::Reflect({1, -2}, {0, 1}), Vector2(1, 2));
  // Multiplying two vectors works per component and isn't a dot product.
  EXPECT_EQ(Vector2(2, 3) * Vector2(4, 5), Vector2(8, 15));
  Vector2 velocity;
  Vector2 v = Vector2::SmoothDamp({0, 0}, {5, 5}, velocity, 0.0f, Mathf::Infinity, 1.0f / 60.0f);
  EXPECT_LT(Vector2::Distance(v, {5, 5}), 1e-3f);
}

}  // namespace
}  // namespace swarm
