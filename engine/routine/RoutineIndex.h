#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace swarm {

struct RoutineTask;

// Where a task sits in one of its per-key lists.
struct RoutineLinks {
  RoutineTask* prev = nullptr;
  RoutineTask* next = nullptr;
};

// The live tasks of each key (a component or an object), in the order they were added, as
// intrusive lists threaded through `RoutineTask::*links`. Lookup, add and remove cost the same
// whatever the number of other keys and tasks; the table only allocates when it grows.
class RoutineIndex {
 public:
  explicit RoutineIndex(RoutineLinks RoutineTask::*links) : links_(links) {}

  void Add(const void* key, RoutineTask* task);
  // `task` must have been added under `key` and not removed since.
  void Remove(const void* key, RoutineTask* task);
  // The oldest task still listed under `key`, or null.
  RoutineTask* First(const void* key) const;
  std::size_t keys() const { return used_ + (nullHead_ ? 1 : 0); }

 private:
  struct Slot {
    const void* key = nullptr;  // null: empty
    RoutineTask* head = nullptr;
    RoutineTask* tail = nullptr;
  };
  std::size_t Home(const void* key) const;
  static constexpr std::size_t kNone = ~std::size_t{0};
  // The slot holding `key`, or kNone.
  std::size_t Find(const void* key) const;
  void Grow();

  RoutineLinks RoutineTask::*links_;
  std::vector<Slot> slots_;  // open addressing, linear probing; size a power of two
  std::size_t used_ = 0;
  // Tasks without an owner, kept apart because a null key marks an empty slot.
  RoutineTask* nullHead_ = nullptr;
  RoutineTask* nullTail_ = nullptr;
};

}  // namespace swarm
