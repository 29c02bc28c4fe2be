#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/AudioVoice.h"
#include "engine/core/Scene.h"

namespace swarm {

class AudioClip;
class AudioSource;

// The playback clock of one scene's audio sources. Created on the first Play; at the end of
// every frame it advances each voice by the real time that passed (Time::realtimeSinceStartup,
// so the time scale does not slow sounds, as players expect), ends non-looping voices whose
// clip has played, and hands the changes to AudioMixer::current(). A voice started during a
// frame starts moving in the next one.
class AudioSystem final : public SceneSystem {
 public:
  explicit AudioSystem(Scene& scene);
  // Stops whatever still sounds.
  ~AudioSystem() override;

  // Starts a voice of `clip` for `owner` at `position` seconds and returns its id (ids are
  // never reused). One-shots do not loop; `volumeScale` multiplies the source's volume.
  std::uint32_t Play(const AudioSource* owner, const AudioClip& clip, float position,
                     float volumeScale, bool oneShot);
  void Stop(std::uint32_t voiceId);
  void StopAll(const AudioSource* owner);
  // The voice while it sounds or is paused; null once it ended or was stopped.
  const AudioVoice* Find(std::uint32_t voiceId) const;
  // True while the owner has a voice that is not paused by the owner.
  bool AnyPlaying(const AudioSource* owner) const;
  // Re-reads the owner's volume, mute, pitch, loop and listener-pause setting.
  void Refresh(const AudioSource* owner);
  void SetPaused(const AudioSource* owner, bool paused);
  // Moves a voice to `position` seconds (clamped to its clip).
  void Seek(std::uint32_t voiceId, float position);
  std::size_t voiceCount() const { return voices_.size(); }

 private:
  struct Voice {
    AudioVoice v;
    const AudioSource* owner;
    float scale;
    bool oneShot;
    bool sourcePaused;
    long long startFrame;
  };
  // Settles the voice's mixer-facing values from its owner; true when any changed.
  bool Compose(Voice& voice) const;
  Voice* FindVoice(std::uint32_t voiceId);
  void EndOfFrame();

  Scene& scene_;
  int hook_ = 0;
  std::vector<Voice> voices_;
  float lastRealtime_ = 0.0f;
  bool listenerPaused_ = false;
};

}  // namespace swarm
