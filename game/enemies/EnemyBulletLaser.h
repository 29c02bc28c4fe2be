#pragma once

#include "engine/routine/Routine.h"
#include "game/enemies/EnemyBullet.h"

namespace swarm {

class BoxCollider;
class ParticleSystem;

// One laser beam. Fire plays the charge effect; waitTime later the beam plays for lifeTime
// seconds of game time with its hit box switched on and off on alternate frames (each switch-on
// is a fresh touch); then both effects stop and the object goes 2 s later. The first touch of
// an object whose name contains "Player" hurts the hero once and removes the laser at once.
class EnemyBulletLaser : public EnemyBullet {
 public:
  using EnemyBullet::Fire;

  ParticleSystem* firePoint = nullptr;
  ParticleSystem* laser = nullptr;
  BoxCollider* boxCollider = nullptr;
  float lifeTime = 1.5f;

  void Awake() override;
  void OnTriggerEnter(Collider* other) override;

  void Fire(int dam, float waitTime) override;
  void Stop() override;

 private:
  Routine Beam(float waitTime);
  void SetBox(bool on);

  int damage_ = 0;
  bool hit_ = false;
};

}  // namespace swarm
