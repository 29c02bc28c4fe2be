#include "engine/routine/RoutineIndex.h"

#include <utility>

#include "engine/routine/RoutineScheduler.h"

namespace swarm {

std::size_t RoutineIndex::Home(const void* key) const {
  // Objects are at least 8-byte aligned; mix the address so neighbours spread over the table.
  const auto bits = reinterpret_cast<std::uintptr_t>(key) >> 3;
  return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> 20) & (slots_.size() - 1);
}

std::size_t RoutineIndex::Find(const void* key) const {
  if (slots_.empty()) return kNone;
  for (std::size_t i = Home(key);; i = (i + 1) & (slots_.size() - 1)) {
    if (slots_[i].key == key) return i;
    if (!slots_[i].key) return kNone;
  }
}

RoutineTask* RoutineIndex::First(const void* key) const {
  if (!key) return nullHead_;
  const std::size_t i = Find(key);
  return i == kNone ? nullptr : slots_[i].head;
}

void RoutineIndex::Grow() {
  std::vector<Slot> old = std::move(slots_);
  slots_.assign(old.empty() ? 64 : old.size() * 2, Slot{});
  for (const Slot& s : old) {
    if (!s.key) continue;
    std::size_t i = Home(s.key);
    while (slots_[i].key) i = (i + 1) & (slots_.size() - 1);
    slots_[i] = s;
  }
}

void RoutineIndex::Add(const void* key, RoutineTask* task) {
  RoutineLinks& l = task->*links_;
  l.next = nullptr;
  RoutineTask** head;
  RoutineTask** tail;
  if (!key) {
    head = &nullHead_;
    tail = &nullTail_;
  } else {
    std::size_t i = Find(key);
    if (i == kNone) {
      if ((used_ + 1) * 2 > slots_.size()) Grow();
      i = Home(key);
      while (slots_[i].key) i = (i + 1) & (slots_.size() - 1);
      slots_[i].key = key;
      ++used_;
    }
    Slot* s = &slots_[i];
    head = &s->head;
    tail = &s->tail;
  }
  l.prev = *tail;
  if (*tail)
    ((*tail)->*links_).next = task;
  else
    *head = task;
  *tail = task;
}

void RoutineIndex::Remove(const void* key, RoutineTask* task) {
  RoutineLinks& l = task->*links_;
  RoutineTask** head;
  RoutineTask** tail;
  Slot* s = nullptr;
  if (!key) {
    head = &nullHead_;
    tail = &nullTail_;
  } else {
    const std::size_t i = Find(key);
    if (i == kNone) return;
    s = &slots_[i];
    head = &s->head;
    tail = &s->tail;
  }
  if (l.prev)
    (l.prev->*links_).next = l.next;
  else
    *head = l.next;
  if (l.next)
    (l.next->*links_).prev = l.prev;
  else
    *tail = l.prev;
  l = RoutineLinks{};
  if (!s || s->head) return;
  // The key has no task left: empty its slot and pull later entries of the probe run back, so
  // lookups never need tombstones.
  const std::size_t mask = slots_.size() - 1;
  std::size_t hole = static_cast<std::size_t>(s - slots_.data());
  slots_[hole] = Slot{};
  --used_;
  for (std::size_t i = (hole + 1) & mask; slots_[i].key; i = (i + 1) & mask) {
    const std::size_t home = Home(slots_[i].key);
    // Move it when its home is not inside the cyclic range (hole, i].
    const bool between = hole <= i ? (home > hole && home <= i) : (home > hole || home <= i);
    if (!between) {
      slots_[hole] = slots_[i];
      slots_[i] = Slot{};
      hole = i;
    }
  }
}

}  // namespace swarm
