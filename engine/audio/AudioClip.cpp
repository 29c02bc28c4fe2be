/*
 * Builds a clip from either a stated length or sample data, and derives the frame count, plus the
 * length when data is given. Both constructors run Check before calculating with channels or
 * frequency; bad input throws, so no half-built clip exists.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace swarm {

AudioClip::AudioClip(std::string name, float lengthSeconds, int channels, int frequency)
    : name_(std::move(name)), length_(lengthSeconds), channels_(channels), frequency_(frequency) {
  Check();
  // Counts frames, whatever the channels: 0.5 s at 44100 Hz is 22050. In float, counts above
  // 16,777,216 could lose exactness.
  samples_ = static_cast<int>(std::lround(static_cast<double>(length_) * frequency_));
}

AudioClip::AudioClip(std::string name, SampleData samples, int channels, int frequency)
    : name_(std::move(name)),
      channels_(channels),
      frequency_(frequency),
      data_(std::move(samples)) {
  Check();
  const std::size_t count = data_ ? data_->size() : 0;
  // Check has ruled out zero channels here. Null data counts as 0 samples and gives length 0.
  if (count % static_cast<std::size_t>(channels_) != 0)
    throw std::invalid_argument("audio clip '" + name_ + "': " + std::to_string(count) +
                                " samples do not make whole frames of " +
                                std::to_string(channels_) + " channels");
  samples_ = static_cast<int>(count / static_cast<std::size_t>(channels_));
  // For example, 88200 stereo samples make 44100 frames, or 1 s at 44100 Hz.
  length_ = static_cast<float>(static_cast<double>(samples_) / frequency_);
}

void AudioClip::Check() const {
  // NaN would pass the negative test alone, hence isfinite.
  if (!std::isfinite(length_) || length_ < 0.0f)
    throw std::invalid_argument("audio clip '" + name_ + "': length " + std::to_string(length_) +
                                " is not a valid number of seconds");
  if (channels_ != 1 && channels_ != 2)
    throw std::invalid_argument("audio clip '" + name_ + "': " + std::to_string(channels_) +
                                " channels (1 or 2 are supported)");
  if (frequency_ <= 0)
    throw std::invalid_argument("audio clip '" + name_ + "': frequency " +
                                std::to_string(frequency_) + " Hz is not positive");
}

}  // namespace swarm
