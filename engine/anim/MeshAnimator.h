#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace swarm {

class AnimSystem;

// One baked clip of a mesh-animation player.
struct MeshAnimationClip {
  std::string name;
  float length = 1.0f;  // seconds at speed 1; non-positive lengths are taken as 1
  bool loop = true;
};

// The baked mesh-animation player: plays one clip at a time by name; the front end draws the
// model posed at currentClip() / normalizedTime(). With playAutomatically it starts
// defaultClip (or the first clip) when enabled, so it plays from its first frame.
// Advances with scaled time (AnimSystem, Tweens phase), so time scale 0 freezes it.
class MeshAnimator : public Component {
 public:
  ~MeshAnimator() override;

  const std::vector<MeshAnimationClip>& clips() const { return clips_; }
  void clips(std::vector<MeshAnimationClip> value);
  void AddClip(const std::string& name, float length, bool loop = true);
  bool HasClip(std::string_view name) const { return Find(name) >= 0; }
  const std::string& defaultClip() const { return defaultClip_; }
  void defaultClip(const std::string& name) { defaultClip_ = name; }
  bool playAutomatically() const { return playAutomatically_; }
  void playAutomatically(bool value) { playAutomatically_ = value; }

  // Starts the clip from its beginning, unless it is the clip already playing (then it keeps
  // going, so calling Play every frame is fine). An unknown name logs once and keeps the
  // current clip.
  void Play(std::string_view clipName);
  // Holds the current pose; isPlaying() turns false.
  void Stop();
  // Empty until a clip was played.
  const std::string& currentClip() const;
  bool IsPlaying(std::string_view clipName) const;
  bool isPlaying() const { return playing_; }
  // 0..1 through the current clip (looping clips wrap; a finished clip stays at 1).
  float normalizedTime() const;
  // Seconds into the current clip.
  float time() const { return time_; }
  float speed() const { return speed_; }
  void speed(float value) { speed_ = value; }
  bool useUnscaledTime() const { return unscaled_; }
  void useUnscaledTime(bool value) { unscaled_ = value; }

  // Raised with the clip's name when a non-looping clip reaches its end.
  Event<const std::string&> OnClipFinished;

  void Advance(float deltaTime);

  void OnEnable() override;
  void OnDisable() override;

 private:
  int Find(std::string_view name) const;
  float Length(int clip) const;

  std::vector<MeshAnimationClip> clips_;
  std::vector<std::string> warned_;
  std::string defaultClip_;
  bool playAutomatically_ = true;
  int current_ = -1;
  float time_ = 0.0f;
  float speed_ = 1.0f;
  bool playing_ = false;
  bool unscaled_ = false;
  AnimSystem* system_ = nullptr;
};

}  // namespace swarm
