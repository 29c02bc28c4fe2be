#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace swarm {

class Animator;
class Transform;

// Head and foot placement of a character model, applied in the animator's inverse-kinematics
// pass while takeIK is on:
//   Head      look at forward × 10 (taken as a world position), weight 1;
//   foot      the foot goals at leftFoot and rightFoot, weights 1;
//   footRota  foot rotations at yaw − 20 (left) and yaw + 30 (right), weights 1.
class IK : public Component {
 public:
  // Set with the scene.
  Handle<Animator> animator;
  Handle<Transform> leftFoot;
  Handle<Transform> rightFoot;
  bool takeIK = false;
  bool Head = false;
  bool foot = false;
  bool footRota = false;

  void OnEnable() override;
  void OnDisable() override;
  ~IK() override;

  // The IK pass of `layer` (the animator calls it through OnAnimatorIK).
  void OnAnimatorIK(int layer);

 private:
  void Unsubscribe();
  Handle<Animator> subscribed_;
  Event<int>::Token token_ = 0;
};

}  // namespace swarm
