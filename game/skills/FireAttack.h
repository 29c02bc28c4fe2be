#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "game/skills/AttackBase.h"

namespace swarm {

class GameObject;
class MeshRenderer;
class Renderer;
class SphereCollider;

// The fire missile: a flaming sword falls from `startpos` to `endpos` (local places) at `speed`
// (a blend that takes 1 / speed seconds) and lands as a burning patch. At the landing the
// fire-hit sound plays, the patch (`fx`) shows in `color_def` and burns down to `color_end` over
// kBurnSeconds, after which the whole object goes back to the pool; the trigger switches on
// then, so every monster standing in the patch or walking into it takes one hit. The sword
// fades from `color_def` to `color_end` over one more second and hides.
//
// A copy starts with its trigger, patch and sword off whenever the pool hands it out, so a
// reused patch never hits before its sword lands. The patch keeps its own clock for the return:
// nothing that stops a colour animation can leave it burning.
class FireAttack : public AttackBase {
 public:
  float attack = 0.0f;
  GameObject* sword = nullptr;
  Vector3 startpos;
  Vector3 endpos;
  float speed = 3.0f;
  MeshRenderer* fx = nullptr;
  Color color_def = Color::white();
  Color color_end = Color::white();
  SphereCollider* sphereCollider = nullptr;

  static constexpr float kBurnSeconds = 5.0f;
  static constexpr float kSwordFadeSeconds = 1.0f;

  void OnEnable() override;
  void Update() override;
  void OnTriggerEnter(Collider* other) override;

  using AttackBase::Attack;
  // Keeps `attack` and lets the sword fall.
  void Attack(float attack) override;

  // The patch is burning (from the landing until the object goes back).
  bool landed() const { return burning_; }

 private:
  Routine Fall();

  Coroutine fall_;
  Renderer* swordModel_ = nullptr;
  bool burning_ = false;
  float burnt_ = 0.0f;
};

}  // namespace swarm
