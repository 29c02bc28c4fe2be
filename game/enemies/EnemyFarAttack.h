#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "game/enemies/EnemyAttack.h"

namespace swarm {

class AudioClip;
class GameObject;
class ParticleSystem;

// An artillery piece: one shell per weapon object. Fire marks the hero's position on the
// ground, and waitTime later the shell flies from the muzzle to the mark (t grows by flySpeed ×
// frame time); on impact it explodes and hurts the hero within HitRange of the mark, and the
// weapon object is destroyed 2 s later. Stop ends the shot and destroys the weapon at once.
// Once the weapon has set its own destruction, later Fire and Stop calls change nothing.
class EnemyFarAttack : public EnemyAttack {
 public:
  ParticleSystem* fire = nullptr;    // muzzle flash
  ParticleSystem* bullet = nullptr;  // the travelling shell
  ParticleSystem* Boom = nullptr;    // the explosion
  Handle<GameObject> range;          // the mark on the ground
  float HitRange = 2.5f;
  float flySpeed = 1.0f;
  AudioClip* clip_fire = nullptr;
  AudioClip* clip_boom = nullptr;
  Vector3 target;
  float damage = 0.0f;

  void Awake() override;

  void Fire(int dam, float waitTime) override;
  void Stop() override;

  // True once this weapon has destroyed itself (after its shot, or by Stop).
  bool spent() const { return spent_; }

 private:
  Routine Shot(float waitTime);
  void ShowRange(bool show);
  void PlaceAtTarget();

  bool spent_ = false;
  bool firing_ = false;
};

}  // namespace swarm
