#include "engine/routine/RoutineScheduler.h"

#include <algorithm>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SlabPool.h"
#include "engine/time/Time.h"

namespace swarm {

void* Routine::promise_type::operator new(std::size_t size) {
  if (SlabPool* pool = SlabPool::ForSize(size)) return pool->Allocate(size);
  return ::operator new(size);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
  if (SlabPool* pool = SlabPool::ForSize(size))
    pool->Free(frame, size);
  else
    ::operator delete(frame);
}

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
void SuspendTask(RoutineTask* t, WaitKind kind, float seconds, void* predicate, bool (*call)(void*),
                 bool expected) {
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
  for (RoutineTask& t : tasks_)
    if (Routine::handle_type root = std::exchange(t.root, {})) root.destroy();
}

RoutineId RoutineScheduler::Start(Component* owner, Routine routine) {
  if (!routine) return {};
  std::uint32_t slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(tasks_.size());
    tasks_.emplace_back();
  }
  RoutineTask& t = tasks_[slot];
  const std::uint32_t generation = t.generation;
  t = RoutineTask{};
  t.slot = slot;
  t.generation = generation;
  t.owner = owner;
  t.object = owner ? owner->gameObject() : nullptr;
  if (t.owner) Link(t.owner->routines_, &RoutineTask::ofOwner, slot);
  if (t.object) Link(t.object->routines_, &RoutineTask::ofObject, slot);
  t.root = routine.release();
  t.root.promise().task = &t;
  t.leaf = t.root;
  started_.push_back({&t, generation});
  ++live_;
  const RoutineId id{slot, generation};
  Run(t);
  return Lookup(id) ? id : RoutineId{};
}

void RoutineScheduler::Run(RoutineTask& t) {
  t.running = true;
  t.wait = WaitKind::None;
  t.leaf.resume();
  t.running = false;
  if (t.stopRequested || t.root.done()) Finish(t);
}

void RoutineScheduler::Finish(RoutineTask& t) {
  if (!t.root) return;
  if (t.owner) Unlink(t.owner->routines_, &RoutineTask::ofOwner, t.slot);
  if (t.object) Unlink(t.object->routines_, &RoutineTask::ofObject, t.slot);
  t.owner = nullptr;
  t.object = nullptr;
  if (++t.generation == 0) t.generation = 1;
  --live_;
  ++stale_;
  // Unlisted and renamed first: destructors in the frame may stop or start routines, of the same
  // owner too. Destroying the outermost frame destroys the nested ones it holds. The slot is
  // free for a new start only once that is over.
  Routine::handle_type root = std::exchange(t.root, {});
  t.leaf = {};
  root.destroy();
  free_.push_back(t.slot);
}

RoutineTask* RoutineScheduler::Lookup(RoutineId id) const {
  if (!id || id.slot >= tasks_.size()) return nullptr;
  const RoutineTask& t = tasks_[id.slot];
  return t.root && t.generation == id.generation ? const_cast<RoutineTask*>(&t) : nullptr;
}

void RoutineScheduler::Link(RoutineList& list, LinksOf links, std::uint32_t slot) {
  tasks_[slot].*links = RoutineTask::Links{list.tail, RoutineList::kNone};
  if (list.tail != RoutineList::kNone)
    (tasks_[list.tail].*links).next = slot;
  else
    list.head = slot;
  list.tail = slot;
}

void RoutineScheduler::Unlink(RoutineList& list, LinksOf links, std::uint32_t slot) {
  const RoutineTask::Links at = tasks_[slot].*links;
  if (at.prev != RoutineList::kNone)
    (tasks_[at.prev].*links).next = at.next;
  else
    list.head = at.next;
  if (at.next != RoutineList::kNone)
    (tasks_[at.next].*links).prev = at.prev;
  else
    list.tail = at.prev;
  tasks_[slot].*links = RoutineTask::Links{};
}

void RoutineScheduler::Stop(RoutineId id) {
  RoutineTask* t = Lookup(id);
  if (!t) return;
  if (t->running)
    t->stopRequested = true;  // it is on the stack; finish once it suspends
  else
    Finish(*t);
}

void RoutineScheduler::StopListed(const RoutineList& list, LinksOf links) {
  // From the front each time: ending a routine runs destructors in its frame, which may start
  // or stop others of the same list. Running ones (on the stack) end once they suspend.
  for (;;) {
    std::uint32_t slot = list.head;
    while (slot != RoutineList::kNone && tasks_[slot].running) {
      tasks_[slot].stopRequested = true;
      slot = (tasks_[slot].*links).next;
    }
    if (slot == RoutineList::kNone) return;
    Finish(tasks_[slot]);
  }
}

void RoutineScheduler::StopAll(const Component* owner) {
  if (owner) StopListed(owner->routines_, &RoutineTask::ofOwner);
}

void RoutineScheduler::StopAllOf(const GameObject* object) {
  if (object) StopListed(object->routines_, &RoutineTask::ofObject);
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
  return Lookup(id) != nullptr;
}

namespace {
// Whether a suspended task's wait is over. A condition is user code, which may start or stop
// routines.
bool WaitOver(const RoutineTask& t) {
  switch (t.wait) {
    case WaitKind::None:
    case WaitKind::NextFrame:
      return true;
    case WaitKind::ScaledSeconds:
      return Time::time() >= t.resumeAt;
    case WaitKind::RealSeconds:
      return Time::realtimeSinceStartup() >= t.resumeAt;
    case WaitKind::Condition:
      return t.call(t.predicate) == t.expected;
  }
  return false;
}
}  // namespace

void RoutineScheduler::Resume() {
  const long long frame = Time::frameCount();
  ++resumeDepth_;
  // By index: routines started meanwhile are appended, and wait for a later frame anyway. One on
  // the stack (a pass made from inside a routine) is left to its own resume.
  for (std::size_t i = 0; i < started_.size(); ++i) {
    RoutineTask& t = *started_[i].task;
    if (t.generation == started_[i].generation && !t.running && t.suspendFrame < frame &&
        WaitOver(t))
      Run(t);
  }
  // Only the outermost pass drops the ended entries, so that no pass has the list move under it.
  if (--resumeDepth_ > 0 || stale_ == 0) return;
  started_.erase(
      std::remove_if(started_.begin(), started_.end(),
                     [](const Started& s) { return s.task->generation != s.generation; }),
      started_.end());
  stale_ = 0;
}

}  // namespace swarm
