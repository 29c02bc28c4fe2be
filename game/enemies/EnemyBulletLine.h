#pragma once

#include "game/enemies/EnemyBullet.h"

namespace swarm {

// A straight shot. Until fired it hovers where it was made (speed 0). Fire(damage) sets it off
// along its own forward axis at moveSpeed and removes it lifeTime seconds later; touching a
// collider tagged "Player" hurts the hero by the stored damage and removes the shot.
class EnemyBulletLine : public EnemyBullet {
 public:
  using EnemyBullet::Fire;

  float moveSpeed = 5.0f;
  float lifeTime = 5.0f;
  float speed = 0.0f;
  int damage = 0;

  void Update() override;
  void OnTriggerEnter(Collider* other) override;

  void Fire(int dam) override;
  void Stop() override;

 private:
  bool spent_ = false;
};

}  // namespace swarm
