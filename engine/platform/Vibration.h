#pragma once

#include <cstdint>

#include "engine/core/Event.h"

namespace swarm {

// The device's vibration motor.
class Vibration {
 public:
  virtual ~Vibration() = default;
  // One vibration of `milliseconds` (a 64-bit count, as the native call takes it). Zero or
  // negative durations are refused (the host would throw) and only logged as a warning.
  virtual void Vibrate(std::int64_t milliseconds) = 0;

  // Each accepted vibration, so a front end can show or play something for it.
  Event<std::int64_t> OnVibrate;
};

}  // namespace swarm
