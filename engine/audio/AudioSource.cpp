/*
 * Holds the settings of one source and turns its playback calls into voices on the scene's
 * AudioSystem. The system is looked up on the first Play or PlayOneShot; until then the setters
 * only store values, and afterwards they push them on through Refresh. The id of the main clip's
 * voice is kept, while one-shots are known only by their owner, so stopping or pausing the whole
 * source goes through calls that take the source itself.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/Scene.h"

namespace swarm {
namespace {
float Finite(float value, float fallback) {
  return std::isfinite(value) ? value : fallback;
}
}  // namespace

AudioSource::~AudioSource() {
  // Systems outlive the objects of their scene, so the cached one is still there.
  if (system_) system_->StopAll(this);
}

AudioSystem* AudioSource::System() const {
  if (!system_) system_ = &gameObject()->scene()->System<AudioSystem>();
  return system_;
}

void AudioSource::Refresh() {
  if (system_) system_->Refresh(this);
}

void AudioSource::clip(AudioClip* value) {
  if (value == clip_) return;
  // Only the main voice ends here; one-shots play on.
  if (system_ && voice_) system_->Stop(voice_);
  voice_ = 0;
  paused_ = false;
  clip_ = value;
}

void AudioSource::volume(float value) {
  volume_ = std::clamp(Finite(value, 0.0f), 0.0f, 1.0f);
  Refresh();
}

void AudioSource::pitch(float value) {
  pitch_ = std::clamp(Finite(value, 1.0f), -3.0f, 3.0f);
  Refresh();
}

void AudioSource::loop(bool value) {
  loop_ = value;
  Refresh();
}

void AudioSource::mute(bool value) {
  mute_ = value;
  Refresh();
}

void AudioSource::ignoreListenerPause(bool value) {
  ignoreListenerPause_ = value;
  Refresh();
}

void AudioSource::spatialBlend(float value) {
  spatialBlend_ = std::clamp(Finite(value, 0.0f), 0.0f, 1.0f);
}

bool AudioSource::isPlaying() const {
  return system_ && system_->AnyPlaying(this);
}

float AudioSource::time() const {
  // Find returns null once the voice has ended, so a stale id falls through to startTime_, which
  // Play left at 0.
  if (system_ && voice_)
    if (const AudioVoice* v = system_->Find(voice_)) return v->position;
  return startTime_;
}

void AudioSource::time(float seconds) {
  seconds = std::max(0.0f, Finite(seconds, 0.0f));
  const AudioVoice* v = system_ && voice_ ? system_->Find(voice_) : nullptr;
  if (v)
    system_->Seek(voice_, seconds);
  else
    startTime_ = clip_ ? std::min(seconds, clip_->length()) : seconds;
}

void AudioSource::Play() {
  if (!isActiveAndEnabled()) {
    Debug::LogWarning("AudioSource on '" + name() +
                      "': cannot play while the source is disabled or its object inactive");
    return;
  }
  if (!clip_) {
    Debug::LogWarning("AudioSource on '" + name() + "': Play with no clip");
    return;
  }
  AudioSystem* s = System();
  if (voice_) s->Stop(voice_);
  float start = std::min(startTime_, clip_->length());
  // Backwards playback from the very start would end at once; it begins at the clip's end.
  if (pitch_ < 0.0f && start <= 0.0f) start = clip_->length();
  // The stored start serves one Play only; the next one begins at 0 unless `time` is set again.
  startTime_ = 0.0f;
  // One-shots held by an earlier Pause resume here too, because the pause covers the whole source.
  // The new voice starts unpaused by itself.
  if (paused_) s->SetPaused(this, false);
  paused_ = false;
  voice_ = s->Play(this, *clip_, start, 1.0f, false);
}

void AudioSource::Stop() {
  if (system_) system_->StopAll(this);
  voice_ = 0;
  paused_ = false;
  startTime_ = 0.0f;
}

void AudioSource::Pause() {
  // Without a system nothing has played yet, so there is nothing to hold and the flag stays clear.
  if (paused_ || !system_) return;
  paused_ = true;
  system_->SetPaused(this, true);
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  if (system_) system_->SetPaused(this, false);
}

void AudioSource::PlayOneShot(AudioClip* oneShot, float volumeScale) {
  if (!oneShot) {
    Debug::LogWarning("AudioSource on '" + name() + "': PlayOneShot with no clip");
    return;
  }
  if (!isActiveAndEnabled()) {
    Debug::LogWarning("AudioSource on '" + name() +
                      "': cannot play while the source is disabled or its object inactive");
    return;
  }
  // A paused source still takes one-shots: they sound while the main clip stays paused.
  const float scale = std::max(0.0f, Finite(volumeScale, 0.0f));
  // At a negative pitch a one-shot starts at its end and runs towards 0, so a 2 s clip starts at
  // 2. The returned id is dropped: later changes reach the voice through its owner.
  System()->Play(this, *oneShot, pitch_ < 0.0f ? oneShot->length() : 0.0f, scale, true);
}

void AudioSource::OnEnable() {
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
  Stop();
}

}  // namespace swarm
