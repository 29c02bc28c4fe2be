#pragma once

#include "engine/core/Component.h"

namespace swarm {

// Base of the bullets the enemy weapons create: bombs, lasers and straight shots. Bullets are
// independent objects (never pooled) with their own timers; a weapon's Stop leaves them be.
// Each subclass implements the Fire form its weapon uses; the others, and Stop, do nothing here.
class EnemyBullet : public Component {
 public:
  virtual void Fire(int dam);
  virtual void Fire(int dam, float waitTime);
  virtual void Fire(int damage, float speed, float waiTime);
  virtual void Stop();
};

}  // namespace swarm
