/*
 * Implements a light handle to a tween: it stores a slot and a generation and looks up the Tweener
 * through the TweenManager on each call, so calls on a tween that is gone do nothing or return
 * zero. Settings are written straight into the Tweener, some of them only while it has not begun.
 * Playback control goes through GetTopLevel, which hides tweens owned by a sequence, because the
 * sequence drives those. Static calls pass whole groups of tweens to the manager.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenManager.h"

namespace swarm {
namespace {
float CheckedSeconds(float seconds, const char* what) {
  // The finite test is needed for infinity, which would pass the comparison with 0; NaN and
  // negative values are turned into 0 as well.
  if (std::isfinite(seconds) && seconds >= 0.0f) return seconds;
  Debug::LogWarning(std::string("Tween: ") + what + " " + std::to_string(seconds) +
                    " is not a valid number of seconds; using 0");
  return 0.0f;
}

// Has not begun playing: no delay waited, no time played.
bool Untouched(const Tweener* t) {
  // The complete flag is tested too, as a tween of zero length can be finished with both times
  // still at 0.
  return t->elapsedDelay == 0.0f && t->Elapsed() == 0.0f && !t->complete;
}
}  // namespace

Tween::Tween(Tweener* t) {
  if (t) {
    slot_ = t->slot();
    generation_ = t->generation();
  }
}

// Must be called afresh in each method; a Tweener pointer is not kept in the handle, since the
// tween may end between two calls.
Tweener* Tween::Get() const {
  return TweenManager::Resolve(slot_, generation_);
}

Tweener* Tween::GetTopLevel() const {
  Tweener* t = Get();
  return t && !t->parent ? t : nullptr;
}

Tween Tween::Create(std::unique_ptr<TweenPlugin> plugin, float duration) {
  // Asked for with true, the manager is used without a null test. The static group calls below
  // pass false and return 0 when there is none.
  TweenManager* m = TweenManager::current(true);
  return Tween(m->NewTween(std::move(plugin), CheckedSeconds(duration, "duration")));
}

Sequence Tween::Sequence() {
  // The namespace is spelled out because inside Tween the plain name Sequence means this function,
  // not the class.
  return swarm::Sequence(TweenManager::current(true)->NewSequence());
}

int Tween::Kill(const void* target, bool complete) {
  TweenManager* m = TweenManager::current(false);
  return m ? m->KillTarget(target, complete) : 0;
}
int Tween::KillById(int id, bool complete) {
  TweenManager* m = TweenManager::current(false);
  return m ? m->KillId(id, complete) : 0;
}
int Tween::KillAll(bool complete) {
  TweenManager* m = TweenManager::current(false);
  return m ? m->KillAll(complete) : 0;
}
int Tween::Complete(const void* target) {
  TweenManager* m = TweenManager::current(false);
  return m ? m->CompleteTarget(target) : 0;
}
int Tween::PauseAll() {
  TweenManager* m = TweenManager::current(false);
  return m ? m->PauseAll() : 0;
}
int Tween::PlayAll() {
  TweenManager* m = TweenManager::current(false);
  return m ? m->PlayAll() : 0;
}
int Tween::ActiveCount() {
  TweenManager* m = TweenManager::current(false);
  return m ? m->activeCount() : 0;
}

Tween& Tween::SetEase(Ease ease) {
  if (Tweener* t = Get()) t->ease = ease;
  return *this;
}

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
  if (Tweener* t = Get()) {
    t->ease = ease;
    // One field serves both meanings of the argument; which applies depends on the ease.
    t->overshoot = overshootOrAmplitude;
    t->period = period;
  }
  return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
  if (Tweener* t = Get()) {
    t->ease = Ease::Curve;
    t->curve = curve;
  }
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  Tweener* t = Get();
  // Inside a sequence the delay has already been turned into an offset on the timeline, so a new
  // one is ignored.
  if (t && Untouched(t) && !t->parent) t->delay = CheckedSeconds(seconds, "delay");
  return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
  if (Tweener* t = Get()) t->unscaled = unscaledTime;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType loopType) {
  Tweener* t = Get();
  if (!t || t->parent || !Untouched(t)) return *this;
  // From marks an ordinary tween as started before it plays, and loops may still be set then; only
  // for a sequence does that flag refuse them.
  if (t->kind == Tweener::Kind::Sequence && t->started) return *this;
  // Any negative count becomes -1, meaning forever, and 0 becomes a single loop.
  t->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
  t->loopType = loopType;
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  Tweener* t = Get();
  // From reads this flag when it is called, so SetRelative has to come before From in a chain.
  if (t && !t->started) t->relative = relative;
  return *this;
}

Tween& Tween::SetTarget(const void* target) {
  if (Tweener* t = Get()) t->target = target;
  return *this;
}

Tween& Tween::SetId(int id) {
  if (Tweener* t = Get()) t->id = id;
  return *this;
}

Tween& Tween::SetLink(Object* object) {
  if (Tweener* t = Get()) {
    // The handle gives null both for no object and for a destroyed one; the flag tells the two
    // apart. Passing null removes the link.
    t->linked = object != nullptr;
    t->link = Handle<Object>(object);
  }
  return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
  if (Tweener* t = Get()) t->autoKill = autoKill;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
  if (Tweener* t = Get()) t->onComplete = std::move(fn);
  return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
  if (Tweener* t = Get()) t->onUpdate = std::move(fn);
  return *this;
}
Tween& Tween::OnKill(std::function<void()> fn) {
  if (Tweener* t = Get()) t->onKill = std::move(fn);
  return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> fn) {
  if (Tweener* t = Get()) t->onStepComplete = std::move(fn);
  return *this;
}

Tween& Tween::From(bool relative) {
  Tweener* t = Get();
  if (!t) return *this;
  if (t->kind == Tweener::Kind::Sequence) {
    Debug::LogWarning("Tween: From() does not apply to a sequence");
    return *this;
  }
  // A second From would swap start and end again, so a started tween is left alone, as is one
  // whose target is gone.
  if (t->started || !Untouched(t) || !t->plugin || t->TargetGone()) return *this;
  t->plugin->From(relative || t->relative);
  // Start and end values are now fixed, which also closes the tween to later SetRelative calls.
  t->started = true;
  return *this;
}

void Tween::Kill(bool complete) {
  if (Tweener* t = GetTopLevel()) t->manager()->Kill(t, complete);
}

void Tween::Complete(bool withCallbacks) {
  if (Tweener* t = GetTopLevel()) t->manager()->Complete(t, withCallbacks);
}

void Tween::Pause() {
  if (Tweener* t = GetTopLevel()) t->playing = false;
}

void Tween::Play() {
  Tweener* t = GetTopLevel();
  // A completed tween is not resumed by Play; Restart is the way to run it again.
  if (t && !t->complete) t->playing = true;
}

void Tween::TogglePause() {
  Tweener* t = GetTopLevel();
  if (!t) return;
  if (t->playing)
    t->playing = false;
  else if (!t->complete)
    t->playing = true;
}

void Tween::Restart(bool includeDelay) {
  Tweener* t = GetTopLevel();
  if (!t) return;
  // Stays open until the function returns, so it covers the whole rewind.
  TweenManager::Batch batch(*t->manager());
  t->Rewind(includeDelay);
}

bool Tween::IsPlaying() const {
  const Tweener* t = Get();
  if (!t) return false;
  if (t->parent) {
    // A child plays while its sequence does and the playhead is inside it.
    const Tweener* root = t;
    while (root->parent) root = root->parent;
    // Pause changes only the outermost sequence, so its flag counts here; the child's own was
    // switched on when it was placed.
    return root->playing && t->lastLocal >= 0.0f && !t->complete;
  }
  return t->playing && !t->complete;
}

bool Tween::IsComplete() const {
  const Tweener* t = Get();
  return t && t->complete;
}

float Tween::Duration(bool includeLoops) const {
  const Tweener* t = Get();
  if (!t) return 0.0f;
  if (!includeLoops) return t->duration;
  // An endless tween has no finite total, so it is answered before FullDuration is asked.
  return t->loops < 0 ? std::numeric_limits<float>::infinity() : t->FullDuration();
}

float Tween::Elapsed(bool includeLoops) const {
  const Tweener* t = Get();
  if (!t) return 0.0f;
  return includeLoops ? t->Elapsed() : t->loopPosition;
}

int Tween::CompletedLoops() const {
  const Tweener* t = Get();
  return t ? t->completedLoops : 0;
}

}  // namespace swarm
