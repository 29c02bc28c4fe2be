#pragma once

#include "engine/routine/Routine.h"
#include "game/skills/Bulltes.h"

namespace swarm {

// The thunder ring: a ring on the hero that grows from minSize to maxSize (AttackRange[level])
// across the ground in kGrowSeconds and shrinks back in as long, following the hero, and is then
// destroyed. Every monster it reaches takes AttackPercent (HurtPercent[level]) × the hero's
// attack, truncated, with a critical roll; monsters reached while it grows are knocked back,
// those that walk in while it shrinks are not. Any collider whose object carries an Enemy counts.
// Init replaces the projectile start (no motion, no base lifetime) and starts the ring.
class ThunderRing : public Bulltes {
 public:
  float AttackPercent = 1.0f;
  float maxSize = 1.0f;
  float minSize = 0.5f;
  const Prefab* hitfx = nullptr;
  bool hitBackEnemy = true;

  static constexpr float kGrowSeconds = 1.0f;
  static constexpr float kHitFxSeconds = 3.0f;

  void Init(SkillMsg2* record) override;
  void UpdateSize(int index, int count, float range) override;

  void OnTriggerEnter(Collider* other) override;

 private:
  Routine Ring();
  // Places the ring on the hero at scale (size, 1, size).
  void Place(float size);

  Coroutine ring_;
};

}  // namespace swarm
