/*
 * Plays one named clip at a time by moving a clock through it; no pose is computed here. OnEnable
 * registers with the scene's AnimSystem and may start a clip, Play picks the clip and rewinds, and
 * Advance moves the time until a loop wraps or a one-shot ends. These methods share current_, an
 * index into clips_ that is -1 until a clip is played, so whatever replaces the list must look it
 * up again.
 */
#include "engine/anim/MeshAnimator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/anim/AnimSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace swarm {
namespace {
const std::string kNoClip;
}

MeshAnimator::~MeshAnimator() {
  if (system_) system_->Remove(this);
}

void MeshAnimator::OnEnable() {
  system_ = &gameObject()->scene()->System<AnimSystem>();
  system_->Add(this);
  if (playAutomatically_ && !clips_.empty()) {
    // An unknown default falls back to the first clip without the warning Play would log.
    const int clip = defaultClip_.empty() ? 0 : Find(defaultClip_);
    // Restart even when it was the clip playing before the object was switched off.
    playing_ = false;
    Play(clips_[static_cast<std::size_t>(clip >= 0 ? clip : 0)].name);
  }
}

void MeshAnimator::OnDisable() {
  if (system_) system_->Remove(this);
}

void MeshAnimator::clips(std::vector<MeshAnimationClip> value) {
  // Copied by value, since the name it refers to goes away with the old list. A clip that survives
  // under the same name keeps its time and playing state, even at a new index.
  const std::string current = currentClip();
  clips_ = std::move(value);
  current_ = Find(current);
  if (current_ < 0) {
    playing_ = false;
    time_ = 0.0f;
  }
}

void MeshAnimator::AddClip(const std::string& name, float length, bool loop) {
  const int existing = Find(name);
  if (existing >= 0) {
    clips_[static_cast<std::size_t>(existing)] = {name, length, loop};
    return;
  }
  clips_.push_back({name, length, loop});
}

int MeshAnimator::Find(std::string_view name) const {
  for (std::size_t i = 0; i < clips_.size(); ++i)
    if (clips_[i].name == name) return static_cast<int>(i);
  return -1;
}

float MeshAnimator::Length(int clip) const {
  const float l = clips_[static_cast<std::size_t>(clip)].length;
  return l > 0.0f ? l : 1.0f;
}

void MeshAnimator::Play(std::string_view clipName) {
  const int clip = Find(clipName);
  if (clip < 0) {
    if (std::find(warned_.begin(), warned_.end(), clipName) == warned_.end()) {
      warned_.emplace_back(clipName);
      Debug::LogWarning("MeshAnimator on '" +
                        (gameObject() ? gameObject()->name() : std::string()) + "': no clip '" +
                        std::string(clipName) + "'; keeping '" + currentClip() + "'");
    }
    return;
  }
  // A finished or stopped clip has playing_ false, so asking for it again restarts it from 0.
  if (clip == current_ && playing_) return;
  current_ = clip;
  time_ = 0.0f;
  playing_ = true;
}

void MeshAnimator::Stop() {
  playing_ = false;
}

const std::string& MeshAnimator::currentClip() const {
  return current_ >= 0 ? clips_[static_cast<std::size_t>(current_)].name : kNoClip;
}

bool MeshAnimator::IsPlaying(std::string_view clipName) const {
  return playing_ && current_ >= 0 && clips_[static_cast<std::size_t>(current_)].name == clipName;
}

float MeshAnimator::normalizedTime() const {
  if (current_ < 0) return 0.0f;
  const float t = time_ / Length(current_);
  if (!clips_[static_cast<std::size_t>(current_)].loop) return t < 1.0f ? t : 1.0f;
  return t - std::floor(t);
}

void MeshAnimator::Advance(float deltaTime) {
  if (!playing_ || current_ < 0) return;
  const float step = deltaTime * speed_;
  // Zero or negative speed holds the pose, and the negated test rejects NaN too.
  if (!(step > 0.0f)) return;
  const MeshAnimationClip& clip = clips_[static_cast<std::size_t>(current_)];
  const float length = Length(current_);
  time_ += step;
  if (clip.loop) {
    // Kept within one length so a long-running loop does not lose float precision.
    if (time_ >= length) time_ = std::fmod(time_, length);
    return;
  }
  if (time_ >= length) {
    time_ = length;
    // State is settled before the event, so a handler that calls Play starts the next clip without
    // it being overwritten here.
    playing_ = false;
    const std::string finished = clip.name;  // a handler may change the clip list
    OnClipFinished.Invoke(finished);
  }
}

}  // namespace swarm
