#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioMixer.h"

namespace swarm {

// The mixing half of a front end's sound: a small float mixer, interleaved stereo at the
// output rate, which a device pulls from (SDL's audio thread on the desktop, the page's audio
// callback in the browser). The main thread's Start/Update/Stop edit the voice table under a
// mutex; Mix renders the table's copies, resampling each clip linearly and advancing it by its
// pitch. Clips without samples get a procedural sound made from their name (SoundSynth), cached
// per clip. Without a device nothing pulls and nothing is heard: the engine keeps playback time
// itself.
class SoftwareMixer : public AudioMixer {
 public:
  SoftwareMixer();
  ~SoftwareMixer() override;
  SoftwareMixer(const SoftwareMixer&) = delete;
  SoftwareMixer& operator=(const SoftwareMixer&) = delete;

  void Start(const AudioVoice& voice) override;
  void Update(const AudioVoice& voice) override;
  void Stop(std::uint32_t voiceId) override;
  void SetMasterVolume(float volume) override;

  // Renders `frames` interleaved stereo frames (what the device asks for; callable directly).
  void Mix(float* out, int frames);
  int voiceCount();
  // Frames per second of the output: 48000 until a device says what it runs at.
  int rate() const { return rate_; }

 protected:
  void rate(int framesPerSecond) { rate_ = framesPerSecond > 0 ? framesPerSecond : 48000; }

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
  AudioClip::SampleData SamplesFor(const AudioVoice& voice, int& channels, int& frequency);
  void Apply(Voice& dst, const AudioVoice& src, bool seek);

  std::mutex mutex_;
  std::vector<Voice> voices_;
  float master_ = 1.0f;
  int rate_ = 48000;
  // Synthesised stand-ins by clip, made on the main thread.
  std::unordered_map<const AudioClip*, AudioClip::SampleData> synth_;
};

}  // namespace swarm
