/*
 * Owns the voices of a scene's sources and keeps the mixer informed about them. Play adds a voice,
 * settles its values with Compose and starts it on the mixer; Refresh and SetPaused compose again
 * and send an update only when something changed. EndOfFrame, run by a scene hook, measures the
 * elapsed real time, applies a changed listener pause, advances the voices and drops those that
 * ended. Voices hold bare pointers to their owners, so a source must stop its voices before it
 * dies, as its destructor does.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/time/Time.h"

namespace swarm {
namespace {
// Process-wide, so voices of two scenes never share an id on the one mixer.
std::uint32_t gNextVoice = 1;
}  // namespace

AudioSystem::AudioSystem(Scene& scene)
    : scene_(scene),
      lastRealtime_(Time::realtimeSinceStartup()),
      listenerPaused_(AudioListener::pause()) {
  hook_ = scene_.AddHook(FramePhase::EndOfFrame, [this] { EndOfFrame(); });
}

AudioSystem::~AudioSystem() {
  // The hook captures this object, so it is removed before anything else is torn down.
  scene_.RemoveHook(hook_);
  AudioMixer& mixer = AudioMixer::current();
  for (const Voice& x : voices_) mixer.Stop(x.v.id);
}

bool AudioSystem::Compose(Voice& x) const {
  const AudioSource* s = x.owner;
  // A source volume of 0.5 with a one-shot scale of 0.5 gives 0.25.
  const float volume = s->mute() ? 0.0f : s->volume() * x.scale;
  const float pitch = s->pitch();
  const bool loop = !x.oneShot && s->loop();
  // The two kinds of pause are kept apart, so lifting one does not resume a voice that the other
  // still holds.
  const bool paused = x.sourcePaused || (listenerPaused_ && !s->ignoreListenerPause());
  const bool changed =
      volume != x.v.volume || pitch != x.v.pitch || loop != x.v.loop || paused != x.v.paused;
  x.v.volume = volume;
  x.v.pitch = pitch;
  x.v.loop = loop;
  x.v.paused = paused;
  return changed;
}

std::uint32_t AudioSystem::Play(const AudioSource* owner, const AudioClip& clip, float position,
                                float volumeScale, bool oneShot) {
  Voice x;
  x.v.id = gNextVoice++;
  // AudioSource uses 0 for "no voice", so the counter steps over it when it wraps.
  if (gNextVoice == 0) gNextVoice = 1;
  x.v.clip = &clip;
  x.v.samples = clip.sampleData();
  x.v.channels = clip.channels();
  x.v.frequency = clip.frequency();
  x.v.length = clip.length();
  x.v.position = std::clamp(position, 0.0f, clip.length());
  x.owner = owner;
  x.scale = volumeScale;
  x.oneShot = oneShot;
  x.sourcePaused = false;
  x.startFrame = Time::frameCount();
  // Composed before Start, so that the mixer's first copy already has the right volume, pitch,
  // loop and pause.
  Compose(x);
  voices_.push_back(x);
  AudioMixer::current().Start(x.v);
  return x.v.id;
}

AudioSystem::Voice* AudioSystem::FindVoice(std::uint32_t voiceId) {
  for (auto& x : voices_)
    if (x.v.id == voiceId) return &x;
  return nullptr;
}

// The pointer leads into voices_, so use it at once: adding or removing a voice can invalidate it.
const AudioVoice* AudioSystem::Find(std::uint32_t voiceId) const {
  for (const auto& x : voices_)
    if (x.v.id == voiceId) return &x.v;
  return nullptr;
}

void AudioSystem::Stop(std::uint32_t voiceId) {
  auto it = std::find_if(voices_.begin(), voices_.end(),
                         [voiceId](const Voice& x) { return x.v.id == voiceId; });
  if (it == voices_.end()) return;
  voices_.erase(it);
  AudioMixer::current().Stop(voiceId);
}

void AudioSystem::StopAll(const AudioSource* owner) {
  AudioMixer& mixer = AudioMixer::current();
  for (const Voice& x : voices_)
    if (x.owner == owner) mixer.Stop(x.v.id);
  voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                               [owner](const Voice& x) { return x.owner == owner; }),
                voices_.end());
}

bool AudioSystem::AnyPlaying(const AudioSource* owner) const {
  // A voice held only by the listener's pause still counts as playing.
  for (const auto& x : voices_)
    if (x.owner == owner && !x.sourcePaused) return true;
  return false;
}

void AudioSystem::Refresh(const AudioSource* owner) {
  AudioMixer& mixer = AudioMixer::current();
  for (auto& x : voices_)
    if (x.owner == owner && Compose(x)) mixer.Update(x.v);
}

void AudioSystem::SetPaused(const AudioSource* owner, bool paused) {
  AudioMixer& mixer = AudioMixer::current();
  for (auto& x : voices_)
    if (x.owner == owner) {
      x.sourcePaused = paused;
      if (Compose(x)) mixer.Update(x.v);
    }
}

void AudioSystem::Seek(std::uint32_t voiceId, float position) {
  if (Voice* x = FindVoice(voiceId)) {
    // Compose does not look at the position, so a seek sends its own update.
    x->v.position = std::clamp(position, 0.0f, x->v.length);
    AudioMixer::current().Update(x->v);
  }
}

void AudioSystem::EndOfFrame() {
  AudioMixer& mixer = AudioMixer::current();
  const float now = Time::realtimeSinceStartup();
  // A clock reset (new run of a test or tool) must not play sounds backwards.
  const float dt = std::max(0.0f, now - lastRealtime_);
  lastRealtime_ = now;
  const bool listenerPaused = AudioListener::pause();
  // Only a change of the listener's pause needs every voice composed again.
  if (listenerPaused != listenerPaused_) {
    listenerPaused_ = listenerPaused;
    for (auto& x : voices_)
      if (Compose(x)) mixer.Update(x.v);
  }
  const long long frame = Time::frameCount();
  bool ended = false;
  for (auto& x : voices_) {
    // The order matters: a voice started this frame skips Advance altogether, so it does not gain
    // time that passed before it began. Paused voices report true and stay.
    if (x.startFrame == frame || x.v.Advance(dt)) continue;
    mixer.Stop(x.v.id);
    // A null owner marks the voice for removal after the loop, since erasing here would upset the
    // iteration.
    x.owner = nullptr;
    ended = true;
  }
  if (ended)
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                                 [](const Voice& x) { return x.owner == nullptr; }),
                  voices_.end());
  mixer.EndFrame(dt);
}

}  // namespace swarm
