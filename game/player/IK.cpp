/*
 * Feeds head and foot goals to an animator from its IK event, to which it is subscribed while
 * enabled. The switches are read on every callback, so they can change without subscribing again.
 */
#include "game/player/IK.h"

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace swarm {

void IK::OnEnable() {
  // Dropping the old subscription first keeps a repeated enable from adding a second handler.
  Unsubscribe();
  Animator* a = animator.get();
  if (a == nullptr) return;
  token_ = a->OnAnimatorIK.Add([this](int layer) { OnAnimatorIK(layer); }, this);
  // Remembers the animator actually used, so removal still finds it if the animator field changes
  // later.
  subscribed_ = a;
}

void IK::OnDisable() {
  Unsubscribe();
}

IK::~IK() {
  Unsubscribe();
}

void IK::OnAnimatorIK(int /*layer*/) {
  Animator* a = animator.get();
  if (!takeIK || a == nullptr) return;
  if (Head) {
    // The forward direction itself is the point looked at, as the model was set up with it.
    a->SetLookAtPosition(transform()->forward() * 10.0f);
    a->SetLookAtWeight(1.0f);
  }
  if (foot) {
    if (const Transform* left = leftFoot.get()) {
      a->SetIKPosition(AvatarIKGoal::LeftFoot, left->position());
      a->SetIKPositionWeight(AvatarIKGoal::LeftFoot, 1.0f);
    }
    if (const Transform* right = rightFoot.get()) {
      a->SetIKPosition(AvatarIKGoal::RightFoot, right->position());
      a->SetIKPositionWeight(AvatarIKGoal::RightFoot, 1.0f);
    }
  }
  if (footRota) {
    // Only the yaw is kept, so body tilt does not reach the feet: a yaw of 90 gives 70 left and
    // 120 right.
    const float yaw = transform()->eulerAngles().y;
    a->SetIKRotation(AvatarIKGoal::LeftFoot, Quaternion::Euler(0.0f, yaw - 20.0f, 0.0f));
    a->SetIKRotation(AvatarIKGoal::RightFoot, Quaternion::Euler(0.0f, yaw + 30.0f, 0.0f));
    a->SetIKRotationWeight(AvatarIKGoal::LeftFoot, 1.0f);
    a->SetIKRotationWeight(AvatarIKGoal::RightFoot, 1.0f);
  }
}

void IK::Unsubscribe() {
  if (Animator* a = subscribed_.get()) a->OnAnimatorIK.Remove(token_);
  subscribed_.reset();
  token_ = 0;
}

}  // namespace swarm
