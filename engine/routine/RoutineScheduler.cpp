#include "engine/routine/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/time/Time.h"

namespace swarm {

coro::coroutine_handle<> Routine::FinalAwaiter::await_suspend(handle_type h) noexcept {
  promise_type& p = h.promise();
  if (p.parent) {
    if (p.task) p.task->leaf = p.parent;
    return p.parent;
  }
  return coro::noop_coroutine();
}

coro::coroutine_handle<> Routine::await_suspend(handle_type awaiting) noexcept {
  promise_type& child = handle_.promise();
  child.parent = awaiting;
  child.task = awaiting.promise().task;
  if (child.task) child.task->leaf = handle_;
  return handle_;  // run the nested routine now, up to its first wait
}

namespace detail {
void SuspendTask(RoutineTask* t, WaitKind kind, float seconds, void* predicate,
                 bool (*call)(void*), bool expected) {
  if (!t) return;
  t->wait = kind;
  t->suspendFrame = Time::frameCount();
  t->predicate = predicate;
  t->call = call;
  t->expected = expected;
  if (kind == WaitKind::ScaledSeconds) t->resumeAt = Time::time() + seconds;
  if (kind == WaitKind::RealSeconds) t->resumeAt = Time::realtimeSinceStartup() + seconds;
}
}  // namespace detail

RoutineScheduler::~RoutineScheduler() {
  for (RoutineTask* t : active_)
    if (t->id && t->root) t->root.destroy();
}

std::uint32_t RoutineScheduler::Start(Component* owner, Routine routine) {
  if (!routine) return 0;
  RoutineTask* t;
  if (!free_.empty()) {
    t = free_.back();
    free_.pop_back();
  } else {
    tasks_.emplace_back();
    t = &tasks_.back();
  }
  *t = RoutineTask{};
  t->id = nextId_++;
  if (nextId_ == 0) nextId_ = 1;
  t->owner = owner;
  t->object = owner ? owner->gameObject() : nullptr;
  t->root = routine.release();
  t->root.promise().task = t;
  t->leaf = t->root;
  active_.push_back(t);
  ++live_;
  const std::uint32_t id = t->id;
  Run(*t);
  return IsRunning(id) ? id : 0;
}

void RoutineScheduler::Run(RoutineTask& t) {
  t.running = true;
  t.wait = WaitKind::None;
  t.leaf.resume();
  t.running = false;
  if (t.stopRequested || t.root.done()) Finish(t);
}

void RoutineScheduler::Finish(RoutineTask& t) {
  // Destroying the outermost frame destroys the nested ones it holds.
  if (t.root) t.root.destroy();
  t.root = {};
  t.id = 0;
  t.owner = nullptr;
  t.object = nullptr;
  --live_;
  holes_ = true;  // the entry is recycled once Resume has dropped it from the active list
}

void RoutineScheduler::Stop(std::uint32_t id) {
  if (!id) return;
  for (RoutineTask* t : active_)
    if (t->id == id) {
      if (t->running)
        t->stopRequested = true;  // it is on the stack; finish once it suspends
      else
        Finish(*t);
      return;
    }
}

void RoutineScheduler::StopAll(const Component* owner) {
  for (RoutineTask* t : active_)
    if (t->id && t->owner == owner) {
      if (t->running)
        t->stopRequested = true;
      else
        Finish(*t);
    }
}

void RoutineScheduler::StopAllOf(const GameObject* object) {
  for (RoutineTask* t : active_)
    if (t->id && t->object == object) {
      if (t->running)
        t->stopRequested = true;
      else
        Finish(*t);
    }
}

bool RoutineScheduler::IsRunning(std::uint32_t id) const {
  if (!id) return false;
  for (const RoutineTask* t : active_)
    if (t->id == id) return true;
  return false;
}

void RoutineScheduler::Resume() {
  const long long frame = Time::frameCount();
  ++resumeDepth_;
  // Routines started while resuming are appended and wait for a later frame anyway.
  for (std::size_t i = 0; i < active_.size(); ++i) {
    RoutineTask& t = *active_[i];
    if (!t.id || t.suspendFrame >= frame) continue;
    bool ready = false;
    switch (t.wait) {
      case WaitKind::None:
      case WaitKind::NextFrame:
        ready = true;
        break;
      case WaitKind::ScaledSeconds:
        ready = Time::time() >= t.resumeAt;
        break;
      case WaitKind::RealSeconds:
        ready = Time::realtimeSinceStartup() >= t.resumeAt;
        break;
      case WaitKind::Condition:
        ready = t.call(t.predicate) == t.expected;
        break;
    }
    if (ready) Run(t);
  }
  if (--resumeDepth_ == 0 && holes_) {
    std::size_t w = 0;
    for (RoutineTask* t : active_) {
      if (t->id)
        active_[w++] = t;
      else
        free_.push_back(t);
    }
    active_.resize(w);
    holes_ = false;
  }
}

}  // namespace swarm
