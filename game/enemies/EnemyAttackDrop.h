#pragma once

#include "engine/math/Vector3.h"
#include "game/enemies/EnemyAttack.h"

namespace swarm {

struct Prefab;

// A bomb ring: Fire drops one bomb (an EnemyBulletDrop) on the hero, or 5 units ahead of the
// weapon without a hero, and, with bulletSize >= 2, bulletSize - 1 more on a ring of radius
// bulletDistance around it, 360 / (bulletSize - 1) degrees apart and turned by -minusAngle from
// the world's forward axis. Every bomb falls after the weapon's own waitTimer (not the delay
// passed to Fire). Bombs already dropped live on when the weapon stops.
class EnemyAttackDrop : public EnemyAttack {
 public:
  const Prefab* bullet = nullptr;
  int bulletSize = 1;
  float bulletDistance = 3.0f;
  float waitTimer = 1.0f;
  float minusAngle = 0.0f;
  int attack = 0;
  Vector3 target;

  void Fire(int dam, float waitTime) override;

 private:
  void Drop(const Vector3& position);
};

}  // namespace swarm
