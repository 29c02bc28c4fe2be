/*
 * Builds a timeline as a list of timed entries, each a child tween or a callback, kept on the
 * sequence's own Tweener. Additions first pass Open, which refuses a sequence that has started or
 * been nested, and tweens must also pass Accept before Place takes them over. Two values steer
 * where things go: duration is where the next append lands, lastInsertTime is where a join lands.
 * A refused addition leaves the timeline as it was and still returns the sequence, so a chain of
 * calls carries on.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/tween/TweenManager.h"

namespace swarm {
namespace {
void Warn(const char* what, const char* why) {
  Debug::LogWarning(std::string("Sequence.") + what + ": " + why + "; ignored");
}

bool ValidTime(float seconds, const char* what) {
  if (std::isfinite(seconds) && seconds >= 0.0f) return true;
  Warn(what, ("time " + std::to_string(seconds) + " is not a valid number of seconds").c_str());
  return false;
}

// Keeps entries in time order; among equal times, in the order they were added.
void InsertEntry(Tweener* s, Tweener::Entry entry) {
  auto at = std::upper_bound(s->entries.begin(), s->entries.end(), entry.time,
                             [](float t, const Tweener::Entry& e) { return t < e.time; });
  s->entries.insert(at, std::move(entry));
}
}  // namespace

Tweener* Sequence::Open(const char* what) const {
  Tweener* s = Get();
  if (!s) {
    Warn(what, "the sequence is no longer active");
    return nullptr;
  }
  if (s->started || s->Elapsed() > 0.0f) {
    Warn(what, "the sequence has already started");
    return nullptr;
  }
  // Place measured this sequence's length when it was nested, so later growth would not reach the
  // parent's duration. This also prevents cycles: once A is inside B, B cannot be added to A.
  if (s->parent) {
    Warn(what, "the sequence is already nested in another one");
    return nullptr;
  }
  return s;
}

Tweener* Sequence::Accept(Tweener* s, const Tween& tween, const char* what) {
  Tweener* c = tween.Get();
  const char* why = nullptr;
  if (!c)
    why = "the tween is no longer active";
  else if (c == s)
    why = "a sequence cannot contain itself";
  else if (c->parent)
    why = "the tween is already in a sequence";
  else if (c->Elapsed() > 0.0f || c->elapsedDelay > 0.0f || c->complete)
    why = "the tween has already started playing";
  if (why) {
    Warn(what, why);
    return nullptr;
  }
  // The parent's timeline needs a finite length, so this must happen before a caller reads
  // FullDuration.
  if (c->loops < 0) {
    Debug::LogWarning("Sequence: a forever-looping tween plays one loop inside a sequence");
    c->loops = 1;
  }
  return c;
}

void Sequence::Place(Tweener* s, Tweener* c, float atTime) {
  c->parent = s;
  // The tween may have been paused through its handle, and once it has a parent Play no longer
  // reaches it.
  c->playing = true;
  // A child's delay becomes its offset on the sequence's timeline.
  const float start = atTime + c->delay;
  c->delay = 0.0f;
  // The time before the delay is kept. Appending a 2 second tween with a 0.5 second delay to a 3
  // second sequence starts it at 3.5 and ends at 5.5, but a following Join goes to 3.
  s->lastInsertTime = atTime;
  s->duration = std::max(s->duration, start + c->FullDuration());
  InsertEntry(s, {start, c, {}});
}

void Sequence::Place(float atTime, const Tween& tween, const char* what) {
  Tweener* s = Open(what);
  if (!s || !ValidTime(atTime, what)) return;
  if (Tweener* c = Accept(s, tween, what)) Place(s, c, atTime);
}

void Sequence::PlaceAtEnd(const Tween& tween, bool atLastInsert, const char* what) {
  if (Tweener* s = Open(what))
    if (Tweener* c = Accept(s, tween, what))
      Place(s, c, atLastInsert ? s->lastInsertTime : s->duration);
}

// The caller must have passed Open, as the node is not tested here, and must set lastInsertTime
// itself, which is not moved.
void Sequence::Shift(float seconds) {
  Tweener* s = Get();
  for (auto& e : s->entries) e.time += seconds;
  s->duration += seconds;
}

Sequence& Sequence::Append(Tween tween) {
  PlaceAtEnd(tween, false, "Append");
  return *this;
}

Sequence& Sequence::Prepend(Tween tween) {
  Tweener* s = Open("Prepend");
  Tweener* c = s ? Accept(s, tween, "Prepend") : nullptr;
  if (!c) return *this;
  // Measured before Place, which clears the delay. The gap opened at the front is exactly the
  // newcomer's delay plus its length.
  Shift(c->delay + c->FullDuration());
  Place(s, c, 0.0f);
  // Entries that were at the start must stay after the newcomer.
  auto it = std::find_if(s->entries.begin(), s->entries.end(),
                         [c](const Tweener::Entry& e) { return e.tween == c; });
  // With a newcomer of zero length, entries from time 0 are shifted to exactly its start, and
  // InsertEntry puts it behind them; the rotation brings it to the front.
  std::rotate(s->entries.begin(), it, it + 1);
  return *this;
}

Sequence& Sequence::Join(Tween tween) {
  PlaceAtEnd(tween, true, "Join");
  return *this;
}

Sequence& Sequence::Insert(float atTime, Tween tween) {
  Place(atTime, tween, "Insert");
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  Tweener* s = Open("AppendInterval");
  if (s && ValidTime(seconds, "AppendInterval")) {
    // Set before the sequence grows, so a Join runs alongside the interval: at duration 2 with an
    // interval of 1, Join goes to 2 and Append to 3.
    s->lastInsertTime = s->duration;
    s->duration += seconds;
  }
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  Tweener* s = Open("PrependInterval");
  if (s && ValidTime(seconds, "PrependInterval")) {
    Shift(seconds);
    s->lastInsertTime = 0.0f;
  }
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  Tweener* s = Open("AppendCallback");
  if (s && fn) {
    s->lastInsertTime = s->duration;
    InsertEntry(s, {s->duration, nullptr, std::move(fn)});
  }
  return *this;
}

Sequence& Sequence::PrependCallback(std::function<void()> fn) {
  Tweener* s = Open("PrependCallback");
  if (!s || !fn) return *this;
  // InsertEntry would place this after the entries already at time 0. Of two prepended callbacks,
  // the later one therefore comes first.
  s->entries.insert(s->entries.begin(), {0.0f, nullptr, std::move(fn)});
  s->lastInsertTime = 0.0f;
  return *this;
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> fn) {
  Tweener* s = Open("InsertCallback");
  if (!s || !fn || !ValidTime(atTime, "InsertCallback")) return *this;
  InsertEntry(s, {atTime, nullptr, std::move(fn)});
  s->lastInsertTime = atTime;
  s->duration = std::max(s->duration, atTime);
  return *this;
}

}  // namespace swarm
