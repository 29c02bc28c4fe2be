#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/AudioMixer.h"

namespace swarm {

// The mixer of runs without a sound device (tests, the simulation, a front end whose device
// failed): it plays the voices silently, keeping each one's state and advancing it by the real
// frame time, so tools and tests can see what would be sounding.
class HeadlessAudio final : public AudioMixer {
 public:
  void Start(const AudioVoice& voice) override;
  void Update(const AudioVoice& voice) override;
  void Stop(std::uint32_t voiceId) override;
  void SetMasterVolume(float volume) override { masterVolume_ = volume; }
  void EndFrame(float realSeconds) override;

  // The voices sounding now, in the order they started.
  const std::vector<AudioVoice>& voices() const { return voices_; }
  // The voice with this id, or null once it stopped.
  const AudioVoice* Find(std::uint32_t voiceId) const;
  float masterVolume() const { return masterVolume_; }
  // Voices started since this mixer was made (or Clear).
  int startCount() const { return starts_; }
  void Clear();

 private:
  std::vector<AudioVoice> voices_;
  std::vector<long long> startFrames_;  // frame each voice started in, aligned with voices_
  float masterVolume_ = 1.0f;
  int starts_ = 0;
};

}  // namespace swarm
