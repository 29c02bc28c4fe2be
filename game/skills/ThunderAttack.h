#pragma once

#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "game/skills/AttackBase.h"

namespace swarm {

class GameObject;
class ParticleSystem;
class SphereCollider;
struct Prefab;

// The thunder missile: a bolt that flies from where it was spawned to (target x, 1, target z) in
// kFlightSeconds and strikes there. Only then its trigger switches on: every monster in it (or
// walking in) takes one hit and shows the hit effect `fx` (from the pool for kFxSeconds). The
// bolt goes back to the pool kLifeSeconds after the strike.
//
// A copy starts with its trigger off (and its strike looks hidden) whenever the pool hands it
// out, so a reused bolt never hurts on its way. `strike` and `landFx` are the strike's looks: a
// pillar of light shown on arrival and a burst played there.
class ThunderAttack : public AttackBase {
 public:
  float hurt = 0.0f;
  Vector3 target;
  const Prefab* fx = nullptr;
  SphereCollider* sphereCollider = nullptr;
  GameObject* strike = nullptr;
  ParticleSystem* landFx = nullptr;

  static constexpr float kFlightSeconds = 1.0f / 6.0f;
  static constexpr float kStrikeHeight = 1.0f;
  static constexpr float kLifeSeconds = 3.0f;

  void OnEnable() override;
  void OnTriggerEnter(Collider* other) override;

  using AttackBase::Attack;
  // Does nothing: a bolt needs a point to strike.
  void Attack(float attack) override;
  // Keeps `attack` and flies to `target`.
  void Attack(float attack, const Vector3& target) override;

  // The bolt has arrived and its trigger is on.
  bool struck() const { return struck_; }

 private:
  Routine Bolt();

  Coroutine bolt_;
  bool struck_ = false;
};

}  // namespace swarm
