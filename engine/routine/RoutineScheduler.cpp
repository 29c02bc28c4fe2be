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
    t->slot = static_cast<std::uint32_t>(tasks_.size() - 1);
    holders_.emplace_back();
  }
  const std::uint32_t slot = t->slot;
  *t = RoutineTask{};
  t->slot = slot;
  // An id is never 0: skip the start numbers whose low half is 0.
  if (static_cast<std::uint32_t>(nextSeq_) == 0) ++nextSeq_;
  Holder& holder = holders_[slot];
  holder.seq = nextSeq_++;
  holder.owner = owner;
  holder.object = owner ? owner->gameObject() : nullptr;
  // Stopping the routines of an owner or object that never had one can then skip the lookup
  // (most components and objects never start one).
  if (owner) owner->routined_ = true;
  if (holder.object) holder.object->routined_ = true;
  t->id = static_cast<std::uint32_t>(holder.seq);
  if (slotById_.size() < tasks_.size() * 2) {
    slotById_.assign(slotById_.empty() ? 256 : slotById_.size() * 2, 0);
    for (const RoutineTask* a : active_)
      if (a->id) slotById_[a->id & (slotById_.size() - 1)] = a->slot;
  }
  slotById_[t->id & (slotById_.size() - 1)] = slot;
  t->root = routine.release();
  t->root.promise().task = t;
  t->leaf = t->root;
  active_.push_back(t);
  owners_.Add(holder.owner, slot);
  objects_.Add(holder.object, slot);
  ++live_;
  const std::uint32_t id = t->id;
  Run(*t);
  // An ended task is only recycled by Resume, so the entry still tells whether this one lives.
  return t->id == id ? id : 0;
}

void RoutineScheduler::Run(RoutineTask& t) {
  t.running = true;
  t.wait = WaitKind::None;
  t.leaf.resume();
  t.running = false;
  if (t.stopRequested || t.root.done()) Finish(t);
}

void RoutineScheduler::Finish(RoutineTask& t) {
  if (!t.id) return;
  Holder& holder = holders_[t.slot];
  owners_.Remove(holder.owner, t.slot);
  objects_.Remove(holder.object, t.slot);
  holder.owner = nullptr;
  holder.object = nullptr;
  t.id = 0;
  --live_;
  // The entry is recycled once Resume has dropped it from the active list.
  // Unlisted first: destructors in the frame may stop routines of the same owner. Destroying
  // the outermost frame destroys the nested ones it holds.
  if (Routine::handle_type root = std::exchange(t.root, {})) root.destroy();
}

RoutineTask* RoutineScheduler::Lookup(std::uint32_t id) const {
  if (!id) return nullptr;
  // The latest start number ending in `id`; the active list is in start-number order.
  const std::uint64_t last = nextSeq_ - 1;
  const std::uint32_t back = static_cast<std::uint32_t>(last) - id;
  if (back > last) return nullptr;
  const std::uint64_t seq = last - back;
  if (!slotById_.empty()) {
    const std::uint32_t slot = slotById_[id & (slotById_.size() - 1)];
    // Start numbers are never reused and a finished task's id is 0, so this is the live task.
    if (slot < tasks_.size() && holders_[slot].seq == seq && tasks_[slot].id == id)
      return const_cast<RoutineTask*>(&tasks_[slot]);
  }
  // In start-number order: the whole list, or during a pass the entries kept so far and those
  // not yet visited.
  auto search = [&](std::size_t from, std::size_t to) -> RoutineTask* {
    const auto first = active_.begin() + static_cast<std::ptrdiff_t>(from);
    const auto last = active_.begin() + static_cast<std::ptrdiff_t>(to);
    auto it = std::lower_bound(first, last, seq, [this](const RoutineTask* t, std::uint64_t s) {
      return holders_[t->slot].seq < s;
    });
    if (it == last || holders_[(*it)->slot].seq != seq || (*it)->id != id) return nullptr;
    return *it;
  };
  if (!compacting_) return search(0, active_.size());
  if (RoutineTask* t = search(0, passKept_)) return t;
  return search(passNext_, active_.size());
}

void RoutineScheduler::Stop(std::uint32_t id) {
  RoutineTask* t = Lookup(id);
  if (!t) return;
  if (t->running)
    t->stopRequested = true;  // it is on the stack; finish once it suspends
  else
    Finish(*t);
}

void RoutineScheduler::StopListed(const RoutineIndex& index, const void* key) {
  // From the front each time: ending a routine runs destructors in its frame, which may start
  // or stop others of the same key. Running ones (on the stack) end once they suspend.
  for (;;) {
    std::uint32_t slot = index.First(key);
    while (slot != RoutineIndex::kNone && tasks_[slot].running) {
      tasks_[slot].stopRequested = true;
      slot = index.Next(slot);
    }
    if (slot == RoutineIndex::kNone) return;
    Finish(tasks_[slot]);
  }
}

void RoutineScheduler::StopAll(const Component* owner) {
  StopListed(owners_, owner);
}

void RoutineScheduler::StopAllOf(const GameObject* object) {
  StopListed(objects_, object);
}

bool RoutineScheduler::IsRunning(std::uint32_t id) const {
  return Lookup(id) != nullptr;
}

namespace {
// Whether a suspended task's wait is over. A condition is user code, which may start or stop
// routines.
[[gnu::always_inline]] inline bool WaitOver(const RoutineTask& t) {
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
  if (resumeDepth_ > 0) {
    // A pass made from inside a routine: the outer pass has already moved the entries between
    // passKept_ and passNext_ down, and tidies the list itself.
    ++resumeDepth_;
    for (std::size_t i = 0; i < active_.size(); ++i) {
      if (i >= passKept_ && i < passNext_) continue;
      RoutineTask& t = *active_[i];
      if (t.id && t.suspendFrame < frame && WaitOver(t)) Run(t);
    }
    --resumeDepth_;
    return;
  }
  // The outermost pass also drops the finished entries as it goes, while each task is still in
  // cache from its own check: a second walk would read every task once more. Lookup knows which
  // parts of the list are in order meanwhile (see passKept_), as the code a check or a resume
  // runs may stop routines.
  ++resumeDepth_;
  std::size_t kept = 0;
  // Routines started while resuming are appended and wait for a later frame anyway.
  for (std::size_t i = 0; i < active_.size(); ++i) {
    RoutineTask* const task = active_[i];
    RoutineTask& t = *task;
    if (t.id && t.suspendFrame < frame) {
      // Until the first finished entry the list is as it was, and needs no telling apart.
      if (kept != i) {
        passKept_ = kept;
        passNext_ = i;
      }
      if (WaitOver(t)) Run(t);
    }
    if (t.id) {
      if (kept != i) active_[kept] = task;
      ++kept;
    } else {
      dropped_.push_back(task);
      compacting_ = true;
    }
  }
  active_.resize(kept);
  compacting_ = false;
  // Recycled only now, so that no start made during the pass could take a task still listed.
  free_.insert(free_.end(), dropped_.begin(), dropped_.end());
  dropped_.clear();
  --resumeDepth_;
}

}  // namespace swarm
