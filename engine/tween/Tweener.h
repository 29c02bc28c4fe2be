#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenPlugin.h"

namespace swarm {

class TweenManager;

enum class LoopType {
  Restart,      // each loop starts over from the start value
  Yoyo,         // every other loop plays backwards
  Incremental,  // each loop continues from where the last one ended (sequences: as Restart)
};

// One running tween or sequence, owned and recycled by a TweenManager. Game code holds a Tween
// handle, never a Tweener: a Tweener is reused for a new tween once its tween is killed.
//
// Timeline: a tween plays `loops` loops of `duration` seconds (loops -1: forever) after a
// one-off delay. Its start value is read when the delay is over, so tweens chained one after
// another (or appended to a sequence) start from where the previous one left the target.
class Tweener {
 public:
  enum class Kind : std::uint8_t { Tween, Sequence };

  explicit Tweener(TweenManager* manager) : manager_(manager) {}
  Tweener(const Tweener&) = delete;
  Tweener& operator=(const Tweener&) = delete;

  // Settings. Changes to the timeline (duration, loops) only take before the tween starts.
  Kind kind = Kind::Tween;
  float duration = 0.0f;
  float delay = 0.0f;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  float overshoot = kDefaultOvershoot;
  float period = 0.0f;
  AnimationCurve curve;
  bool unscaled = false;
  bool relative = false;
  bool autoKill = true;
  const void* target = nullptr;
  int id = -1;
  bool linked = false;
  Handle<Object> link;  // when linked: the tween dies once this reads null
  std::function<void()> onComplete;
  std::function<void()> onUpdate;
  std::function<void()> onKill;
  std::function<void()> onStepComplete;
  std::unique_ptr<TweenPlugin> plugin;

  // State.
  bool alive = false;  // false once killed (the handle reads inactive at once)
  bool playing = true;
  bool started = false;   // start values taken
  bool complete = false;  // reached the end of its last loop
  float elapsedDelay = 0.0f;
  int completedLoops = 0;
  float loopPosition = 0.0f;  // seconds into the current loop
  Tweener* parent = nullptr;  // the sequence that controls this tween
  float lastLocal = -1.0f;    // a child's last place on its own timeline; -1 before the first

  // A sequence's children and callbacks on its own timeline, sorted by time when it starts.
  struct Entry {
    float time;
    Tweener* tween;  // null for a callback
    std::function<void()> call;
  };
  std::vector<Entry> entries;
  float lastInsertTime = 0.0f;  // where Join puts the next tween
  bool fresh = true;            // the current loop has not moved yet (callbacks at 0 still due)

  TweenManager* manager() const { return manager_; }
  std::uint32_t slot() const { return slot_; }
  std::uint32_t generation() const { return generation_; }

  // Whole length: loops × duration (a forever-looping tween counts one loop).
  float FullDuration() const;
  // Seconds played since the delay, over all loops.
  float Elapsed() const;

  // Runs a top-level tween for dt seconds of its own time: delay, start, loops, completion.
  void Advance(float dt);
  // Sends the tween to its very end. Sequences run their inner callbacks only when asked.
  void Finish(bool withCallbacks);
  // Back to the start of its first loop (start values applied), waiting the delay again when
  // `includeDelay`.
  void Rewind(bool includeDelay);
  // Puts a child of a sequence at `local` seconds of its own timeline.
  void GotoLocal(float local, bool callbacks);
  // The linked object was destroyed, or the plugin's target is gone.
  bool TargetGone() const { return (linked && !link.get()) || (plugin && !plugin->TargetAlive()); }
  // Returns to the state of a fresh tweener (keeps container capacity for reuse).
  void Clear();

 private:
  friend class TweenManager;

  void Start();
  void MoveTo(int loop, float position, bool callbacks);
  void ApplyTween(int loop, float position);
  void MoveSequence(int loop, float from, float to, bool callbacks);
  void SequenceGoto(float from, float to, bool callbacks);
  float InnerTime(int loop, float position) const;
  float Progress(int loop, float position) const;

  TweenManager* manager_;
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

}  // namespace swarm
