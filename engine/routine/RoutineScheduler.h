#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineIndex.h"

namespace swarm {

class Component;
class GameObject;

// One running routine: its outermost frame, the innermost frame currently suspended, and the
// wait it is suspended on. Tasks are pooled and keep a stable address while alive. One task is
// one cache line: a frame's resume pass reads nothing else of the scheduler's.
struct alignas(64) RoutineTask {
  std::uint32_t id = 0;  // 0 when the entry is free
  float resumeAt = 0.0f;
  long long suspendFrame = 0;
  WaitKind wait = WaitKind::None;
  bool expected = true;
  bool running = false;
  bool stopRequested = false;
  std::uint32_t slot = 0;  // place in the scheduler's task store, fixed for the entry's life
  void* predicate = nullptr;
  bool (*call)(void*) = nullptr;
  coro::coroutine_handle<> leaf;
  Routine::handle_type root;
};

// Runs the routines of one scene in the order they were started. Starting, stopping and the
// per-owner and per-object stops cost the same however many other routines are waiting (a
// lookup by id is a binary search); Resume visits every routine once.
class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Takes the routine and runs it synchronously to its first wait. Returns its id (0 when it
  // finished already or could not start).
  std::uint32_t Start(Component* owner, Routine routine);
  void Stop(std::uint32_t id);
  void StopAll(const Component* owner);
  void StopAllOf(const GameObject* object);
  bool IsRunning(std::uint32_t id) const;
  // Resumes every routine whose wait is over (step 8 of the frame).
  void Resume();
  std::size_t count() const { return live_; }

 private:
  void Run(RoutineTask& t);
  void Finish(RoutineTask& t);
  // The task that `id` was given to, if it is still in the active list (running or not).
  RoutineTask* Lookup(std::uint32_t id) const;
  void StopListed(const RoutineIndex& index, const void* key);

  // What only starting and stopping need, by task slot.
  struct Holder {
    Component* owner = nullptr;
    GameObject* object = nullptr;
    std::uint64_t seq = 0;  // start number; the id is its low 32 bits. Kept after the task ends.
  };

  std::deque<RoutineTask> tasks_;
  std::vector<RoutineTask*> free_;
  std::vector<RoutineTask*> active_;  // start order; finished entries removed after Resume
  std::vector<Holder> holders_;
  // The slot last started under each id's low bits: a stop by id finds its task at once, and
  // falls back to a search of the active list when another start has taken the place.
  std::vector<std::uint32_t> slotById_;
  RoutineIndex owners_;
  RoutineIndex objects_;
  std::uint64_t nextSeq_ = 1;
  std::size_t live_ = 0;
  int resumeDepth_ = 0;
  // During the outermost Resume pass: active_[0, passKept_) are the entries kept so far,
  // active_[passNext_, end) those not yet visited; both in start order, the part between is stale.
  bool compacting_ = false;
  std::size_t passKept_ = 0;
  std::size_t passNext_ = 0;
  std::vector<RoutineTask*> dropped_;  // finished tasks taken off the list in the current pass
};

}  // namespace swarm
