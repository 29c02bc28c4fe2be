/*
 * Animates a value that is reached only through a getter and a setter. Startup or From fixes the
 * two end points, then Apply turns an eased fraction into a value and hands it to the setter. The
 * arithmetic sits in TweenMath, so rotations go through the same steps with rules of their own.
 */
#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenPlugin.h"

namespace swarm {

template <class T>
using TweenGetter = std::function<T()>;
template <class T>
using TweenSetter = std::function<void(T)>;

// True for the value types a generic tween animates.
template <class T>
inline constexpr bool kTweenable =
    std::is_same_v<T, float> || std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> ||
    std::is_same_v<T, Color> || std::is_same_v<T, Quaternion>;

// Interpolation rules per value type: unclamped lerp (overshooting eases go past the ends),
// and for rotations the spherical blend, with "relative" meaning "turned further by".
template <class T>
struct TweenMath {
  static T Blend(const T& a, const T& b, float t) { return a + (b - a) * t; }
  static T Add(const T& base, const T& delta) { return base + delta; }
  static T Shift(const T& value, const T& start, const T& end, int loops) {
    return value + (end - start) * static_cast<float>(loops);
  }
};

template <>
struct TweenMath<Quaternion> {
  static Quaternion Blend(const Quaternion& a, const Quaternion& b, float t) {
    return Quaternion::SlerpUnclamped(a, b, t);
  }
  static Quaternion Add(const Quaternion& base, const Quaternion& delta) { return base * delta; }
  static Quaternion Shift(const Quaternion& value, const Quaternion& start, const Quaternion& end,
                          int loops) {
    // Scales the turn from start to end: with a 90 degree tween and loops 2, value is turned 180
    // degrees further. The delta is end * inverse(start), so it has to be applied on the left of
    // value.
    float angle = 0.0f;
    Vector3 axis;
    (end * Quaternion::Inverse(start)).ToAngleAxis(angle, axis);
    return Quaternion::AngleAxis(angle * static_cast<float>(loops), axis) * value;
  }
};

// Tweens a value reached through a getter and a setter.
template <class T>
class ValuePlugin final : public TweenPlugin {
  static_assert(kTweenable<T>, "tweens animate float, Vector2, Vector3, Color or Quaternion");

 public:
  ValuePlugin(TweenGetter<T> getter, TweenSetter<T> setter, const T& end)
      : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

  // The start is read here and not in the constructor, so earlier changes to the value count. When
  // relative, end_ is an offset before this call and a target after it.
  void Startup(bool relative) override {
    start_ = getter_();
    if (relative) end_ = TweenMath<T>::Add(start_, end_);
  }
  void From(bool relative) override {
    const T current = getter_();
    // Uses end_ before the next line overwrites it with the current value, which becomes the
    // target.
    start_ = relative ? TweenMath<T>::Add(current, end_) : end_;
    end_ = current;
    setter_(start_);
  }
  void Apply(float e, int increments) override {
    T value = TweenMath<T>::Blend(start_, end_, e);
    // With start 0, end 10, e 0.5 and increments 2, the blend gives 5 and the shift makes it 25.
    if (increments > 0) value = TweenMath<T>::Shift(value, start_, end_, increments);
    setter_(value);
  }

 private:
  TweenGetter<T> getter_;
  TweenSetter<T> setter_;
  T start_{};
  T end_;
};

}  // namespace swarm
