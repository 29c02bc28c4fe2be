#include "engine/audio/HeadlessAudio.h"

#include "engine/time/Time.h"

namespace swarm {

void HeadlessAudio::Start(const AudioVoice& voice) {
  voices_.push_back(voice);
  startFrames_.push_back(Time::frameCount());
  ++starts_;
}

void HeadlessAudio::Update(const AudioVoice& voice) {
  for (auto& v : voices_)
    if (v.id == voice.id) {
      v = voice;
      return;
    }
}

void HeadlessAudio::Stop(std::uint32_t voiceId) {
  for (std::size_t i = 0; i < voices_.size(); ++i)
    if (voices_[i].id == voiceId) {
      voices_.erase(voices_.begin() + static_cast<std::ptrdiff_t>(i));
      startFrames_.erase(startFrames_.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
}

void HeadlessAudio::EndFrame(float realSeconds) {
  // As the engine's clock does, a voice starts moving in the frame after the one that started
  // it, so the copies keep the engine's positions; the engine sends Stop when one runs out.
  const long long frame = Time::frameCount();
  for (std::size_t i = 0; i < voices_.size(); ++i)
    if (startFrames_[i] != frame) voices_[i].Advance(realSeconds);
}

const AudioVoice* HeadlessAudio::Find(std::uint32_t voiceId) const {
  for (const auto& v : voices_)
    if (v.id == voiceId) return &v;
  return nullptr;
}

void HeadlessAudio::Clear() {
  voices_.clear();
  startFrames_.clear();
  starts_ = 0;
}

}  // namespace swarm
