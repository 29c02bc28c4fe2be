#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"

namespace swarm {

class Transform;

// One flying coin of the settlement: it drops to the effect's height (each frame blending from
// where it is by t, t growing by 6 per second), rests 0.1 s, then flies straight to `target`
// (t growing by speed × 3 per second), plays the coin sound and is destroyed.
class CoinAnim : public Component {
 public:
  Handle<Transform> target;
  float speed = 6.0f;

  // Starts the coin towards `to`, dropping first to height `y`.
  void Shot(Transform* to, float y);

 private:
  Routine Fly(float y);
};

}  // namespace swarm
