/*
 * Stores keys sorted by strictly increasing, finite time and evaluates the cubic between the two
 * keys around a given time. Bulk replacement, insertion and moving all uphold that order, which
 * the binary search and the slope divisions depend on. Evaluation clamps outside the keys, then
 * blends the values and tangents of one segment. The factory functions only choose keys and
 * tangents that give the wanted shape.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace swarm {
namespace {

bool IsFinite(float f) {
  return std::isfinite(f);
}

// The two times must differ, which holds for neighbours in keys_.
float Slope(const Keyframe& a, const Keyframe& b) {
  return (b.value - a.value) / (b.time - a.time);
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
  this->keys(std::move(keys));
}

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys)
    : AnimationCurve(std::vector<Keyframe>(keys)) {}

// Times are checked before sorting because a NaN would break the ordering; a throw leaves the old
// keys in place. The stable sort keeps equal times in input order, so (1, 5), (0, 2), (1, 9)
// becomes (0, 2), (1, 5).
void AnimationCurve::keys(std::vector<Keyframe> keys) {
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (!IsFinite(keys[i].time)) {
      throw std::invalid_argument("AnimationCurve: key " + std::to_string(i) +
                                  " has a time that is not a finite number");
    }
  }
  std::stable_sort(keys.begin(), keys.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  keys.erase(std::unique(keys.begin(), keys.end(),
                         [](const Keyframe& a, const Keyframe& b) { return a.time == b.time; }),
             keys.end());
  keys_ = std::move(keys);
}

// For times 0, 1, 2 a search for 1 gives 2, so a key at exactly `time` sits just before the
// result.
std::size_t AnimationCurve::UpperBound(float time) const {
  return static_cast<std::size_t>(
      std::upper_bound(keys_.begin(), keys_.end(), time,
                       [](float t, const Keyframe& k) { return t < k.time; }) -
      keys_.begin());
}

int AnimationCurve::AddKey(float time, float value) {
  int index = AddKey(Keyframe(time, value));
  if (index >= 0) SmoothTangents(static_cast<std::size_t>(index));
  return index;
}

int AnimationCurve::AddKey(const Keyframe& key) {
  if (!IsFinite(key.time)) return -1;
  std::size_t at = UpperBound(key.time);
  if (at > 0 && keys_[at - 1].time == key.time) return -1;
  keys_.insert(keys_.begin() + static_cast<std::ptrdiff_t>(at), key);
  return static_cast<int>(at);
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
  if (index < 0 || index >= length() || !IsFinite(key.time)) return -1;
  std::size_t i = static_cast<std::size_t>(index);
  std::size_t at = UpperBound(key.time);
  // Each refusal comes before the erase, so a failed move changes nothing. The key's own time is
  // allowed, to let its value or tangents change.
  if (at > 0 && at - 1 != i && keys_[at - 1].time == key.time) return -1;
  keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(i));
  // The index is counted after removal: with keys at 0, 1, 2, moving key 0 to 1.5 returns 1.
  return AddKey(key);
}

void AnimationCurve::RemoveKey(int index) {
  if (index < 0 || index >= length()) return;
  keys_.erase(keys_.begin() + index);
}

// End keys use their single segment and a lone key gets 0. For (0, 0), (1, 2), (2, 2) the middle
// slope is (2 + 0) / 2 = 1.
void AnimationCurve::SmoothTangents(std::size_t index) {
  Keyframe& key = keys_[index];
  float slope = 0.0f;
  if (keys_.size() >= 2) {
    if (index == 0) {
      slope = Slope(key, keys_[1]);
    } else if (index + 1 == keys_.size()) {
      slope = Slope(keys_[index - 1], key);
    } else {
      slope = 0.5f * (Slope(keys_[index - 1], key) + Slope(key, keys_[index + 1]));
    }
  }
  key.inTangent = slope;
  key.outTangent = slope;
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  // The negated tests also send a NaN time to the first key.
  if (!(time > keys_.front().time)) return keys_.front().value;
  if (!(time < keys_.back().time)) return keys_.back().value;
  // Time is now strictly inside the range, so both neighbours exist.
  std::size_t right = UpperBound(time);
  const Keyframe& a = keys_[right - 1];
  const Keyframe& b = keys_[right];
  float span = b.time - a.time;
  // Tangents are per unit of time but t runs from 0 to 1, hence the scaling by the segment length.
  float m0 = a.outTangent * span;
  float m1 = b.inTangent * span;
  if (!IsFinite(m0) || !IsFinite(m1)) return a.value;
  float t = (time - a.time) / span;
  float t2 = t * t;
  float t3 = t2 * t;
  // With flat tangents, values 0 and 10 and t = 0.25, the last weight is 0.15625 and the result
  // 1.5625.
  return (2.0f * t3 - 3.0f * t2 + 1.0f) * a.value + (t3 - 2.0f * t2 + t) * m0 + (t3 - t2) * m1 +
         (-2.0f * t3 + 3.0f * t2) * b.value;
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd,
                                      float valueEnd) {
  // Equal times would divide by zero below.
  if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
  float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
  return AnimationCurve(
      {Keyframe(timeStart, valueStart, 0.0f, slope), Keyframe(timeEnd, valueEnd, slope, 0.0f)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd,
                                         float valueEnd) {
  if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
  // The two-argument keys have zero tangents, which flattens both ends.
  return AnimationCurve({Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
  if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, value)});
  return AnimationCurve({Keyframe(timeStart, value), Keyframe(timeEnd, value)});
}

}  // namespace swarm
