/*
 * Chooses the mixer that receives the engine's sound, with a headless one built on first need as
 * the fallback.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/HeadlessAudio.h"

namespace swarm {
namespace {
HeadlessAudio& headless() {
  static HeadlessAudio h;
  return h;
}
AudioMixer* gInstalled = nullptr;
}  // namespace

AudioMixer& AudioMixer::current() {
  return gInstalled ? *gInstalled : headless();
}

void AudioMixer::Install(AudioMixer* mixer) {
  gInstalled = mixer;
  // The incoming mixer has not heard earlier volume changes, so it is told now.
  current().SetMasterVolume(AudioListener::volume());
}

}  // namespace swarm
