#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioMixer.h"

namespace swarm {

// The engine's mixer on an SDL audio device: a small float mixer, stereo at the device rate.
// The main thread's Start/Update/Stop edit the voice table under a mutex; the audio thread
// mixes its copies, resampling each clip linearly and advancing it by its pitch. Clips without
// samples get a procedural sound made from their name (SoundSynth), cached per clip. Without a
// device nothing is heard and the game runs on: the engine keeps playback time itself.
class SdlAudioMixer final : public AudioMixer {
 public:
  SdlAudioMixer();
  ~SdlAudioMixer() override;
  SdlAudioMixer(const SdlAudioMixer&) = delete;
  SdlAudioMixer& operator=(const SdlAudioMixer&) = delete;

  // Opens the default device; false with the reason in `error` when there is none.
  bool Open(std::string& error);
  void Close();
  bool deviceOpen() const { return device_ != 0; }
  // Holds the device while the application is in the background (nothing plays, nothing
  // advances), and lets it go on after.
  void Suspend(bool suspended);
  int rate() const { return rate_; }

  void Start(const AudioVoice& voice) override;
  void Update(const AudioVoice& voice) override;
  void Stop(std::uint32_t voiceId) override;
  void SetMasterVolume(float volume) override;

  // Renders `frames` interleaved stereo frames (the device callback; callable directly).
  void Mix(float* out, int frames);
  int voiceCount();

 private:
  struct Voice {
    std::uint32_t id = 0;
    AudioClip::SampleData samples;
    int channels = 1;
    int frequency = 44100;
    double position = 0.0;  // in source frames
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool paused = false;
    bool done = false;  // ran off its end in the mixer; the engine's Stop removes it
  };
  static void Callback(void* self, std::uint8_t* stream, int bytes);
  AudioClip::SampleData SamplesFor(const AudioVoice& voice, int& channels, int& frequency);
  void Apply(Voice& dst, const AudioVoice& src, bool seek);

  std::mutex mutex_;
  std::vector<Voice> voices_;
  float master_ = 1.0f;
  std::uint32_t device_ = 0;
  int rate_ = 48000;
  // Synthesised stand-ins by clip, made on the main thread.
  std::unordered_map<const AudioClip*, AudioClip::SampleData> synth_;
};

}  // namespace swarm
