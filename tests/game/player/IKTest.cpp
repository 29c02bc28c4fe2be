/*
 * Checks which head and foot goals IK hands to an Animator during its IK pass. SetUp places a
 * turned model and two foot targets and gives them to the component; each test then sets the
 * switches, runs a frame and reads the goals back. `takeIK` is the main switch, and Head, foot and
 * footRota each govern one part below it.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "game/player/IK.h"
#include "tests/support/SceneFixture.h"

namespace swarm {
namespace {

class IKPass : public test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    model = GameObject::Create("model");
    model->transform()->position(Vector3(2.0f, 0.0f, 3.0f));
    model->transform()->rotation(Quaternion::Euler(0.0f, 40.0f, 0.0f));
    animator = model->AddComponent<Animator>();  // free-form: layer 0 has the IK pass
    left = GameObject::Create("left");
    left->transform()->position(Vector3(1.5f, 0.1f, 3.0f));
    right = GameObject::Create("right");
    right->transform()->position(Vector3(2.5f, 0.2f, 3.0f));
    ik = model->AddComponent<IK>();
    ik->animator = animator;
    ik->leftFoot = left->transform();
    ik->rightFoot = right->transform();
    // Re-subscribe now that the animator is set.
    ik->enabled(false);
    ik->enabled(true);
  }

  GameObject* model = nullptr;
  GameObject* left = nullptr;
  GameObject* right = nullptr;
  Animator* animator = nullptr;
  IK* ik = nullptr;
};

TEST_F(IKPass, SetsHeadAndFootGoalsWhileOn) {
  ik->takeIK = ik->Head = ik->foot = ik->footRota = true;
  Frames(1);
  EXPECT_FLOAT_EQ(animator->lookAtWeight(), 1.0f);
  EXPECT_EQ(animator->lookAtPosition(), model->transform()->forward() * 10.0f);
  EXPECT_EQ(animator->GetIKPosition(AvatarIKGoal::LeftFoot), left->transform()->position());
  EXPECT_EQ(animator->GetIKPosition(AvatarIKGoal::RightFoot), right->transform()->position());
  EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::RightFoot), 1.0f);
  // The model is turned by 40 degrees. The left foot goal lies 20 below that and the right one 30
  // above, giving 20 and 70.
  EXPECT_EQ(animator->GetIKRotation(AvatarIKGoal::LeftFoot), Quaternion::Euler(0.0f, 20.0f, 0.0f));
  EXPECT_EQ(animator->GetIKRotation(AvatarIKGoal::RightFoot), Quaternion::Euler(0.0f, 70.0f, 0.0f));
  EXPECT_FLOAT_EQ(animator->GetIKRotationWeight(AvatarIKGoal::LeftFoot), 1.0f);
}

TEST_F(IKPass, DoesNothingWhileOffOrForSwitchedOffParts) {
  // The three parts are on but `takeIK` is not, so the weights stay 0.
  ik->Head = ik->foot = ik->footRota = true;
  Frames(1);
  EXPECT_FLOAT_EQ(animator->lookAtWeight(), 0.0f);
  EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::LeftFoot), 0.0f);

  // With the main switch on, only `foot` is left enabled, so position gets weight 1 while look-at
  // and rotation stay at 0.
  ik->takeIK = true;
  ik->Head = false;
  ik->footRota = false;
  Frames(1);
  EXPECT_FLOAT_EQ(animator->lookAtWeight(), 0.0f);
  EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::LeftFoot), 1.0f);
  EXPECT_FLOAT_EQ(animator->GetIKRotationWeight(AvatarIKGoal::LeftFoot), 0.0f);

  // Disabled, it leaves the pass alone.
  ik->Head = true;
  // Head and `takeIK` are both on at this point, so the weight of 0 can only come from the
  // component being disabled.
  ik->enabled(false);
  Frames(1);
  EXPECT_FLOAT_EQ(animator->lookAtWeight(), 0.0f);
}

TEST_F(IKPass, OutlivingItsAnimatorIsHarmless) {
  ik->takeIK = ik->Head = true;
  // Only the Animator is destroyed; the model and its IK live on with `takeIK` set, so the next
  // frames run without an animator to drive.
  scene->Destroy(animator);
  Frames(2);
  // Switching off and on goes through unsubscribing and subscribing again with the animator gone.
  // Getting to the end without a crash is the whole check.
  ik->enabled(false);
  ik->enabled(true);
  SUCCEED();
}

}  // namespace
}  // namespace swarm
