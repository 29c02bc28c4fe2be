#pragma once

#include "game/enemies/EnemyAttack.h"

namespace swarm {

struct Prefab;

// A laser star: Fire sets bulletSize lasers (EnemyBulletLaser) around the weapon, laser i at
// bulletDistance along the weapon's forward turned by a = 360 / bulletSize × i - minusAngle
// degrees about the vertical, addHeight above the weapon, turned by a on top of the weapon's
// rotation. Each fires after the weapon's own waitTimer (not the delay passed to Fire). Lasers
// already set live on when the weapon stops.
class EnemyAttackLaser : public EnemyAttack {
 public:
  const Prefab* bullet = nullptr;
  int bulletSize = 4;
  float bulletDistance = 1.0f;
  float waitTimer = 1.0f;
  float minusAngle = 0.0f;
  float addHeight = 1.0f;
  int attack = 0;

  void Fire(int dam, float waitTime) override;
};

}  // namespace swarm
