#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "game/skills/Bulltes.h"

namespace swarm {

class LineRenderer;

// Chain lightning: a projectile that stands where it was spawned for the record's duration and
// strikes, once, the first `size` (level + 3) monsters that entered its trigger and stand within
// kReach units of it, each for the hero's attack × AttackRange[level], truncated, with a critical
// roll. The line (`LTenderer`) runs from the hero (1 unit up) to the projectile and, from the
// strike on, through the monsters struck (1 unit up); later frames redraw its first two points.
//
// `trans` holds the monsters inside the trigger in the order they entered, through handles: one
// that left the trigger, went further than kReach, was destroyed or went back to the pool is
// dropped before the strike. Init replaces the projectile start: no motion, no base lifetime.
class ThunderBullets : public Bulltes {
 public:
  std::vector<Handle<GameObject>> trans;
  LineRenderer* LTenderer = nullptr;
  const Prefab* hitfx = nullptr;
  int size = 3;

  static constexpr float kReach = 3.0f;
  static constexpr float kHitFxSeconds = 3.0f;

  void Init(SkillMsg2* record) override;
  void UpdateSize(int index, int count, float range) override;

  void Update() override;
  void OnTriggerEnter(Collider* other) override;
  void OnTriggerExit(Collider* other) override;

 private:
  void Strike(int count);

  // Line points 2.. that show a struck monster.
  int struck_ = 0;
};

}  // namespace swarm
