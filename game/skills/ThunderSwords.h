#pragma once

#include "game/skills/Bulltes.h"

namespace swarm {

class AudioClip;

// A sword circling the hero and striking the enemies it touches.
//
// Every frame, after the updates, it heads for its place on the circle (radius `radius` around
// the hero, 1 unit up, angle `progress` = seconds since start × rotatrSpeed + defProg), closing
// the fraction min(1, frame time × movespeed) of the way, with its right axis pointing away from
// the hero. A touched enemy takes AddAttack × the hero's attack (no critical); the sword then
// rests coolingTimer seconds before the next strike. A dead hero strikes nothing.
class ThunderSwords : public Bulltes {
 public:
  int rindex = 0;
  int maxSize = 1;
  float defProg = 0.0f;
  float progress = 0.0f;
  float radius = 2.0f;
  float rotatrSpeed = 2.0f;
  float coolingTimer = 0.3f;
  bool canAttack = true;
  float AddAttack = 2.0f;
  const Prefab* fx2 = nullptr;  // hit effect, from the pool for 3 s
  AudioClip* clip = nullptr;

  // Place `index` of `max` on a circle of radius `range`.
  void Init(int index, int max, float range);
  // The circle now holds `size` swords of radius `range`.
  void UpdateSize(int size, float range);
  // The projectile start and resize of the family do nothing for these swords.
  void Init(SkillMsg2* record) override;
  void UpdateSize(int index, int count, float range) override;

  void Start() override;
  void LateUpdate() override;
  void OnTriggerEnter(Collider* other) override;

 private:
  float startTime_ = 0.0f;
};

}  // namespace swarm
