/*
 * Checks the engine's quaternions by what they do to vectors, since the same rotation can be
 * stored as q or -q. Euler order and handedness are tested against single-axis turns and known
 * axes, and later tests then use Euler to build their inputs and expected results. Conversions
 * back to angles, axis-angle, look and from-to rotations, interpolation and inverses follow, along
 * with degenerate input such as zero vectors and opposite directions. The last test swaps
 * tolerance for exact equality, because the axis shortcuts have to match the full product to the
 * last digit.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include "engine/math/Mathf.h"
#include "engine/math/RandomGenerator.h"

namespace swarm {
namespace {

// The tolerance is absolute and applies to each component separately, so callers raise it when
// several rotations are multiplied and rounding adds up.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Same rotation, whichever of q and -q each side is.
void ExpectSameRotation(const Quaternion& actual, const Quaternion& expected,
                        float degrees = 1e-3f) {
  // Angle gives about 0 for q against -q, which a component comparison would report as different.
  // The limit is in degrees.
  EXPECT_LT(Quaternion::Angle(actual, expected), degrees)
      << "(" << actual.x << ", " << actual.y << ", " << actual.z << ", " << actual.w << ") vs ("
      << expected.x << ", " << expected.y << ", " << expected.z << ", " << expected.w << ")";
}

// The axes catch swapped or flipped directions. The fourth probe has no zero component and three
// different magnitudes, so a mixed-up component can't cancel out.
const Vector3 kProbes[] = {Vector3::forward(), Vector3::up(), Vector3::right(), {1, -2, 3}};

TEST(QuaternionTest, EulerAppliesZThenXThenY) {
  // Single-axis turns come with mixed ones, a 90 degree pitch, and angles beyond a full turn (370,
  // 720), which must act like 10 and 0.
  const Vector3 angles[] = {{90, 90, 0},  {30, 0, 0},     {0, 45, 0},  {0, 0, 60},
                            {10, 20, 30}, {-45, 200, 75}, {90, 0, 90}, {370, -30, 720}};
  for (const Vector3& e : angles) {
    Quaternion q = Quaternion::Euler(e);
    for (const Vector3& v : kProbes) {
      // Read from the inside out: roll about forward, then pitch about right, then yaw about up.
      // All three axes are the fixed world ones, not axes carried along by the earlier turns.
      Vector3 composed = Quaternion::AngleAxis(e.y, Vector3::up()) *
                         (Quaternion::AngleAxis(e.x, Vector3::right()) *
                          (Quaternion::AngleAxis(e.z, Vector3::forward()) * v));
      ExpectNear(q * v, composed, 1e-4f);
    }
  }
}

TEST(QuaternionTest, EulerTurnsTheAxesTheWayTheLeftHandedEngineDoes) {
  ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());
  ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::forward(), Vector3::down());
  ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::right(), Vector3::up());
  // Pitch first would send up to forward and leave it there; yaw last turns it to the right.
  ExpectNear(Quaternion::Euler(90, 90, 0) * Vector3::up(), Vector3::right());
  // Pitch sends forward to down, which lies on the yaw axis and so stays there. Right lies on the
  // pitch axis, so only the yaw moves it, to back.
  ExpectNear(Quaternion::Euler(90, 90, 0) * Vector3::forward(), Vector3::down());
  ExpectNear(Quaternion::Euler(90, 90, 0) * Vector3::right(), Vector3::back());
}

TEST(QuaternionTest, EulerAnglesRoundTripIntoZeroTo360) {
  // At a pitch of 90 or 270 yaw and roll turn about the same line, so only their combination
  // survives and roll is reported as 0. Looking up they add, 30 + 20 = 50; looking down they
  // subtract, 30 - 20 = 10. The 89.5 case must still keep its roll of 10.
  const struct {
    Vector3 in;
    Vector3 out;
  } cases[] = {
      {{10, 20, 30}, {10, 20, 30}},       {{-10, 370, 0}, {350, 10, 0}},
      {{0, -90, -45}, {0, 270, 315}},     {{45, 180, 90}, {45, 180, 90}},
      {{90, 90, 0}, {90, 90, 0}},         {{-90, 30, 20}, {270, 50, 0}},  // roll folded into yaw
      {{90, 30, 20}, {90, 10, 0}},        {{0, 0, 0}, {0, 0, 0}},
      {{89.5f, 40, 10}, {89.5f, 40, 10}},
  };
  for (const auto& c : cases) {
    Quaternion q = Quaternion::Euler(c.in);
    Vector3 e = q.eulerAngles();
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(e[i], 0.0f);
      // The range is half open: a tiny negative angle that rounds up to 360 when wrapped has to
      // come out as 0.
      EXPECT_LT(e[i], 360.0f);
    }
    ExpectNear(e, c.out, 2e-3f);
    ExpectSameRotation(Quaternion::Euler(e), q);
  }
}

TEST(QuaternionTest, EulerAnglesRoundTripOnAGrid) {
  // 17 x 13 x 9 = 1989 orientations. Only the rotation is compared, not the angles, because
  // different triples can mean the same turn: (180, 0, 0) equals (0, 180, 180).
  for (float x = -180.0f; x <= 180.0f; x += 22.5f) {
    for (float y = -180.0f; y <= 180.0f; y += 30.0f) {
      for (float z = -180.0f; z <= 180.0f; z += 45.0f) {
        Quaternion q = Quaternion::Euler(x, y, z);
        ExpectSameRotation(Quaternion::Euler(q.eulerAngles()), q);
      }
    }
  }
  // Around straight up and down, where yaw and roll nearly share an axis.
  const float pitches[] = {90.0f, -90.0f, 89.99f, -89.99f, 89.9999f, 90.0001f, 270.0f};
  for (float x : pitches) {
    for (float y = -170.0f; y <= 180.0f; y += 50.0f) {
      for (float z = -160.0f; z <= 180.0f; z += 70.0f) {
        Quaternion q = Quaternion::Euler(x, y, z);
        ExpectSameRotation(Quaternion::Euler(q.eulerAngles()), q);
      }
    }
  }
}

TEST(QuaternionTest, YawOfALookRotationIsTheHeading) {
  const float headings[] = {0.0f, 45.0f, 135.0f, 180.0f, 225.0f, 359.0f};
  for (float h : headings) {
    // Heading is measured from +z towards +x, hence sine in x and cosine in z; 90 would point
    // along +x.
    Vector3 dir(std::sin(h * Mathf::Deg2Rad), 0.0f, std::cos(h * Mathf::Deg2Rad));
    float yaw = Quaternion::LookRotation(dir).eulerAngles().y;
    // DeltaAngle compares across the wrap, so a yaw of 359.9999 for heading 0 counts as nearly
    // equal.
    EXPECT_NEAR(Mathf::DeltaAngle(yaw, h), 0.0f, 1e-3f) << h;
    EXPECT_GE(yaw, 0.0f);
    EXPECT_LT(yaw, 360.0f);
  }
}

TEST(QuaternionTest, AngleAxisAndBack) {
  // The axis has length 5 on purpose: AngleAxis must normalize it, and ToAngleAxis must hand back
  // the unit axis.
  Quaternion q = Quaternion::AngleAxis(120.0f, {0, 0, 5});
  ExpectNear(q * Vector3::right(), {-0.5f, std::sqrt(3.0f) / 2.0f, 0.0f});
  float angle = 0.0f;
  Vector3 axis;
  q.ToAngleAxis(angle, axis);
  EXPECT_NEAR(angle, 120.0f, 1e-4f);
  ExpectNear(axis, Vector3::forward());
  // The identity has no axis of its own, so right is the agreed answer. Both outputs still hold
  // the 120 degree result here, so a call that left them unwritten would fail.
  Quaternion::identity().ToAngleAxis(angle, axis);
  EXPECT_EQ(angle, 0.0f);
  EXPECT_EQ(axis, Vector3::right());
  EXPECT_EQ(Quaternion::AngleAxis(30.0f, Vector3::zero()), Quaternion::identity());
}

TEST(QuaternionTest, LookRotationPointsForwardAndKeepsUpUp) {
  const struct {
    // The requested up need be neither unit length nor perpendicular to forward, and {0, -2, 0.1}
    // looks almost straight along it.
    Vector3 forward, up;
  } cases[] = {{{0, 0, 1}, {0, 1, 0}},     {{1, 0, 0}, {0, 1, 0}}, {{3, 4, -5}, {0, 1, 0}},
               {{0, -2, 0.1f}, {0, 1, 0}}, {{1, 1, 1}, {1, 0, 0}}, {{-1, 0, -1}, {0, 2, 0}}};
  for (const auto& c : cases) {
    Quaternion q = Quaternion::LookRotation(c.forward, c.up);
    ExpectNear(q * Vector3::forward(), c.forward.normalized(), 1e-5f);
    Vector3 up = q * Vector3::up();
    // The rotated up lies in the plane of forward and the requested up, on its side.
    EXPECT_NEAR(Vector3::Dot(up, Vector3::Cross(c.up, c.forward).normalized()), 0.0f, 1e-5f);
    // An upside-down result would also lie in that plane, so the sign has to be checked
    // separately.
    EXPECT_GT(Vector3::Dot(up, c.up), 0.0f);
  }
}

TEST(QuaternionTest, LookRotationDegenerateInputs) {
  EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
  // Forward along the default up leaves the roll undetermined, so only the forward direction is
  // pinned.
  ExpectNear(Quaternion::LookRotation(Vector3::up()) * Vector3::forward(), Vector3::up());
  ExpectNear(Quaternion::LookRotation({0, -3, 0}) * Vector3::forward(), Vector3::down());
}

TEST(QuaternionTest, FromToRotationTurnsFromOntoTo) {
  // Opposite pairs have no unique turning axis, and nearly equal or identical ones have a
  // vanishing one. Lengths differ too, as only directions count.
  const struct {
    Vector3 from, to;
  } cases[] = {{{1, 0, 0}, {0, 1, 0}},  {{0, 0, 2}, {3, 0, 0}},   {{1, 2, 3}, {-3, 1, 0.5f}},
               {{1, 0, 0}, {-1, 0, 0}}, {{0, 1, 0}, {0, -4, 0}},  {{1, 1, 0}, {1, 1.0001f, 0}},
               {{0, 0, 1}, {0, 0, 1}},  {{1, 2, 3}, {-1, -2, -3}}};
  for (const auto& c : cases) {
    Quaternion q = Quaternion::FromToRotation(c.from, c.to);
    ExpectNear(q * c.from.normalized(), c.to.normalized(), 1e-5f);
    // Shortest turn: exactly the angle between them.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), q), Vector3::Angle(c.from, c.to), 1e-2f);
  }
  EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero(), Vector3::up()), Quaternion::identity());
}

TEST(QuaternionTest, SlerpClampsTAndTakesTheShorterArc) {
  Quaternion a = Quaternion::Euler(0, 10, 0);
  Quaternion b = Quaternion::Euler(0, 90, 0);
  // Yaw runs from 10 to 90, so t = 0.5 gives 10 + 80 * 0.5 = 50, and an unclamped t = 2 gives 10 +
  // 160 = 170.
  ExpectSameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 50, 0));
  ExpectSameRotation(Quaternion::Slerp(a, b, 0.25f), Quaternion::Euler(0, 30, 0));
  ExpectSameRotation(Quaternion::Slerp(a, b, -1.0f), a);
  ExpectSameRotation(Quaternion::Slerp(a, b, 3.0f), b);
  ExpectSameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 170, 0));
  ExpectSameRotation(Quaternion::Lerp(a, b, 3.0f), b);
  // 350 degrees one way is 10 the other.
  Quaternion far = Quaternion::Euler(0, 350, 0);
  ExpectSameRotation(Quaternion::Slerp(Quaternion::identity(), far, 0.5f),
                     Quaternion::Euler(0, -5, 0));
  ExpectSameRotation(Quaternion::Lerp(Quaternion::identity(), far, 0.5f),
                     Quaternion::Euler(0, -5, 0), 1e-2f);
  // Nearly equal inputs must not divide by a vanishing sine.
  Quaternion c = Quaternion::Euler(0, 10.001f, 0);
  // The ends are 0.001 degrees apart, so the cosine between them is 1 to float precision. The
  // result must still be a unit quaternion halfway along.
  Quaternion mid = Quaternion::Slerp(a, c, 0.5f);
  EXPECT_NEAR(Quaternion::Dot(mid, mid), 1.0f, 1e-5f);
  ExpectSameRotation(mid, Quaternion::Euler(0, 10.0005f, 0));
}

TEST(QuaternionTest, RotateTowardsStopsAtTheTarget) {
  Quaternion from = Quaternion::identity();
  Quaternion to = Quaternion::Euler(0, 90, 0);
  ExpectSameRotation(Quaternion::RotateTowards(from, to, 30.0f), Quaternion::Euler(0, 30, 0));
  ExpectSameRotation(Quaternion::RotateTowards(from, to, 500.0f), to);
  // With equal ends the angle between them is zero, so the step can't be turned into a fraction by
  // dividing by it.
  EXPECT_EQ(Quaternion::RotateTowards(to, to, 5.0f), to);
}

TEST(QuaternionTest, InverseAngleDotAndComposition) {
  Quaternion a = Quaternion::Euler(20, -40, 70);
  Quaternion b = Quaternion::Euler(-5, 120, 10);
  ExpectSameRotation(a * Quaternion::Inverse(a), Quaternion::identity());
  // Length 3 tells a true inverse from a plain conjugate, which would give w = 9 here instead of
  // 1.
  Quaternion scaled(a.x * 3, a.y * 3, a.z * 3, a.w * 3);
  Quaternion product = scaled * Quaternion::Inverse(scaled);
  EXPECT_NEAR(product.w, 1.0f, 1e-5f);
  // In a product the right-hand factor acts first, as in the nested form.
  for (const Vector3& v : kProbes) ExpectNear((a * b) * v, a * (b * v), 1e-4f);
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 30, 0)), 20.0f,
              1e-3f);
  Quaternion negated(-a.x, -a.y, -a.z, -a.w);
  EXPECT_NEAR(Quaternion::Angle(a, negated), 0.0f, 1e-3f);
  EXPECT_FALSE(a == negated);  // same rotation, but == compares the components' dot product
  EXPECT_NEAR(Quaternion::Dot(a, a), 1.0f, 1e-6f);
}

TEST(QuaternionTest, NormalizedOfZeroIsIdentity) {
  EXPECT_EQ(Quaternion(0, 0, 0, 0).normalized(), Quaternion::identity());
  // The length is sqrt(8), and 2 / sqrt(8) = sqrt(0.5).
  Quaternion n = Quaternion(0, 2, 0, 2).normalized();
  EXPECT_NEAR(n.y, std::sqrt(0.5f), 1e-6f);
  EXPECT_NEAR(n.w, std::sqrt(0.5f), 1e-6f);
}

TEST(QuaternionTest, TheAxisShortcutsGiveExactlyTheRotatedAxes) {
  // Forward/Right/Up leave out the products with the axis' zero components; transforms and the
  // game's motion rely on them being the very numbers the full rotation gives.
  RandomGenerator random(7);
  for (int i = 0; i < 2000; ++i) {
    // C++ leaves the order in which these four arguments are evaluated open, so a draw may land in
    // a different component elsewhere. The comparison holds for any values.
    Quaternion q(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f),
                 random.Range(-1.0f, 1.0f));
    if (i % 2 == 0) q = q.normalized();  // both unit and raw ones
    const Vector3 f = q * Vector3::forward(), r = q * Vector3::right(), u = q * Vector3::up();
    const Vector3 F = q.Forward(), R = q.Right(), U = q.Up();
    for (int k = 0; k < 3; ++k) {
      // EXPECT_EQ on floats allows no rounding difference. The printed index identifies the
      // failing draw, and an even one was normalized.
      EXPECT_EQ(F[k], f[k]) << i;
      EXPECT_EQ(R[k], r[k]) << i;
      EXPECT_EQ(U[k], u[k]) << i;
    }
  }
}

}  // namespace
}  // namespace swarm
