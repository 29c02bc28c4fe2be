#pragma once

#include "engine/core/Component.h"

namespace swarm {

// The weapon of a boss or elite: a child object of the monster carrying one subclass. The
// monster calls Fire when it attacks (its attack value, and a delay of 0.25 s for melee weapons,
// 2 s for the others) and Stop when it dies. Both do nothing here.
class EnemyAttack : public Component {
 public:
  virtual void Fire(int dam, float waitTime);
  virtual void Stop();
};

}  // namespace swarm
