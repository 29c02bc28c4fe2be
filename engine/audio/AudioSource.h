#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace swarm {

class AudioClip;
class AudioSystem;

// Plays clips: one main clip (Play/Stop/Pause, `time`, `loop`) and any number of one-shots
// layered on top. Playback runs on real time at `pitch` (see AudioSystem); a non-looping clip
// stops by itself once its length has played. Disabling the source or deactivating or
// destroying its object stops everything it plays; enabling it again plays the clip when
// playOnAwake is set (the default, as in the usual engines).
class AudioSource final : public Component {
 public:
  AudioSource() = default;
  ~AudioSource() override;

  AudioClip* clip() const { return clip_; }
  // A different clip stops the main clip playing now.
  void clip(AudioClip* value);
  float volume() const { return volume_; }
  void volume(float value);  // clamped to [0, 1]
  float pitch() const { return pitch_; }
  void pitch(float value);  // clamped to [-3, 3]; negative plays backwards
  bool loop() const { return loop_; }
  void loop(bool value);
  // Muted sources keep playing silently.
  bool mute() const { return mute_; }
  void mute(bool value);
  bool playOnAwake() const { return playOnAwake_; }
  void playOnAwake(bool value) { playOnAwake_ = value; }
  // Keeps playing through AudioListener::pause.
  bool ignoreListenerPause() const { return ignoreListenerPause_; }
  void ignoreListenerPause(bool value);
  // Stored for the renderer of a 3D mix; playback ignores it.
  float spatialBlend() const { return spatialBlend_; }
  void spatialBlend(float value);

  // The main clip or a one-shot is sounding (paused ones do not count).
  bool isPlaying() const;
  // Position of the main clip in seconds; 0 when stopped. Setting it seeks, or while stopped
  // sets where the next Play starts.
  float time() const;
  void time(float seconds);

  // Plays the clip from the start (or from the `time` set while stopped), restarting it if it
  // was playing. Logs a warning and does nothing without a clip or while disabled or inactive.
  void Play();
  // Stops the main clip and every one-shot.
  void Stop();
  // Holds the main clip and the one-shots sounding now where they are.
  void Pause();
  void UnPause();
  // Plays `clip` once at volume × volumeScale over whatever plays, without touching `clip()`.
  void PlayOneShot(AudioClip* oneShot, float volumeScale = 1.0f);

  void OnEnable() override;
  void OnDisable() override;

 private:
  AudioSystem* System() const;
  void Refresh();

  AudioClip* clip_ = nullptr;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool loop_ = false;
  bool mute_ = false;
  bool playOnAwake_ = true;
  bool ignoreListenerPause_ = false;
  float spatialBlend_ = 0.0f;
  std::uint32_t voice_ = 0;  // the main clip's voice; stale once it ended
  bool paused_ = false;
  float startTime_ = 0.0f;  // where the next Play starts
  mutable AudioSystem* system_ = nullptr;
};

}  // namespace swarm
