/*
 * Gives components their memory, their enable and disable notifications, and shortcuts to the game
 * object and scene they belong to. Coroutines and delayed calls are not kept here: they go to the
 * scene's schedulers with this component as owner, so those methods need a game object that is in
 * a scene. Named callbacks are stored in the component itself and run through CallMethod.
 */
#include "engine/core/Component.h"

#include <cassert>

#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/core/SlabPool.h"
#include "engine/core/Transform.h"
#include "engine/routine/InvokeScheduler.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"

namespace swarm {

// Sizes that have a slab pool come from it, the rest from the global heap. The sized delete
// repeats this choice from the size alone, so it must receive the same size that was allocated.
void* Component::operator new(std::size_t size) {
  if (SlabPool* pool = SlabPool::ForSize(size)) return pool->Allocate(size);
  return ::operator new(size);
}
// Over-aligned types bypass the pools, and the aligned delete below matches that.
void* Component::operator new(std::size_t size, std::align_val_t align) {
  return ::operator new(size, align);
}
void Component::operator delete(void* p, std::size_t size) noexcept {
  if (SlabPool* pool = SlabPool::ForSize(size))
    pool->Free(p, size);
  else
    ::operator delete(p);
}
void Component::operator delete(void* p, std::size_t, std::align_val_t align) noexcept {
  ::operator delete(p, align);
}

Component::~Component() {
  // Only a component that is not due its calls can be on its way out, so no list still holds it.
  assert(!listed_);
  // A component without a game object, or whose object has no scene, has no count to lower.
  if ((phases_ & kTriggerExit) && gameObject_ && gameObject_->scene())
    --gameObject_->scene()->triggerExitReceivers_;
}

const std::string& Component::name() const {
  return gameObject_->name();
}
void Component::name(const std::string& value) {
  gameObject_->name(value);
}
const std::string& Component::tag() const {
  return gameObject_->tag();
}
bool Component::CompareTag(const std::string& t) const {
  return gameObject_->CompareTag(t);
}

// A component being destroyed reads as inactive even while its enabled flag is still set.
bool Component::isActiveAndEnabled() const {
  return enabled_ && gameObject_->activeInHierarchy() && !destroying_;
}

void Component::enabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  // Runs with the new flag in place and before OnEnable or OnDisable, also when the object is
  // inactive or Awake has not run; in those cases the hooks below are not called.
  if (gameObject_) gameObject_->scene()->Relist(this);
  if (gameObject_ && gameObject_->activeInHierarchy() && awakened_) SetActiveState(value);
}

// The flag is set first, so changing `enabled` inside Awake on an active object already reaches
// SetActiveState.
void Component::RunAwake() {
  awakened_ = true;
  Awake();
}

// Keeps OnEnable and OnDisable in strict alternation: on, on, off calls each once. The flag
// changes before the hook runs, so a component that disables itself inside OnEnable still gets its
// OnDisable.
void Component::SetActiveState(bool on) {
  if (on && !enabledCalled_) {
    enabledCalled_ = true;
    // Start is queued at the first enabling, and not again while it is pending or once it has run.
    if (!started_ && !startQueued_) gameObject_->scene()->QueueStart(this);
    OnEnable();
  } else if (!on && enabledCalled_) {
    enabledCalled_ = false;
    OnDisable();
  }
}

// An inactive object logs an error and yields an empty handle. The component's own enabled flag is
// not tested, so a disabled component on an active object can start one.
Coroutine Component::StartCoroutine(Routine routine) {
  if (!gameObject_->activeInHierarchy()) {
    Debug::LogError("Coroutine couldn't be started because the game object '" + name() +
                    "' is inactive");
    return {};
  }
  return Coroutine{gameObject_->scene()->routines().Start(this, std::move(routine))};
}

void Component::StopCoroutine(Coroutine routine) {
  gameObject_->scene()->routines().Stop(routine.id);
}

void Component::StopAllCoroutines() {
  gameObject_->scene()->routines().StopAll(this);
}

// Without a function the scheduler gets just the name. CancelInvoke leaves invoked_ set, so the
// flag does not tell whether a call is pending; IsInvoking asks the scheduler.
void Component::Invoke(const std::string& method, float delay) {
  invoked_ = true;
  gameObject_->scene()->invokes().Add(this, method, delay, 0.0f, false, nullptr);
}
void Component::Invoke(const std::string& method, float delay, std::function<void()> fn) {
  invoked_ = true;
  gameObject_->scene()->invokes().Add(this, method, delay, 0.0f, false, std::move(fn));
}
void Component::InvokeRepeating(const std::string& method, float delay, float period) {
  invoked_ = true;
  gameObject_->scene()->invokes().Add(this, method, delay, period, true, nullptr);
}
void Component::InvokeRepeating(const std::string& method, float delay, float period,
                                std::function<void()> fn) {
  invoked_ = true;
  gameObject_->scene()->invokes().Add(this, method, delay, period, true, std::move(fn));
}
void Component::CancelInvoke() {
  gameObject_->scene()->invokes().Cancel(this);
}
void Component::CancelInvoke(const std::string& method) {
  gameObject_->scene()->invokes().Cancel(this, method);
}
bool Component::IsInvoking() const {
  return gameObject_->scene()->invokes().IsInvoking(this);
}
bool Component::IsInvoking(const std::string& method) const {
  return gameObject_->scene()->invokes().IsInvoking(this, method);
}

// The list is created at the first binding, so components without callbacks do not carry one.
// Binding a name again replaces its function, which keeps names unique.
void Component::Method(const std::string& methodName, std::function<void()> fn) {
  if (!methods_)
    methods_ = std::make_unique<std::vector<std::pair<std::string, std::function<void()>>>>();
  for (auto& m : *methods_)
    if (m.first == methodName) {
      m.second = std::move(fn);
      return;
    }
  methods_->emplace_back(methodName, std::move(fn));
}

bool Component::CallMethod(const std::string& methodName) {
  if (!methods_) return false;
  for (auto& m : *methods_)
    if (m.first == methodName) {
      // The copy also keeps the running function alive if the call binds new names and the list
      // reallocates.
      std::function<void()> fn = m.second;  // the call may rebind the name
      if (fn) fn();
      // True means the name is bound, even when its function is empty and nothing ran.
      return true;
    }
  return false;
}

}  // namespace swarm
