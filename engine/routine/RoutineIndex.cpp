#include "engine/routine/RoutineIndex.h"

#include <utility>

namespace swarm {

std::size_t RoutineIndex::Home(const void* key) const {
  // Objects are at least 8-byte aligned; mix the address so neighbours spread over the table.
  const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key) >> 3);
  return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> 20) & (table_.size() - 1);
}

const RoutineIndex::List* RoutineIndex::Find(const void* key) const {
  if (!key) return &null_;
  if (table_.empty()) return nullptr;
  for (std::size_t i = Home(key);; i = (i + 1) & (table_.size() - 1)) {
    if (table_[i].key == key) return &table_[i];
    if (!table_[i].key) return nullptr;
  }
}

RoutineIndex::List* RoutineIndex::Find(const void* key) {
  return const_cast<List*>(static_cast<const RoutineIndex*>(this)->Find(key));
}

std::uint32_t RoutineIndex::First(const void* key) const {
  const List* l = Find(key);
  return l ? l->head : kNone;
}

void RoutineIndex::Grow() {
  std::vector<List> old = std::move(table_);
  table_.assign(old.empty() ? 64 : old.size() * 2, List{});
  for (const List& l : old) {
    if (!l.key) continue;
    std::size_t i = Home(l.key);
    while (table_[i].key) i = (i + 1) & (table_.size() - 1);
    table_[i] = l;
  }
}

void RoutineIndex::Add(const void* key, std::uint32_t slot) {
  if (slot >= links_.size()) links_.resize(slot + 1);
  List* l = Find(key);
  if (!l) {
    if ((used_ + 1) * 2 > table_.size()) Grow();
    std::size_t i = Home(key);
    while (table_[i].key) i = (i + 1) & (table_.size() - 1);
    l = &table_[i];
    l->key = key;
    ++used_;
  }
  links_[slot] = Links{l->tail, kNone};
  if (l->tail != kNone)
    links_[l->tail].next = slot;
  else
    l->head = slot;
  l->tail = slot;
}

void RoutineIndex::Remove(const void* key, std::uint32_t slot) {
  List* l = Find(key);
  if (!l) return;
  const Links at = links_[slot];
  if (at.prev != kNone)
    links_[at.prev].next = at.next;
  else
    l->head = at.next;
  if (at.next != kNone)
    links_[at.next].prev = at.prev;
  else
    l->tail = at.prev;
  links_[slot] = Links{};
  if (!key || l->head != kNone) return;
  // The key has no task left: empty its entry and pull later entries of the probe run back, so
  // lookups never meet tombstones.
  const std::size_t mask = table_.size() - 1;
  std::size_t hole = static_cast<std::size_t>(l - table_.data());
  table_[hole] = List{};
  --used_;
  for (std::size_t i = (hole + 1) & mask; table_[i].key; i = (i + 1) & mask) {
    const std::size_t home = Home(table_[i].key);
    // It may move back unless its home lies in the cyclic range (hole, i].
    const bool stays = hole <= i ? (home > hole && home <= i) : (home > hole || home <= i);
    if (!stays) {
      table_[hole] = table_[i];
      table_[i] = List{};
      hole = i;
    }
  }
}

}  // namespace swarm
