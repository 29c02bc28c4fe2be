#pragma once

#include <memory>
#include <string>
#include <vector>

namespace swarm {

// A sound asset: its length and format, and optionally its samples for a front end that plays
// them. Clips are registered by resource path at start-up
// (Resources::Add<AudioClip>("Sound/hit", clip)) and must outlive the sources playing them.
class AudioClip {
 public:
  using SampleData = std::shared_ptr<const std::vector<float>>;

  // A clip known by its length only (headless runs, tests). Throws std::invalid_argument
  // naming the clip when the length is negative or not finite, the channel count is not 1 or
  // 2, or the frequency is not positive.
  AudioClip(std::string name, float lengthSeconds, int channels = 1, int frequency = 44100);
  // A clip with interleaved PCM samples in [-1, 1] (left, right, left, ... for stereo); its
  // length follows from the data. Throws as above, and when the data does not hold whole frames.
  AudioClip(std::string name, SampleData samples, int channels, int frequency);

  const std::string& name() const { return name_; }
  float length() const { return length_; }
  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  // Sample frames per channel.
  int samples() const { return samples_; }
  // Null for a clip without data.
  const SampleData& sampleData() const { return data_; }

 private:
  void Check() const;

  std::string name_;
  float length_ = 0.0f;
  int channels_ = 1;
  int frequency_ = 44100;
  int samples_ = 0;
  SampleData data_;
};

}  // namespace swarm
