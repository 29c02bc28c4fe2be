#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "game/enemies/AttackPattern.h"
#include "game/enemies/EnemyAttack.h"

namespace swarm {

// A melee weapon: waitTime after Fire its move runs against the hero's position at the time of
// the Fire. `jump` leaps the weapon's parent (the monster) onto that point along `curve`,
// `shock` charges the parent straight through it, and `def` hurts the hero when the hero is
// within 4 units of the weapon (the leap and the charge hurt nobody by themselves). A new Fire
// stops the move still pending or running.
class EnemyNearAttack : public EnemyAttack {
 public:
  AttackPattern attackType = AttackPattern::def;
  // Height profile of the leap over t in 0..1 (times addHeight).
  AnimationCurve curve;
  float addHeight = 5.0f;
  float waitTimer = 0.0f;
  int attack = 0;
  Vector3 targetPos;

  static constexpr float kBlowReach = 4.0f;

  void Fire(int dam, float waitTime) override;

 private:
  Routine Move();
  Routine Jump();
  Routine Shock();
  void Blow();
};

}  // namespace swarm
