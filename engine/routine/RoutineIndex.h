#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace swarm {

// The tasks of each key (a component or an object), by task slot, in the order they were added:
// intrusive lists whose links live here, one pair per slot. Lookup, add and remove cost the
// same whatever the number of other keys and tasks; storage only grows, so a steady state
// allocates nothing.
class RoutineIndex {
 public:
  static constexpr std::uint32_t kNone = ~std::uint32_t{0};

  void Add(const void* key, std::uint32_t slot);
  // `slot` must have been added under `key` and not removed since.
  void Remove(const void* key, std::uint32_t slot);
  // The oldest slot still listed under `key`, or kNone.
  std::uint32_t First(const void* key) const;
  std::uint32_t Next(std::uint32_t slot) const { return links_[slot].next; }

 private:
  struct Links {
    std::uint32_t prev = kNone;
    std::uint32_t next = kNone;
  };
  struct List {
    const void* key = nullptr;  // null: an empty table entry
    std::uint32_t head = kNone;
    std::uint32_t tail = kNone;
  };
  std::size_t Home(const void* key) const;
  // The table entry of `key` (or of the null key), or null.
  List* Find(const void* key);
  const List* Find(const void* key) const;
  void Grow();

  std::vector<Links> links_;
  std::vector<List> table_;  // open addressing, linear probing; size a power of two
  std::size_t used_ = 0;
  // The list of tasks without an owner, kept apart because a null key marks an empty entry.
  List null_;
};

}  // namespace swarm
