#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"
#include "game/skills/MoveBase.h"
#include "tests/support/SceneFixture.h"

namespace swarm::test {
namespace {

// Quarter-second frames: every step is an exact binary fraction, so positions can be written
// down by hand.
constexpr float kDt = 0.25f;

Vector3 Heading(float yawDegrees) {
  const float r = yawDegrees * Mathf::Deg2Rad;
  return {std::sin(r), 0.0f, std::cos(r)};
}

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class MoveBaseTest : public SceneFixture {
 protected:
  MoveBase* Projectile(const Vector3& position, const Quaternion& rotation,
                       MoveType type = MoveType::forward) {
    GameObject* go = GameObject::Create("Bullet");
    go->transform()->SetPositionAndRotation(position, rotation);
    auto* move = go->AddComponent<MoveBase>();
    move->moveType = type;
    return move;
  }
  // The main camera 20 above the origin looking straight down: screen up is world +z, and on
  // the 720 x 1280 headless screen the ground is in view for |x| < 5.2 and |z| < 9.3.
  void TopDownCamera() {
    GameObject* go = GameObject::Create("Main Camera");
    go->tag("MainCamera");
    auto* camera = go->AddComponent<Camera>();
    camera->fieldOfView(50.0f);
    go->transform()->SetPositionAndRotation(Vector3(0.0f, 20.0f, 0.0f),
                                            Quaternion::Euler(90.0f, 0.0f, 0.0f));
  }
  // Positions after each of `frames` frames.
  std::vector<Vector3> Track(MoveBase* move, int frames) {
    std::vector<Vector3> out;
    for (int i = 0; i < frames; ++i) {
      Frames(1, kDt);
      out.push_back(move->transform()->position());
    }
    return out;
  }
  void SetUp() override {
    SceneFixture::SetUp();
    Frames(1, kDt);
  }
};

TEST_F(MoveBaseTest, StraightStartsFlyAlongTheFlattenedHeading) {
  struct Case {
    const char* name;
    bool typed;
    MoveType type;
    Vector3 target;
  };
  const Case cases[] = {
      {"typed forward", true, MoveType::forward, Vector3(9.0f, 0.0f, 9.0f)},
      {"typed homing without a target", true, MoveType::traceCurve, Vector3::zero()},
      {"record forward", false, MoveType::forward, Vector3(9.0f, 0.0f, 9.0f)},
      {"record traceLine", false, MoveType::traceLine, Vector3(9.0f, 0.0f, 9.0f)},
      {"record homing without a target", false, MoveType::traceCurve, Vector3::zero()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Pitched up 30 degrees and facing +x: only the yaw is kept, so it flies level along +x.
    MoveBase* move = Projectile(Vector3(1.0f, 0.5f, 2.0f), Quaternion::Euler(-30.0f, 90.0f, 0.0f),
                                c.typed ? MoveType::round : c.type);
    if (c.typed)
      move->StartMove(4.0f, c.type, 0.0f, c.target, false);
    else
      move->StartMove(4.0f, 0.0f, c.target, false);
    // Nothing moves in the frame of the start; then 4 × 0.25 = 1 unit per frame.
    EXPECT_EQ(move->transform()->position(), Vector3(1.0f, 0.5f, 2.0f));
    const std::vector<Vector3> track = Track(move, 3);
    ExpectNear(track[0], Vector3(2.0f, 0.5f, 2.0f));
    ExpectNear(track[1], Vector3(3.0f, 0.5f, 2.0f));
    ExpectNear(track[2], Vector3(4.0f, 0.5f, 2.0f));
    ExpectNear(move->transform()->forward(), Vector3(1.0f, 0.0f, 0.0f));
    Destroy(move->gameObject());
  }
}

TEST_F(MoveBaseTest, StartsWithoutAPathStandStill) {
  struct Case {
    const char* name;
    bool typed;
    MoveType type;
  };
  const Case cases[] = {
      {"record round", false, MoveType::round},
      {"record popupTarget", false, MoveType::popupTarget},
      {"typed traceLine", true, MoveType::traceLine},
      {"typed moveCurve", true, MoveType::moveCurve},
      {"typed round", true, MoveType::round},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MoveBase* move = Projectile(Vector3(1.0f, 0.0f, 1.0f), Quaternion::Euler(0.0f, 45.0f, 0.0f),
                                c.typed ? MoveType::forward : c.type);
    if (c.typed)
      move->StartMove(4.0f, c.type, 1.0f, Vector3(5.0f, 0.0f, 5.0f), true);
    else
      move->StartMove(4.0f, 1.0f, Vector3(5.0f, 0.0f, 5.0f), true);
    Frames(8, kDt);
    EXPECT_EQ(move->transform()->position(), Vector3(1.0f, 0.0f, 1.0f));
    EXPECT_EQ(move->transform()->rotation(), Quaternion::Euler(0.0f, 45.0f, 0.0f));
    // The typed start records its type; the record-driven one keeps the template's.
    EXPECT_EQ(move->moveType, c.type);
    Destroy(move->gameObject());
  }
}

TEST_F(MoveBaseTest, BoomerangFliesOutInOneSecondWhateverTheSpeedThenComesBack) {
  for (const float speed : {2.0f, 20.0f}) {
    SCOPED_TRACE(speed);
    MoveBase* move = Projectile(Vector3(0.0f, 0.0f, 1.0f), Quaternion::identity());
    move->StartMove(speed, 0.5f, Vector3::zero(), true);
    const std::vector<Vector3> out = Track(move, 4);
    // range 0.5: the outward leg is 5 units, a quarter of it per quarter second.
    const float expected[] = {2.25f, 3.5f, 4.75f, 6.0f};
    for (int i = 0; i < 4; ++i) ExpectNear(out[i], Vector3(0.0f, 0.0f, expected[i]));
    // The frame after arriving it turns to its start point and flies at its own speed, back
    // through the start and on.
    const std::vector<Vector3> back = Track(move, 2);
    ExpectNear(back[0], Vector3(0.0f, 0.0f, 6.0f - speed * kDt));
    ExpectNear(back[1], Vector3(0.0f, 0.0f, 6.0f - 2.0f * speed * kDt));
    ExpectNear(move->transform()->forward(), Vector3(0.0f, 0.0f, -1.0f));
    Seconds(4.0f, kDt);
    EXPECT_LT(move->transform()->position().z, 1.0f);
    Destroy(move->gameObject());
  }
}

TEST_F(MoveBaseTest, BoomerangIsAlsoTheTypedForwardStartWithReturn) {
  MoveBase* move = Projectile(Vector3::zero(), Quaternion::Euler(0.0f, 90.0f, 0.0f));
  move->StartMove(1.0f, MoveType::forward, 0.2f, Vector3::zero(), true);
  Seconds(1.0f, kDt);
  ExpectNear(move->transform()->position(), Vector3(2.0f, 0.0f, 0.0f));
}

TEST_F(MoveBaseTest, BoomerangStopsAtTheEndOfItsReachWhenAFrameOvershoots) {
  MoveBase* move = Projectile(Vector3::zero(), Quaternion::identity());
  move->StartMove(1.0f, 0.5f, Vector3::zero(), true);
  // 0.3 s frames: 0.3, 0.6, 0.9, then 1.2 of the way, held at the end point.
  Frames(3, 0.3f);
  ExpectNear(move->transform()->position(), Vector3(0.0f, 0.0f, 4.5f));
  Frames(1, 0.3f);
  ExpectNear(move->transform()->position(), Vector3(0.0f, 0.0f, 5.0f));
  Frames(1, 0.3f);
  ExpectNear(move->transform()->position(), Vector3(0.0f, 0.0f, 4.7f));
}

TEST_F(MoveBaseTest, HomingTurnsByTheBlendThenFliesStraightAtTheTarget) {
  // 4 units away the turn is 2.85 / 4 of the way: 64.125 of the 90 degrees to the target.
  MoveBase* move = Projectile(Vector3::zero(), Quaternion::identity(), MoveType::traceCurve);
  move->StartMove(4.0f, 0.0f, Vector3(4.0f, 0.0f, 0.0f), false);
  Frames(1, kDt);
  ExpectNear(move->transform()->forward(), Heading(64.125f));
  ExpectNear(move->transform()->position(), Heading(64.125f));
  Destroy(move->gameObject());

  // Within 2.85 units it faces the target at once. The arrival check uses the distance measured
  // in the frame before, so it passes the target by one step, then looks back at it and flies
  // straight through it and on.
  move = Projectile(Vector3::zero(), Quaternion::identity(), MoveType::traceCurve);
  move->StartMove(4.0f, MoveType::traceCurve, 0.0f, Vector3(0.0f, 0.0f, -2.0f), false);
  const std::vector<Vector3> track = Track(move, 6);
  const float z[] = {-1.0f, -2.0f, -3.0f, -2.0f, -1.0f, 0.0f};
  for (int i = 0; i < 6; ++i) ExpectNear(track[i], Vector3(0.0f, 0.0f, z[i]));
  ExpectNear(move->transform()->forward(), Vector3(0.0f, 0.0f, 1.0f));
}

TEST_F(MoveBaseTest, HomingEndsWhenTheObjectIsDeactivated) {
  MoveBase* move = Projectile(Vector3::zero(), Quaternion::identity(), MoveType::traceCurve);
  move->StartMove(4.0f, 0.0f, Vector3(0.0f, 0.0f, 20.0f), false);
  Frames(2, kDt);
  const Vector3 at = move->transform()->position();
  move->gameObject()->SetActive(false);
  Frames(1, kDt);
  move->gameObject()->SetActive(true);
  Frames(4, kDt);
  EXPECT_EQ(move->transform()->position(), at);
}

TEST_F(MoveBaseTest, EdgeBounceTurnsAtEachScreenEdge) {
  TopDownCamera();
  struct Case {
    const char* name;
    Vector3 start;
    float yaw;
    Vector3 turned;
  };
  // Up axis (0, 1, 0): a side edge reflects nothing of it and gives heading (0, 0, 1); the
  // bottom or top edge flips it and gives (0, 0, -1).
  const Case cases[] = {
      {"right", Vector3(4.6f, 0.0f, 0.0f), 90.0f, Vector3(0.0f, 0.0f, 1.0f)},
      {"left", Vector3(-4.6f, 0.0f, 0.0f), 270.0f, Vector3(0.0f, 0.0f, 1.0f)},
      {"top", Vector3(0.0f, 0.0f, 8.6f), 0.0f, Vector3(0.0f, 0.0f, -1.0f)},
      {"bottom", Vector3(0.0f, 0.0f, -8.6f), 180.0f, Vector3(0.0f, 0.0f, -1.0f)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MoveBase* move =
        Projectile(c.start, Quaternion::Euler(0.0f, c.yaw, 0.0f), MoveType::popupScreen);
    move->StartMove(4.0f, 0.0f, Vector3::zero(), false);
    // Frame 1: still on screen, one unit out. Frame 2: off screen, turned, one unit on.
    Frames(1, kDt);
    const Vector3 outside = c.start + Heading(c.yaw);
    ExpectNear(move->transform()->position(), outside);
    ExpectNear(move->transform()->forward(), Heading(c.yaw));
    Frames(1, kDt);
    ExpectNear(move->transform()->forward(), c.turned);
    ExpectNear(move->transform()->position(), outside + c.turned);
    ExpectNear(move->transform()->up(), Vector3::up());
    // `pos` is the screen point of the check, beyond the crossed edge.
    const Vector3 screen = Camera::main()->WorldToScreenPoint(outside);
    ExpectNear(move->pos, screen, 1e-2f);
    const bool beyond =
        screen.x > 720.0f || screen.x < 0.0f || screen.y > 1280.0f || screen.y < 0.0f;
    EXPECT_TRUE(beyond);
    Destroy(move->gameObject());
  }
}

TEST_F(MoveBaseTest, EdgeBounceFliesOnWithoutACamera) {
  MoveBase* move = Projectile(Vector3(100.0f, 0.0f, 0.0f), Quaternion::Euler(0.0f, 90.0f, 0.0f));
  move->StartMove(4.0f, MoveType::popupScreen, 0.0f, Vector3::zero(), false);
  Frames(2, kDt);
  ExpectNear(move->transform()->position(), Vector3(102.0f, 0.0f, 0.0f));
}

TEST_F(MoveBaseTest, SnakingTurnsByTheBouncedPhaseEveryFrame) {
  MoveBase* move = Projectile(Vector3::zero(), Quaternion::identity(), MoveType::moveCurve);
  // The point given to the start is not used: the snake sets off along its own heading.
  move->StartMove(4.0f, 0.0f, Vector3(-50.0f, 0.0f, 0.0f), false);
  // s = 0.25, 0.5, ... bounced into [0, 1] gives p; each frame turns (p - 0.5) × 10 degrees.
  const float yaw[] = {-2.5f, -2.5f, 0.0f, 5.0f, 7.5f, 7.5f, 5.0f, 0.0f};
  Vector3 expected;
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    Frames(1, kDt);
    expected += Heading(yaw[i]);
    ExpectNear(move->transform()->forward(), Heading(yaw[i]));
    ExpectNear(move->transform()->position(), expected);
  }
}

TEST_F(MoveBaseTest, SnakingAmplitudeComesFromAngleSpeed) {
  MoveBase* move = Projectile(Vector3::zero(), Quaternion::identity(), MoveType::moveCurve);
  move->angleSpeed = 40.0f;
  move->StartMove(4.0f, 0.0f, Vector3::zero(), false);
  Frames(1, kDt);
  ExpectNear(move->transform()->forward(), Heading(-10.0f));
}

TEST_F(MoveBaseTest, TimeScaleZeroFreezesEveryPath) {
  TopDownCamera();
  struct Case {
    const char* name;
    MoveType type;
    bool back;
    Vector3 target;
  };
  const Case cases[] = {
      {"straight", MoveType::forward, false, Vector3::zero()},
      {"boomerang", MoveType::forward, true, Vector3::zero()},
      {"homing", MoveType::traceCurve, false, Vector3(3.0f, 0.0f, 30.0f)},
      {"edge bounce", MoveType::popupScreen, false, Vector3::zero()},
      {"snaking", MoveType::moveCurve, false, Vector3::zero()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MoveBase* move = Projectile(Vector3::zero(), Quaternion::Euler(0.0f, 10.0f, 0.0f), c.type);
    move->StartMove(2.0f, 0.5f, c.target, c.back);
    Frames(2, kDt);
    const Vector3 at = move->transform()->position();
    const Quaternion facing = move->transform()->rotation();
    Time::timeScale(0.0f);
    Frames(12, kDt);
    EXPECT_EQ(move->transform()->position(), at);
    EXPECT_EQ(move->transform()->rotation(), facing);
    Time::timeScale(1.0f);
    Frames(1, kDt);
    EXPECT_GT(Vector3::Distance(move->transform()->position(), at), 0.2f);
    Destroy(move->gameObject());
  }
}

TEST_F(MoveBaseTest, EachStartReplacesThePathAndStopMoveEndsIt) {
  MoveBase* move = Projectile(Vector3::zero(), Quaternion::identity());
  move->StartMove(4.0f, 0.0f, Vector3::zero(), false);
  move->StartMove(8.0f, MoveType::forward, 0.0f, Vector3::zero(), false);
  Frames(1, kDt);
  // One path only: the second start's 2 units, not 3.
  ExpectNear(move->transform()->position(), Vector3(0.0f, 0.0f, 2.0f));
  move->StopMove();
  Frames(4, kDt);
  ExpectNear(move->transform()->position(), Vector3(0.0f, 0.0f, 2.0f));
  // Stopping again, or with no path, is harmless.
  move->StopMove();
}

}  // namespace
}  // namespace swarm::test
