#pragma once

#include "engine/core/Component.h"

namespace swarm {

// A few cool sparkles round the hero each time a drop reaches it: the pick-up reads as its own
// event, unlike the warm sparks of a hit. It sits on a drop's template; when the drop is put
// back in the pool at the hero (it arrived), it emits `count` particles from the hero's
// "pickup" effect. A drop pooled anywhere else (a run's reset) shows nothing.
class PickUpSparkle : public MonoBehaviour {
 public:
  int count = 3;

  void OnDisable() override;

  // How close to the hero's pick-up point a drop counts as arrived.
  static constexpr float kArrived = 1.0f;
};

}  // namespace swarm
