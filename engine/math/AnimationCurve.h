#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace swarm {

// One key of an AnimationCurve. Tangents are slopes (value per unit of time); an infinite
// tangent on either side of a segment makes that segment a step that holds the left key's value.
struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;

  constexpr Keyframe() = default;
  constexpr Keyframe(float time_, float value_) : time(time_), value(value_) {}
  constexpr Keyframe(float time_, float value_, float inTangent_, float outTangent_)
      : time(time_), value(value_), inTangent(inTangent_), outTangent(outTangent_) {}
};

// Keyed curve evaluated with cubic Hermite segments, keys kept sorted by time. Outside the first
// and last key the curve is clamped to their values; one key is a constant; no keys give 0.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys in any order; see keys(v).
  explicit AnimationCurve(std::vector<Keyframe> keys);
  AnimationCurve(std::initializer_list<Keyframe> keys);

  // The keys, sorted by time. keys(v) replaces them: sorted, and of keys with equal times the
  // first is kept. A key whose time is not finite throws std::invalid_argument naming it (curves
  // come from data files, which are checked at load time).
  const std::vector<Keyframe>& keys() const { return keys_; }
  void keys(std::vector<Keyframe> keys);
  int length() const { return static_cast<int>(keys_.size()); }
  const Keyframe& operator[](int index) const { return keys_[static_cast<std::size_t>(index)]; }

  // Inserts in time order and returns the index, or -1 (nothing added) when a key already
  // sits at that time or the time is not finite. The (time, value) form gives the new key the
  // average slope to its neighbours as both tangents (neighbours keep theirs).
  int AddKey(float time, float value);
  int AddKey(const Keyframe& key);
  // Replaces key `index` (re-sorting); returns its new index, or -1 if index is out of range or
  // another key holds that time, or the time is not finite.
  int MoveKey(int index, const Keyframe& key);
  void RemoveKey(int index);  // out-of-range indices are ignored

  // Value at `time`: between two keys the cubic Hermite of their values with the left key's
  // outTangent and the right key's inTangent (each times the segment length); the left key's
  // value throughout a segment with an infinite tangent on either side.
  float Evaluate(float time) const;

  // Straight line from (t0, v0) to (t1, v1); a single key when t0 == t1.
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // Ease in and out (flat tangents) from (t0, v0) to (t1, v1); a single key when t0 == t1.
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // Flat at value from timeStart to timeEnd (a single key when they are equal).
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);

 private:
  // Index of the first key later than time (size() when none).
  std::size_t UpperBound(float time) const;
  // In and out tangents of key `index` as the average slope to its neighbours.
  void SmoothTangents(std::size_t index);

  std::vector<Keyframe> keys_;
};

}  // namespace swarm
