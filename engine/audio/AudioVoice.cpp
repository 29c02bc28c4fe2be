/*
 * Moves a voice along its clip by one time step and reports whether it still runs.
 */
#include "engine/audio/AudioVoice.h"

#include <cmath>

namespace swarm {

bool AudioVoice::Advance(float seconds) {
  if (paused) return true;
  position += seconds * pitch;
  if (loop) {
    if (length > 0.0f) {
      position = std::fmod(position, length);
      // fmod keeps the sign: at length 2, position -0.5 stays -0.5 and becomes 1.5 here.
      if (position < 0.0f) position += length;
    } else {
      position = 0.0f;
    }
    return true;
  }
  if (pitch >= 0.0f && position >= length) {
    position = length;
    return false;
  }
  if (pitch < 0.0f && position <= 0.0f) {
    position = 0.0f;
    return false;
  }
  return true;
}

}  // namespace swarm
