#pragma once

#include "engine/routine/Routine.h"
#include "game/skills/Bulltes.h"

namespace swarm {

class AudioClip;
class SphereCollider;

// The thunder aura: a kept-alive projectile (its record's existType must be `always`, which the
// template loader checks) that follows the hero and pulses. Its trigger is off for
// coolingTimer − kOnSeconds and on for kOnSeconds, over and over, so every monster inside enters
// it again at every pulse and takes AddAttack × the hero's attack (truncated, never critical),
// with the hit effect `fx2` from the pool and the sound `clip`. A dead hero's aura strikes
// nothing. Init and UpdateSize change nothing (the record only names the skill for the kills);
// the aura lives until its releaser stops or goes.
class ThunderCompose : public Bulltes {
 public:
  const Prefab* fx2 = nullptr;
  AudioClip* clip = nullptr;
  float AddAttack = 2.0f;
  float coolingTimer = 0.3f;
  SphereCollider* sphereCollider = nullptr;
  // Carried, not read.
  bool canAttack = true;

  static constexpr float kOnSeconds = 0.1f;

  void Init(SkillMsg2* record) override;
  void UpdateSize(int index, int count, float range) override;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider* other) override;

 private:
  Routine Pulse();
};

}  // namespace swarm
