#pragma once

#include "engine/routine/Routine.h"
#include "game/skills/Bulltes.h"

namespace swarm {

// The sword-rain zone: six strikes, 0.5 s apart, on every enemy within `range` of it, each at
// the hero's attack taken when the zone starts and always critical; the zone goes 1 s after the
// last strike. It stands still (at the record's targetPos when that is set).
class SwordsRain : public Bulltes {
 public:
  float range = 0.0f;

  static constexpr int kStrikes = 6;
  static constexpr float kStrikeGap = 0.5f;

  // Replaces the projectile start: no motion, no lifetime; range := the record's first
  // AttackRange entry (the same at every level).
  void Init(SkillMsg2* record) override;

 private:
  Routine Strikes();
};

}  // namespace swarm
