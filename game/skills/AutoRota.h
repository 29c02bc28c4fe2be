#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace swarm {

// Spins its object after the other updates: `speed` degrees are added to the local Euler
// angles every frame (per frame, not per second). With `byScal` it holds still while the game
// is slowed or paused (time scale below 1).
class AutoRota : public Component {
 public:
  Vector3 speed;
  bool byScal = false;

  void LateUpdate() override;
};

}  // namespace swarm
