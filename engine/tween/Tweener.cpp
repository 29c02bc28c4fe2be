/*
 * Moves a single tween or sequence along its timeline. Advance drives top-level tweens by frame
 * time and GotoLocal places children at a time set by their sequence; both work out a loop index
 * and a position and pass them to MoveTo. For a tween, MoveTo writes the eased value through the
 * plugin; for a sequence it walks the entries, which leads back to GotoLocal for the children.
 * Callbacks can kill the tween at many points, hence the repeated checks of `alive`.
 */
#include "engine/tween/Tweener.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/TweenManager.h"

namespace swarm {
namespace {
// Frame times summed in single precision land a hair short of round durations (60 × 1/60 is
// not exactly 1); a loop that is this close to its end counts as ended.
constexpr float kEndSlack = 1e-5f;
}  // namespace

float Tweener::FullDuration() const {
  if (duration <= 0.0f) return 0.0f;
  return loops < 0 ? duration : duration * static_cast<float>(loops);
}

// After the last loop completedLoops holds that loop's index, not the loop count: 3 loops of 2 s
// end as 2 × 2 + 2 = 6.
float Tweener::Elapsed() const {
  return static_cast<float>(completedLoops) * duration + loopPosition;
}

void Tweener::Start() {
  started = true;
  if (kind == Kind::Tween && plugin) plugin->Startup(relative);
}

float Tweener::Progress(int loop, float position) const {
  float t = duration > 0.0f ? position / duration : 1.0f;
  // Odd loops are mirrored before easing, so the way back retraces the same curve: a quarter into
  // loop 1 gives 0.75.
  if (loopType == LoopType::Yoyo && (loop & 1)) t = 1.0f - t;
  if (ease == Ease::Curve && curve.length() > 0) {
    // The curve's own time axis runs to its last key; progress is mapped onto it.
    const float span = curve[curve.length() - 1].time;
    // If the last key sits at time 0 there is no span to map onto, and progress is used as the
    // time directly.
    return curve.Evaluate(span > 0.0f ? t * span : t);
  }
  return EaseValue(ease, t, overshoot, period);
}

float Tweener::InnerTime(int loop, float position) const {
  return duration > 0.0f ? duration * Progress(loop, position) : 0.0f;
}

void Tweener::ApplyTween(int loop, float position) {
  // Checked here as well as in Advance, because children do not pass through Advance. It comes
  // before Start, which reads the target.
  if (TargetGone()) return;
  if (!started) Start();
  if (!plugin) return;
  const int increments = loopType == LoopType::Incremental ? loop : 0;
  plugin->Apply(Progress(loop, position), increments);
}

void Tweener::MoveTo(int loop, float position, bool callbacks) {
  if (kind == Kind::Tween) {
    ApplyTween(loop, position);
  } else {
    if (!started) Start();
    int k = completedLoops;
    float p = loopPosition;
    // Loop by loop, so callbacks fire in every loop crossed and a restarting loop rewinds the
    // children to their start values before playing them again.
    while (k < loop && alive) {
      MoveSequence(k, p, duration, callbacks);
      ++k;
      p = 0.0f;
      // A yoyo loop begins at the inner time where the previous one ended, so it needs no jump.
      if (loopType != LoopType::Yoyo && alive) {
        SequenceGoto(duration, 0.0f, false);
        fresh = true;
      }
    }
    while (k > loop && alive) {
      MoveSequence(k, p, 0.0f, callbacks);
      --k;
      p = duration;
      if (loopType != LoopType::Yoyo && alive) SequenceGoto(0.0f, duration, false);
    }
    if (alive) MoveSequence(k, p, position, callbacks);
  }
  // Stored after the move, since the loops above start from the old values.
  completedLoops = loop;
  loopPosition = position;
}

void Tweener::MoveSequence(int loop, float from, float to, bool callbacks) {
  SequenceGoto(InnerTime(loop, from), InnerTime(loop, to), callbacks);
}

void Tweener::SequenceGoto(float from, float to, bool callbacks) {
  // Callbacks fire on (from, to] going forward and on [to, from) going back, so one at 1.0 fires
  // in the step 0.9 to 1.0 and not again in 1.0 to 1.1. `fresh` adds the starting point itself at
  // the beginning of a loop.
  if (to >= from) {
    // Forward in time order: a child starts only after the ones before it have been applied,
    // so it reads the value they left.
    const bool inclusive = fresh;
    fresh = false;
    for (std::size_t i = 0; i < entries.size() && alive; ++i) {
      Entry& e = entries[i];
      // Relies on entries being sorted by time.
      if (e.time > to) break;
      if (e.tween) {
        e.tween->GotoLocal(std::clamp(to - e.time, 0.0f, e.tween->FullDuration()), callbacks);
      } else if (callbacks && (e.time > from || (inclusive && e.time >= from))) {
        e.call();
      }
    }
  } else {
    // Reverse order lets the earliest child write last, leaving its value on a target shared by
    // several children.
    for (std::size_t i = entries.size(); i-- > 0 && alive;) {
      Entry& e = entries[i];
      if (e.time > from) continue;
      if (e.tween) {
        // A child that was never placed is skipped, as moving it would make it take its start
        // value now.
        if (e.tween->lastLocal >= 0.0f)
          e.tween->GotoLocal(std::clamp(to - e.time, 0.0f, e.tween->FullDuration()), callbacks);
      } else if (callbacks && e.time >= to && e.time < from) {
        e.call();
      }
    }
  }
}

void Tweener::GotoLocal(float local, bool callbacks) {
  if (local == lastLocal) return;
  lastLocal = local;
  const float full = FullDuration();
  const bool atEnd = local >= full - kEndSlack;
  int k = 0;
  float p = 0.0f;
  if (atEnd) {
    // Plain division would give 2 loops of 0.5 s at local 1.0 as loop 2, position 0; the end must
    // be loop 1, position 0.5.
    k = duration > 0.0f ? std::max(loops, 1) - 1 : 0;
    p = duration;
  } else if (duration > 0.0f) {
    k = static_cast<int>(std::floor(local / duration));
    p = local - static_cast<float>(k) * duration;
  }
  MoveTo(k, p, callbacks);
  if (!alive) return;
  if (callbacks && onUpdate) onUpdate();
  if (!alive) return;
  if (atEnd && !complete) {
    complete = true;
    if (callbacks && onComplete) onComplete();
  } else if (!atEnd) {
    // Moving back off the end re-arms OnComplete for the next pass.
    complete = false;
  }
}

void Tweener::Advance(float dt) {
  if (!alive || !playing || complete) return;
  if (TargetGone()) {
    manager_->Kill(this, false);
    return;
  }
  // Also rejects NaN. The target check above still runs while time stands still.
  if (!(dt > 0.0f)) return;
  if (elapsedDelay < delay) {
    elapsedDelay += dt;
    if (elapsedDelay < delay) return;
    // Time beyond the delay is played at once: delay 0.5 with 0.4 waited and dt 0.3 leaves 0.2.
    dt = elapsedDelay - delay;
    elapsedDelay = delay;
  }
  if (!started) {
    Start();
    if (!alive) return;
  }
  int k = completedLoops;
  float p = loopPosition + dt;
  int steps = 0;
  bool finished = false;
  // Handled apart because the loop below would never end for a forever-looping tween of zero
  // length.
  if (duration <= 0.0f) {
    k = 0;
    p = 0.0f;
    steps = 1;
    finished = true;
  } else {
    while (p >= duration - kEndSlack) {
      ++steps;
      if (loops >= 0 && k + 1 >= loops) {
        p = duration;
        finished = true;
        break;
      }
      // The slack can end a loop slightly early, which would make the remainder negative.
      p = std::max(0.0f, p - duration);
      ++k;
    }
  }
  MoveTo(k, p, true);
  if (!alive) return;
  if (onUpdate) onUpdate();
  // One long frame may cross several loops, and a step callback is owed for each.
  for (int i = 0; i < steps && alive && onStepComplete; ++i) onStepComplete();
  if (finished && alive) {
    complete = true;
    playing = false;
    if (onComplete) onComplete();
    // OnComplete may have restarted it.
    if (alive && autoKill && complete) manager_->Kill(this, false);
  }
}

// Only moves the tween; setting `complete` and running OnComplete is left to the caller.
void Tweener::Finish(bool withCallbacks) {
  elapsedDelay = delay;
  if (!started) Start();
  if (!alive) return;
  const int last = duration > 0.0f ? std::max(loops, 1) - 1 : 0;
  MoveTo(last, duration, withCallbacks);
}

void Tweener::Rewind(bool includeDelay) {
  // Must precede the resets, because MoveTo walks back from the current loop and position.
  // `started` stays set, so the start value is not read again.
  if (started) MoveTo(0, 0.0f, false);
  completedLoops = 0;
  loopPosition = 0.0f;
  complete = false;
  fresh = true;
  playing = true;
  elapsedDelay = includeDelay ? 0.0f : delay;
}

// The slot and generation are left alone: the slot stays with the record and Acquire assigns the
// next generation.
void Tweener::Clear() {
  kind = Kind::Tween;
  duration = 0.0f;
  delay = 0.0f;
  loops = 1;
  loopType = LoopType::Restart;
  ease = Ease::OutQuad;
  overshoot = kDefaultOvershoot;
  period = 0.0f;
  curve = AnimationCurve();
  unscaled = false;
  relative = false;
  autoKill = true;
  target = nullptr;
  id = -1;
  linked = false;
  link.reset();
  onComplete = nullptr;
  onUpdate = nullptr;
  onKill = nullptr;
  onStepComplete = nullptr;
  plugin.reset();
  alive = false;
  playing = true;
  started = false;
  complete = false;
  elapsedDelay = 0.0f;
  completedLoops = 0;
  loopPosition = 0.0f;
  parent = nullptr;
  lastLocal = -1.0f;
  entries.clear();
  lastInsertTime = 0.0f;
  fresh = true;
}

}  // namespace swarm
