/*
 * Keeps the process-wide volume and pause flag: a new volume is pushed to the current mixer, while
 * pause is only stored for AudioSystem to read.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"

namespace swarm {
namespace {
float gVolume = 1.0f;
bool gPause = false;
}  // namespace

float AudioListener::volume() {
  return gVolume;
}

void AudioListener::volume(float value) {
  // NaN and infinities become silence, because clamp alone would let NaN through.
  gVolume = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
  AudioMixer::current().SetMasterVolume(gVolume);
}

bool AudioListener::pause() {
  return gPause;
}

void AudioListener::pause(bool value) {
  gPause = value;
}

}  // namespace swarm
