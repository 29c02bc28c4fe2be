/*
 * Runs the transform tween shortcuts on a small hierarchy and compares the resulting poses with
 * values worked out by hand. The child sits under a parent that is moved and scaled, so a shortcut
 * that mixed up world and local space would give a different number. A test creates its tweens
 * first, then Run steps the scene frame by frame, and only then are the transforms read.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/tween/TransformTweens.h"
#include "tests/support/SceneFixture.h"

namespace swarm {
namespace {

// A power of two is exact in binary, so 16 of these steps sum to exactly 0.25 s and a tween ends
// on the frame the test expects.
constexpr float kDt = 1.0f / 64.0f;

class TransformTweensTest : public test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    parent = GameObject::Create("Parent")->transform();
    parent->position(Vector3(10, 0, 0));
    parent->localScale(Vector3(2, 2, 2));
    child = GameObject::Create("Child")->transform();
    // With false the child keeps its local values instead of its world pose, so it starts at the
    // parent's position, world (10, 0, 0).
    child->SetParent(parent, false);
  }
  // Adding 0.5 before the cast rounds to the nearest whole frame count, so a quotient just under
  // 16 still gives 16 frames.
  void Run(float seconds) { Frames(static_cast<int>(seconds / kDt + 0.5f), kDt); }

  Transform* parent = nullptr;
  Transform* child = nullptr;
};

TEST_F(TransformTweensTest, MovesInWorldAndLocalSpace) {
  DOMove(child, Vector3(14, 2, 0), 0.5f).SetEase(Ease::Linear);
  Run(0.25f);
  // Half way from (10, 0, 0) to (14, 2, 0). At the end the world offset from the parent is (4, 2,
  // 0), which its scale of 2 turns into local (2, 1, 0).
  EXPECT_EQ(child->position(), Vector3(12, 1, 0));
  Run(0.25f);
  EXPECT_EQ(child->localPosition(), Vector3(2, 1, 0));  // parent scaled by 2

  DOLocalMove(child, Vector3(0, 0, 3), 0.5f);
  // The parent moves while the child's local tween runs. The local end value must come out the
  // same regardless.
  DOMoveY(parent, 4.0f, 0.5f);
  Run(0.5f);
  EXPECT_EQ(child->localPosition(), Vector3(0, 0, 3));
  EXPECT_EQ(parent->position(), Vector3(10, 4, 0));  // only y changed

  DOLocalMoveX(child, -1.0f, 0.25f);
  DOMoveZ(parent, 1.0f, 0.25f).SetRelative();
  Run(0.25f);
  EXPECT_EQ(child->localPosition(), Vector3(-1, 0, 3));
  EXPECT_EQ(parent->position(), Vector3(10, 4, 1));
}

TEST_F(TransformTweensTest, ScalesLocally) {
  DOScale(child, 3.0f, 0.5f);
  DOScale(parent, Vector3(1, 2, 4), 0.5f);
  Run(0.5f);
  EXPECT_EQ(child->localScale(), Vector3(3, 3, 3));
  // The world scale multiplies both results axis by axis: 3 * (1, 2, 4) = (3, 6, 12).
  EXPECT_EQ(child->lossyScale(), Vector3(3, 6, 12));
}

TEST_F(TransformTweensTest, EulerRotationTakesTheShortWayUnlessToldOtherwise) {
  Transform* a = GameObject::Create("A")->transform();
  Transform* b = GameObject::Create("B")->transform();
  // From 0 to 270 degrees the default mode turns -90, so half way it stands at -45, which reads
  // back as 315. FastBeyond360 turns the full +270 and stands at 135.
  DORotate(a, Vector3(0, 270, 0), 1.0f).SetEase(Ease::Linear);
  DORotate(b, Vector3(0, 270, 0), 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
  Run(0.5f);
  EXPECT_NEAR(a->eulerAngles().y, 315.0f, 1e-2f);  // -45: a quarter turn back
  EXPECT_NEAR(b->eulerAngles().y, 135.0f, 1e-2f);
  Run(0.5f);
  // Both ways round end in the same orientation. The angle between rotations is compared because
  // one orientation can have several Euler readings.
  EXPECT_NEAR(Quaternion::Angle(a->rotation(), Quaternion::Euler(0, 270, 0)), 0.0f, 0.05f);
  EXPECT_NEAR(Quaternion::Angle(b->rotation(), Quaternion::Euler(0, 270, 0)), 0.0f, 0.05f);

  // Local rotation under a turned parent, by spherical interpolation.
  parent->rotation(Quaternion::Euler(0, 90, 0));
  DOLocalRotateQuaternion(child, Quaternion::Euler(90, 0, 0), 0.5f).SetEase(Ease::Linear);
  Run(0.25f);
  EXPECT_NEAR(Quaternion::Angle(child->localRotation(), Quaternion::identity()), 45.0f, 0.05f);
  Run(0.25f);
  // The parent's rotation goes on the left of the product, since the child's local turn is applied
  // first. Swapping the factors would give another orientation.
  EXPECT_EQ(child->rotation(), Quaternion::Euler(0, 90, 0) * Quaternion::Euler(90, 0, 0));

  DOLocalRotate(parent, Vector3(0, 0, 30), 0.25f);
  Run(0.25f);
  EXPECT_NEAR(parent->localEulerAngles().z, 30.0f, 1e-3f);
  // The parent is turned by now, so reaching world identity means the child's local rotation has
  // to cancel the parent's.
  DORotateQuaternion(child, Quaternion::identity(), 0.25f);
  Run(0.25f);
  EXPECT_NEAR(Quaternion::Angle(child->rotation(), Quaternion::identity()), 0.0f, 0.05f);
}

TEST_F(TransformTweensTest, PunchAndShakeReturnToTheStart) {
  Vector3 maxPunch, maxShake;
  // Both callbacks write to locals captured by reference, so the tweens must finish inside Run
  // below, while those locals are still alive.
  DOPunchScale(child, Vector3(0.5f, 0.5f, 0.5f), 0.5f).OnUpdate([&] {
    maxPunch = Vector3::Max(maxPunch, child->localScale() - Vector3::one());
  });
  const Vector3 start = parent->localPosition();
  DOShakePosition(parent, 0.5f, 0.3f).OnUpdate([&] {
    const Vector3 d = parent->localPosition() - start;
    // A shake can go in any direction, so its distance from the start is stored in x and the peak
    // is kept with the same Max call.
    maxShake = Vector3::Max(maxShake, Vector3(d.magnitude(), 0, 0));
  });
  Run(0.5f);
  EXPECT_EQ(child->localScale(), Vector3::one());
  EXPECT_EQ(parent->localPosition(), start);
  // The lower bounds prove that something moved; without them a tween that did nothing would pass
  // the return-to-start checks. The upper bounds hold the peaks to the requested strength, with a
  // little slack for rounding in the shake.
  EXPECT_GT(maxPunch.x, 0.2f);
  EXPECT_LE(maxPunch.x, 0.5f);
  EXPECT_GT(maxShake.x, 0.05f);
  EXPECT_LE(maxShake.x, 0.3f + 1e-4f);
}

TEST_F(TransformTweensTest, ShortcutsTargetTheirTransform) {
  Tween move = DOMove(child, Vector3(1, 1, 1), 1.0f);
  Tween scale = DOScale(child, 2.0f, 1.0f);
  Tween other = DOScale(parent, 1.0f, 1.0f);
  // Kill finds tweens by target and returns how many it stopped. Both child tweens count although
  // neither called SetTarget, so the shortcuts set the transform as target themselves.
  EXPECT_EQ(Tween::Kill(child), 2);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(scale.IsActive());
  EXPECT_TRUE(other.IsActive());
  EXPECT_EQ(Tween::Complete(parent), 1);
  EXPECT_EQ(parent->localScale(), Vector3::one());
}

TEST_F(TransformTweensTest, NullTransformLogsAndGivesAnInactiveHandle) {
  // SetEase is chained onto the refused tween on purpose: setters must be harmless on an inactive
  // handle, or callers would have to check before chaining.
  Tween t = DOMove(nullptr, Vector3::one(), 1.0f).SetEase(Ease::InBack);
  EXPECT_FALSE(t.IsActive());
  EXPECT_TRUE(Logged("DOMove"));
}

}  // namespace
}  // namespace swarm
