#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/routine/Routine.h"

namespace swarm {

class Component;
class GameObject;

// One running routine: its outermost frame, the innermost frame currently suspended, the wait it
// is suspended on, and its places in the lists of its owner and its object. Tasks stay at one
// address for the scheduler's life (a frame's promise points at its task) and are reused.
struct RoutineTask {
  struct Links {
    std::uint32_t prev = RoutineList::kNone;
    std::uint32_t next = RoutineList::kNone;
  };

  Routine::handle_type root;  // null while the slot is free
  coro::coroutine_handle<> leaf;
  WaitKind wait = WaitKind::None;
  bool expected = true;
  bool running = false;
  bool stopRequested = false;
  float resumeAt = 0.0f;
  long long suspendFrame = 0;
  void* predicate = nullptr;
  bool (*call)(void*) = nullptr;
  Component* owner = nullptr;
  GameObject* object = nullptr;
  Links ofOwner;
  Links ofObject;
  std::uint32_t slot = 0;
  std::uint32_t generation = 1;
};

// Runs the routines of one scene in the order they were started. An id names its task's slot,
// so finding a routine by id is one look at that slot; a component and an object each head the
// list of their own routines, so stopping them reads no others.
class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Takes the routine and runs it synchronously to its first wait. Returns its id (null when it
  // finished already or could not start).
  RoutineId Start(Component* owner, Routine routine);
  void Stop(RoutineId id);
  void StopAll(const Component* owner);
  void StopAllOf(const GameObject* object);
  bool IsRunning(RoutineId id) const;
  // Resumes every routine whose wait is over (step 8 of the frame).
  void Resume();
  std::size_t count() const { return live_; }

 private:
  // A routine in the start-order list, with the generation it was started under: once that has
  // moved on, the entry is stale and dropped after the pass.
  struct Started {
    RoutineTask* task;
    std::uint32_t generation;
  };
  using LinksOf = RoutineTask::Links RoutineTask::*;

  void Run(RoutineTask& t);
  void Finish(RoutineTask& t);
  RoutineTask* Lookup(RoutineId id) const;
  void Link(RoutineList& list, LinksOf links, std::uint32_t slot);
  void Unlink(RoutineList& list, LinksOf links, std::uint32_t slot);
  void StopListed(const RoutineList& list, LinksOf links);

  std::deque<RoutineTask> tasks_;  // by slot
  std::vector<std::uint32_t> free_;
  std::vector<Started> started_;  // start order
  std::size_t stale_ = 0;         // entries of started_ whose routine has ended
  std::size_t live_ = 0;
  int resumeDepth_ = 0;
};

}  // namespace swarm
