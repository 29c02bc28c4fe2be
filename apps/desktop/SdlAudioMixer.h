#pragma once

#include <cstdint>
#include <string>

#include "engine/audio/SoftwareMixer.h"

namespace swarm {

// The engine's mixer on an SDL audio device: SDL's audio thread pulls stereo floats at the
// device rate from the shared software mixer.
class SdlAudioMixer final : public SoftwareMixer {
 public:
  SdlAudioMixer() = default;
  ~SdlAudioMixer() override;

  // Opens the default device; false with the reason in `error` when there is none.
  bool Open(std::string& error);
  void Close();
  bool deviceOpen() const { return device_ != 0; }
  // Holds the device while the application is in the background (nothing plays, nothing
  // advances), and lets it go on after.
  void Suspend(bool suspended);

 private:
  static void Callback(void* self, std::uint8_t* stream, int bytes);

  std::uint32_t device_ = 0;
};

}  // namespace swarm
