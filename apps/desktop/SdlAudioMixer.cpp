/*
 * Feeds the mixer's sound to an SDL audio device. Open starts the device, after which SDL calls
 * Callback on its own thread whenever it needs samples, and Callback passes the buffer to Mix.
 */
#include "apps/desktop/SdlAudioMixer.h"

#include <SDL.h>

namespace swarm {

SdlAudioMixer::~SdlAudioMixer() {
  Close();
}

bool SdlAudioMixer::Open(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = std::string("no audio: ") + SDL_GetError();
    return false;
  }
  SDL_AudioSpec want{};
  want.freq = 48000;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 512;
  want.callback = &SdlAudioMixer::Callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  // Only the frequency may differ from the request, so Callback can count on stereo floats; the
  // real rate is set before playback is unpaused.
  const SDL_AudioDeviceID id =
      SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (id == 0) {
    error = std::string("no audio device: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  device_ = id;
  rate(have.freq);
  SDL_PauseAudioDevice(id, 0);
  return true;
}

void SdlAudioMixer::Close() {
  // This guard keeps the subsystem's quit paired with a successful Open.
  if (!device_) return;
  SDL_CloseAudioDevice(device_);
  device_ = 0;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioMixer::Suspend(bool suspended) {
  if (device_) SDL_PauseAudioDevice(device_, suspended ? 1 : 0);
}

void SdlAudioMixer::Callback(void* self, std::uint8_t* stream, int bytes) {
  // A stereo frame takes 8 bytes, so 4096 bytes are 512 frames.
  static_cast<SdlAudioMixer*>(self)->Mix(reinterpret_cast<float*>(stream),
                                         bytes / static_cast<int>(2 * sizeof(float)));
}

}  // namespace swarm
