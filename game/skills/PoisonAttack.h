#pragma once

#include "game/skills/AttackBase.h"

namespace swarm {

// The poison missile: a cloud that poisons every monster it touches and deals no direct damage.
// A touched monster is poisoned (PoisonMinus) with ⌊range × hurt⌋ per tick, one tick a second
// for kPoisonSeconds. The poison-hit sound plays when it starts; the object goes back to the pool
// after kLifeSeconds.
class PoisonAttack : public AttackBase {
 public:
  float hurt = 0.0f;

  static constexpr float kPoisonRate = 1.0f;
  static constexpr float kPoisonSeconds = 10.0f;
  static constexpr float kLifeSeconds = 3.0f;

  void OnTriggerEnter(Collider* other) override;

  using AttackBase::Attack;
  void Attack(float attack) override;
};

}  // namespace swarm
