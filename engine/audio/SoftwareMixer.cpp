/*
 * Mixes the playing voices into interleaved stereo floats. Start copies a voice and its samples
 * into a table of at most 64, Update and Stop edit that entry by id, and Mix adds each audible
 * entry into the output buffer. The table and the master volume are shared between the caller's
 * thread and the one running Mix, so both are touched under the mutex. Positions count source
 * frames, not seconds or output frames.
 */
#include "engine/audio/SoftwareMixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/SoundSynth.h"

namespace swarm {
namespace {
constexpr std::size_t kMaxVoices = 64;
constexpr int kSynthRate = 44100;
}  // namespace

SoftwareMixer::SoftwareMixer() {
  // Start makes room before it appends, so the table stays within this capacity and push_back does
  // not reallocate while Mix waits for the lock.
  voices_.reserve(kMaxVoices);
}

SoftwareMixer::~SoftwareMixer() = default;

// Runs before Start takes the lock, so making a sound does not hold up Mix. The cache itself is
// therefore unguarded and belongs to the thread that calls Start. The length given at a clip's
// first use fixes the cached sound. A voice with neither samples nor a clip gives null, and Start
// drops it.
AudioClip::SampleData SoftwareMixer::SamplesFor(const AudioVoice& v, int& channels,
                                                int& frequency) {
  if (v.samples) {
    channels = v.channels;
    frequency = v.frequency;
    return v.samples;
  }
  channels = 1;
  frequency = kSynthRate;
  if (!v.clip) return nullptr;
  auto it = synth_.find(v.clip);
  if (it != synth_.end()) return it->second;
  auto made = SoundSynth::Make(v.clip->name(), v.length, kSynthRate);
  synth_.emplace(v.clip, made);
  return made;
}

void SoftwareMixer::Apply(Voice& d, const AudioVoice& s, bool seek) {
  d.volume = s.volume;
  d.pitch = s.pitch;
  d.loop = s.loop;
  d.paused = s.paused;
  if (seek) {
    d.position = static_cast<double>(s.position) * d.frequency;
    d.done = false;
  }
}

void SoftwareMixer::Start(const AudioVoice& v) {
  int channels = 1, frequency = kSynthRate;
  AudioClip::SampleData samples = SamplesFor(v, channels, frequency);
  if (!samples || samples->empty()) return;
  std::lock_guard<std::mutex> lock(mutex_);
  if (voices_.size() >= kMaxVoices) {
    // The oldest voice gives way: a swarm game's newest hit matters more.
    voices_.erase(voices_.begin());
  }
  Voice nv;
  nv.id = v.id;
  nv.samples = std::move(samples);
  nv.channels = channels;
  nv.frequency = frequency;
  Apply(nv, v, true);
  voices_.push_back(std::move(nv));
}

void SoftwareMixer::Update(const AudioVoice& v) {
  std::lock_guard<std::mutex> lock(mutex_);
  for (Voice& d : voices_)
    if (d.id == v.id) {
      // The engine reports a seek as a position away from where this copy is.
      const double enginePos = static_cast<double>(v.position) * d.frequency;
      // Smaller differences are left alone, because Mix advances in whole blocks and snapping to
      // the engine's position each time would be audible. At 44100 Hz the limit is 11025 frames.
      const bool seek = std::fabs(enginePos - d.position) > 0.25 * d.frequency;
      Apply(d, v, seek);
      return;
    }
}

void SoftwareMixer::Stop(std::uint32_t id) {
  AudioClip::SampleData release;  // freed after the lock, never on the audio thread
  {
    std::lock_guard<std::mutex> lock(mutex_);
    for (std::size_t i = 0; i < voices_.size(); ++i)
      if (voices_[i].id == id) {
        release = std::move(voices_[i].samples);
        voices_.erase(voices_.begin() + static_cast<std::ptrdiff_t>(i));
        break;
      }
  }
}

void SoftwareMixer::SetMasterVolume(float volume) {
  std::lock_guard<std::mutex> lock(mutex_);
  master_ = std::clamp(volume, 0.0f, 1.0f);
}

int SoftwareMixer::voiceCount() {
  std::lock_guard<std::mutex> lock(mutex_);
  return static_cast<int>(voices_.size());
}

void SoftwareMixer::Mix(float* out, int frames) {
  // Voices are added on top of each other, so the buffer must begin at zero; with no voices this
  // is the silence.
  std::memset(out, 0, static_cast<std::size_t>(frames) * 2 * sizeof(float));
  std::lock_guard<std::mutex> lock(mutex_);
  for (Voice& v : voices_) {
    // A skipped voice keeps its position, until an Update more than a quarter second away moves
    // it.
    if (v.paused || v.done || v.volume <= 0.0f) continue;
    const std::vector<float>& data = *v.samples;
    const int ch = v.channels == 2 ? 2 : 1;
    const long long length = static_cast<long long>(data.size()) / ch;
    // Interpolation needs two neighbouring frames, and length - 1 is the divisor of the wrap
    // below.
    if (length < 2) continue;
    // A 22050 Hz clip on a 48000 Hz output at pitch 1 moves about 0.459 source frames per output
    // frame.
    const double step = static_cast<double>(v.frequency) / rate_ * v.pitch;
    const float gain = v.volume * master_;
    for (int f = 0; f < frames; ++f) {
      // Stopping short of the last frame keeps i0 + 1 inside the data.
      if (v.position < 0.0 || v.position >= static_cast<double>(length - 1)) {
        if (!v.loop) {
          v.done = true;
          break;
        }
        // The remainder carries over, so the loop keeps its timing: with 100 frames, position 99.5
        // becomes 0.5. A position below zero comes round from the end, -0.25 becoming 98.75.
        v.position = std::fmod(v.position, static_cast<double>(length - 1));
        if (v.position < 0.0) v.position += static_cast<double>(length - 1);
      }
      const long long i0 = static_cast<long long>(v.position);
      const float t = static_cast<float>(v.position - static_cast<double>(i0));
      float l, r;
      if (ch == 1) {
        l = r = data[i0] + (data[i0 + 1] - data[i0]) * t;
      } else {
        l = data[i0 * 2] + (data[i0 * 2 + 2] - data[i0 * 2]) * t;
        r = data[i0 * 2 + 1] + (data[i0 * 2 + 3] - data[i0 * 2 + 1]) * t;
      }
      out[f * 2] += l * gain;
      out[f * 2 + 1] += r * gain;
      v.position += step;
    }
  }
  // A soft knee above 0.7 instead of hard clipping when many voices pile up: the slope is 1 at
  // the knee and the level approaches 1 without reaching it.
  for (int i = 0; i < frames * 2; ++i) {
    const float a = std::fabs(out[i]);
    if (a <= 0.7f) continue;
    const float over = a - 0.7f;
    // A level of 1.0 is 0.3 over the knee and comes out as 0.7 + 0.3 / 2 = 0.85; 1.3 comes out as
    // 0.9.
    const float y = 0.7f + over / (1.0f + over / 0.3f);
    out[i] = out[i] < 0.0f ? -y : y;
  }
}

}  // namespace swarm
