#pragma once

#include "engine/core/Component.h"

namespace swarm {

// Pulses its object's scale after the other updates, in real time, so it keeps pulsing while
// the game is paused: local scale := (1 + q) on every axis, q := (Time::unscaledTime() × speed)
// bounced between 0 and addRange. An addRange of 0 or less holds the scale at 1.
class AutoScal : public Component {
 public:
  float speed = 0.0f;
  float addRange = 0.0f;

  void LateUpdate() override;
};

}  // namespace swarm
