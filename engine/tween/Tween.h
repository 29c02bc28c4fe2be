#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/math/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/ValuePlugin.h"

namespace swarm {

class Object;
class Sequence;

// A handle to a tween or a sequence of the current scene. Handles are small values that stay
// safe after their tween completed or was killed: every call then does nothing and the
// queries read false / 0.
//
//   Tween::To<float>([&] { return x; }, [&](float v) { x = v; }, 10.0f, 0.5f)
//       .SetEase(Ease::OutBack).SetDelay(0.2f).OnComplete([] { ... });
//
// Defaults: ease OutQuad, scaled time, one loop, killed when complete. A tween starts playing
// by itself and takes its start value when its delay is over. Settings that shape the timeline
// (delay, loops) take effect only before the tween starts.
class Tween {
 public:
  Tween() = default;

  // Tweens any float, Vector2, Vector3, Color or Quaternion (spherical) value reached through
  // a getter and a setter to `endValue` over `duration` seconds.
  template <class T>
  static Tween To(std::type_identity_t<TweenGetter<T>> getter,
                  std::type_identity_t<TweenSetter<T>> setter, const T& endValue, float duration) {
    static_assert(kTweenable<T>, "tweens animate float, Vector2, Vector3, Color or Quaternion");
    return Create(std::make_unique<ValuePlugin<T>>(std::move(getter), std::move(setter), endValue),
                  duration);
  }
  // A tween driven by a plugin of its own (shortcuts with special motion use this).
  static Tween Create(std::unique_ptr<TweenPlugin> plugin, float duration);
  // An empty sequence of the current scene; fill it with Append, Join, Insert ... before the
  // next frame.
  static swarm::Sequence Sequence();

  // Top-level tweens of the current scene (children of sequences go with their sequence).
  // Each returns how many tweens it touched. Without `complete` no OnComplete runs.
  static int Kill(const void* target, bool complete = false);
  static int KillById(int id, bool complete = false);
  static int KillAll(bool complete = false);
  static int Complete(const void* target);
  static int PauseAll();
  static int PlayAll();
  static int ActiveCount();

  Tween& SetEase(Ease ease);
  // overshootOrAmplitude: Back overshoot / Elastic amplitude; period: Elastic period (0: default).
  Tween& SetEase(Ease ease, float overshootOrAmplitude, float period = 0.0f);
  // Follows a curve: its keys run from time 0 to the last key's time and value 0 to 1.
  Tween& SetEase(const AnimationCurve& curve);
  Tween& SetDelay(float seconds);
  // true: real time (keeps running while Time::timeScale is 0); false: scaled time.
  Tween& SetUpdate(bool unscaledTime);
  // loops -1 repeats forever (not inside a sequence, and Complete then does nothing).
  Tween& SetLoops(int loops, LoopType loopType = LoopType::Restart);
  // The end value is added to the start value read when the tween starts.
  Tween& SetRelative(bool relative = true);
  // What Tween::Kill(target) and Tween::Complete(target) match. Shortcuts set their component.
  Tween& SetTarget(const void* target);
  Tween& SetId(int id);
  // The tween dies (OnKill, no OnComplete) once `object` is destroyed. Shortcuts link their
  // component, so a tween never writes to a destroyed target.
  Tween& SetLink(Object* object);
  // false keeps a completed tween alive (paused at its end) so it can be restarted.
  Tween& SetAutoKill(bool autoKill);
  Tween& OnComplete(std::function<void()> fn);
  Tween& OnUpdate(std::function<void()> fn);
  Tween& OnKill(std::function<void()> fn);
  Tween& OnStepComplete(std::function<void()> fn);
  // Plays from `value` (current + value when relative) to the current value. The target jumps
  // to `value` at once, so call it before any other setting that reads the target.
  Tween& From(bool relative = false);

  // Kills the tween; with `complete` it is sent to its end first and OnComplete runs.
  void Kill(bool complete = false);
  // Sends the tween to its end and runs OnComplete (a sequence's inner callbacks only with
  // `withCallbacks`). Forever-looping tweens are left alone.
  void Complete(bool withCallbacks = false);
  void Pause();
  void Play();
  void TogglePause();
  // Back to the start values and playing again from the beginning.
  void Restart(bool includeDelay = true);

  bool IsActive() const { return Get() != nullptr; }
  bool IsPlaying() const;
  bool IsComplete() const;
  float Duration(bool includeLoops = true) const;
  float Elapsed(bool includeLoops = true) const;
  int CompletedLoops() const;
  explicit operator bool() const { return IsActive(); }
  bool operator==(const Tween& o) const { return slot_ == o.slot_ && generation_ == o.generation_; }

  // The live record, or null (engine use).
  Tweener* Get() const;

 protected:
  explicit Tween(Tweener* t);
  // The live record if it may be controlled on its own (not inside a sequence).
  Tweener* GetTopLevel() const;

 private:
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

}  // namespace swarm

#include "engine/tween/Sequence.h"
