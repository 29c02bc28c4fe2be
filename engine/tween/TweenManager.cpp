/*
 * Owns, advances, kills and recycles the tweens of a scene. Acquire reuses a free record or grows
 * the pool, entering new records in a slot table shared by all scenes, which Resolve uses to check
 * handles. Update and the kill and complete calls hold a Batch: a killed record is dead to handles
 * at once, but waits in dead_ until the outermost Batch ends and Release moves it to free_.
 * Callbacks may kill the very tween being handled, so alive is tested again after Finish and
 * onComplete.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace swarm {
namespace {
// Every Tweener of every scene, by slot. Generations come from one counter that never
// repeats, so a stale handle cannot match a record that was recycled, nor one that took over
// the slot of a destroyed scene's tweener.
struct Registry {
  // A null entry belongs to a destroyed scene's tweener, and its index waits in freeSlots.
  std::vector<Tweener*> slots;
  std::vector<std::uint32_t> freeSlots;
  // Starts at 1 because 0 marks an empty handle.
  std::uint32_t nextGeneration = 1;
};
Registry& registry() {
  static Registry r;
  return r;
}
}  // namespace

// Batches nest: a Kill from a callback inside Update goes from depth 2 back to 1 and recycles
// nothing; Update's own Batch reaches 0 and does.
TweenManager::Batch::~Batch() {
  if (--m_.depth_ == 0) m_.Release();
}

TweenManager::TweenManager(Scene& scene) : scene_(scene) {
  hook_ = scene_.AddHook(FramePhase::Tweens,
                         [this] { Update(Time::deltaTime(), Time::unscaledDeltaTime()); });
}

TweenManager::~TweenManager() {
  // The hook captured this, so it must not outlive the manager.
  scene_.RemoveHook(hook_);
  Registry& r = registry();
  for (auto& t : pool_) {
    // The pool is about to free these records, so their slots are nulled for old handles and
    // offered to other scenes.
    r.slots[t->slot_] = nullptr;
    r.freeSlots.push_back(t->slot_);
  }
}

TweenManager* TweenManager::current(bool create) {
  Scene* scene = Scene::current();
  return create ? &scene->System<TweenManager>() : scene->FindSystem<TweenManager>();
}

// The alive test covers a record that was killed but not yet recycled, whose generation still
// matches.
Tweener* TweenManager::Resolve(std::uint32_t slot, std::uint32_t generation) {
  const Registry& r = registry();
  if (generation == 0 || slot >= r.slots.size()) return nullptr;
  Tweener* t = r.slots[slot];
  return t && t->alive && t->generation_ == generation ? t : nullptr;
}

Tweener* TweenManager::Acquire() {
  Tweener* t = nullptr;
  if (!free_.empty()) {
    // A reused record keeps its slot but gets a new generation below. If slot 3 goes from
    // generation 7 to 8, a handle holding 7 resolves to null.
    t = free_.back();
    free_.pop_back();
  } else {
    pool_.push_back(std::make_unique<Tweener>(this));
    t = pool_.back().get();
    Registry& r = registry();
    if (!r.freeSlots.empty()) {
      t->slot_ = r.freeSlots.back();
      r.freeSlots.pop_back();
      r.slots[t->slot_] = t;
    } else {
      t->slot_ = static_cast<std::uint32_t>(r.slots.size());
      r.slots.push_back(t);
    }
  }
  Registry& r = registry();
  t->generation_ = r.nextGeneration++;
  // Skips 0 when the counter wraps round.
  if (r.nextGeneration == 0) r.nextGeneration = 1;
  t->alive = true;
  active_.push_back(t);
  return t;
}

Tweener* TweenManager::NewTween(std::unique_ptr<TweenPlugin> plugin, float duration) {
  Tweener* t = Acquire();
  t->kind = Tweener::Kind::Tween;
  t->plugin = std::move(plugin);
  t->duration = duration;
  return t;
}

Tweener* TweenManager::NewSequence() {
  Tweener* t = Acquire();
  t->kind = Tweener::Kind::Sequence;
  // A sequence's own timeline runs evenly unless eased on purpose; its children bring theirs.
  t->ease = Ease::Linear;
  return t;
}

void TweenManager::Update(float scaledDeltaTime, float unscaledDeltaTime) {
  Batch batch(*this);
  // Tweens created by callbacks during the pass join the list but wait for the next frame.
  const std::size_t n = active_.size();
  // Indexed because callbacks may append to active_ and move its storage; the open Batch keeps
  // entries from being erased.
  for (std::size_t i = 0; i < n; ++i) {
    Tweener* t = active_[i];
    if (!t->alive || t->parent) continue;
    t->Advance(t->unscaled ? unscaledDeltaTime : scaledDeltaTime);
  }
}

void TweenManager::Kill(Tweener* tween, bool complete) {
  if (!tween || !tween->alive) return;
  Batch batch(*this);
  // An endless tween has no end to be sent to, so it is killed without onComplete.
  if (complete && !tween->complete && tween->loops >= 0) {
    tween->Finish(false);
    if (!tween->alive) return;
    // Set before the callback, so a Complete call from inside it does not run onComplete twice.
    tween->complete = true;
    tween->playing = false;
    if (tween->onComplete) tween->onComplete();
    if (!tween->alive) return;
  }
  // Cleared before the children and onKill, so a nested Kill of this tween returns at once and
  // dead_ receives it only once.
  tween->alive = false;
  tween->playing = false;
  dead_.push_back(tween);
  for (auto& e : tween->entries)
    if (e.tween) Kill(e.tween, false);
  if (tween->onKill) tween->onKill();
}

void TweenManager::Complete(Tweener* tween, bool withCallbacks) {
  if (!tween || !tween->alive || tween->loops < 0) return;
  Batch batch(*this);
  if (!tween->complete) {
    tween->Finish(withCallbacks);
    if (!tween->alive) return;
    tween->complete = true;
    tween->playing = false;
    if (tween->onComplete) tween->onComplete();
  }
  // Tested afresh because onComplete may have killed the tween or changed its state.
  if (tween->alive && tween->autoKill && tween->complete) Kill(tween, false);
}

int TweenManager::KillTarget(const void* target, bool complete) {
  Batch batch(*this);
  int n = 0;
  // The size is read on each pass, so a matching tween created by a callback during the loop is
  // killed too.
  for (std::size_t i = 0; i < active_.size(); ++i) {
    Tweener* t = active_[i];
    if (t->alive && !t->parent && t->target == target) {
      Kill(t, complete);
      ++n;
    }
  }
  return n;
}

int TweenManager::KillId(int id, bool complete) {
  Batch batch(*this);
  int n = 0;
  for (std::size_t i = 0; i < active_.size(); ++i) {
    Tweener* t = active_[i];
    if (t->alive && !t->parent && t->id == id) {
      Kill(t, complete);
      ++n;
    }
  }
  return n;
}

int TweenManager::KillAll(bool complete) {
  Batch batch(*this);
  int n = 0;
  for (std::size_t i = 0; i < active_.size(); ++i) {
    Tweener* t = active_[i];
    if (t->alive && !t->parent) {
      Kill(t, complete);
      ++n;
    }
  }
  return n;
}

int TweenManager::KillLinked(const std::function<bool(const Object&)>& match, bool complete) {
  Batch batch(*this);
  int n = 0;
  for (std::size_t i = 0; i < active_.size(); ++i) {
    Tweener* t = active_[i];
    if (!t->alive || t->parent || !t->linked) continue;
    // The linked flag says a link was set; the handle can still come back null once that object is
    // gone.
    const Object* linked = t->link.get();
    if (linked && match(*linked)) {
      Kill(t, complete);
      ++n;
    }
  }
  return n;
}

int TweenManager::CompleteTarget(const void* target) {
  Batch batch(*this);
  int n = 0;
  for (std::size_t i = 0; i < active_.size(); ++i) {
    Tweener* t = active_[i];
    if (t->alive && !t->parent && t->target == target && t->loops >= 0) {
      Complete(t, false);
      ++n;
    }
  }
  return n;
}

int TweenManager::PauseAll() {
  int n = 0;
  // No callbacks run here, so the list cannot change and no Batch is needed.
  for (Tweener* t : active_)
    if (t->alive && !t->parent && t->playing) {
      t->playing = false;
      ++n;
    }
  return n;
}

int TweenManager::PlayAll() {
  int n = 0;
  for (Tweener* t : active_)
    if (t->alive && !t->parent && !t->playing && !t->complete) {
      t->playing = true;
      ++n;
    }
  return n;
}

int TweenManager::activeCount() const {
  int n = 0;
  for (const Tweener* t : active_)
    if (t->alive && !t->parent) ++n;
  return n;
}

void TweenManager::Release() {
  if (releasing_ || dead_.empty()) return;
  // Clearing a record destroys its callbacks, and whatever they captured may in turn kill or
  // create tweens; those land in the next round instead of disturbing this one.
  releasing_ = true;
  while (!dead_.empty()) {
    // Dead records leave active_ before they can be reused; otherwise a recycled one would be
    // listed twice and advance twice a frame.
    active_.erase(
        std::remove_if(active_.begin(), active_.end(), [](const Tweener* t) { return !t->alive; }),
        active_.end());
    const std::size_t n = dead_.size();
    for (std::size_t i = 0; i < n; ++i) {
      Tweener* t = dead_[i];
      t->Clear();
      // Freed only after Clear, so a tween created while the callbacks are destroyed cannot take
      // the record being cleared.
      free_.push_back(t);
    }
    // Removes just the n records handled; kills added meanwhile stay for the next round.
    dead_.erase(dead_.begin(), dead_.begin() + static_cast<std::ptrdiff_t>(n));
  }
  releasing_ = false;
}

}  // namespace swarm
