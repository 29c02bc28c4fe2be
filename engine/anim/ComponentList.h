#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace swarm {

// The registered components of one kind, in registration order, for a system that walks them
// every frame. Removal during a walk leaves a hole that the walk skips, so callbacks may
// disable or destroy anything (including the component being visited); holes are never seen
// through items() outside a walk. Components added during a walk are first visited by the next
// one. Add, Remove and Contains take constant time (amortised), whatever the length;
// steady-state use does not allocate.
template <class T>
class ComponentList {
 public:
  void Add(T* item) {
    if (!item || Find(item) != kNone) return;
    // Holes are closed lazily; close them here rather than let them grow the list (which would
    // allocate) or outnumber the live entries. Closing costs the length, so it waits until
    // enough holes have gathered to pay for it.
    const std::size_t holes = items_.size() - live_;
    if (walking_ == 0 && holes > 0 &&
        ((items_.size() == items_.capacity() && 16 * holes >= items_.size()) ||
         holes >= live_ + 16))
      Compact();
    Index(item, items_.size());
    items_.push_back(item);
  }
  void Remove(T* item) {
    if (!item) return;
    const std::size_t slot = Find(item);
    if (slot == kNone) return;
    items_[table_[slot].index] = nullptr;
    Unindex(slot);
  }
  bool Contains(const T* item) const { return item && Find(item) != kNone; }
  // Inserts keeping `less` order (for short lists that must read in a fixed order).
  template <class Less>
  void AddSorted(T* item, Less less) {
    if (!item || Contains(item)) return;
    if (walking_ == 0) Compact();
    const auto at = std::upper_bound(items_.begin(), items_.end(), item,
                                     [&](const T* a, const T* b) { return b && less(a, b); });
    const std::size_t from = static_cast<std::size_t>(at - items_.begin());
    Index(item, from);
    items_.insert(at, item);
    for (std::size_t i = from + 1; i < items_.size(); ++i)
      if (items_[i]) table_[Find(items_[i])].index = i;
  }

  template <class Fn>
  void ForEach(Fn&& fn) {
    ++walking_;
    const std::size_t n = items_.size();
    for (std::size_t i = 0; i < n; ++i)
      if (T* item = items_[i]) fn(item);
    // Holes are closed once they make up a quarter of the list, so that a walk after a few
    // removals does not pay for moving every entry behind them.
    if (--walking_ == 0 && 4 * (items_.size() - live_) > items_.size()) Compact();
  }

  // Without holes whenever no walk is running.
  const std::vector<T*>& items() const {
    if (walking_ == 0) Compact();
    return items_;
  }
  std::size_t size() const { return live_; }
  bool empty() const { return live_ == 0; }

 private:
  struct Entry {
    const T* key = nullptr;  // null: free
    std::size_t index = 0;   // into items_
  };
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  // Open addressing with linear probing over a power-of-two table at most half full.
  std::size_t Home(const T* key) const {
    std::uint64_t h = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key));
    h *= 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(h ^ (h >> 32)) & (table_.size() - 1);
  }
  std::size_t Find(const T* key) const {
    if (table_.empty()) return kNone;
    const std::size_t mask = table_.size() - 1;
    for (std::size_t i = Home(key);; i = (i + 1) & mask) {
      if (table_[i].key == key) return i;
      if (!table_[i].key) return kNone;
    }
  }
  void Index(const T* key, std::size_t index) {
    if (2 * (live_ + 1) > table_.size()) Rehash(table_.size() < 16 ? 16 : 2 * table_.size());
    const std::size_t mask = table_.size() - 1;
    std::size_t i = Home(key);
    while (table_[i].key) i = (i + 1) & mask;
    table_[i] = Entry{key, index};
    ++live_;
  }
  // Backward-shift deletion: entries further along the probe run move up, so no tombstones
  // slow the lookups of a list that churns.
  void Unindex(std::size_t slot) {
    const std::size_t mask = table_.size() - 1;
    std::size_t hole = slot;
    for (std::size_t j = (hole + 1) & mask; table_[j].key; j = (j + 1) & mask) {
      const std::size_t home = Home(table_[j].key);
      if (((j - home) & mask) >= ((j - hole) & mask)) {
        table_[hole] = table_[j];
        hole = j;
      }
    }
    table_[hole] = Entry{};
    --live_;
  }
  void Rehash(std::size_t capacity) {
    std::vector<Entry> old(capacity);
    old.swap(table_);
    const std::size_t mask = capacity - 1;
    for (const Entry& e : old)
      if (e.key) {
        std::size_t i = Home(e.key);
        while (table_[i].key) i = (i + 1) & mask;
        table_[i] = e;
      }
  }
  // Closes the holes, keeping the order; only when no walk is running.
  void Compact() const {
    if (items_.size() == live_) return;
    std::size_t w = 0;
    for (std::size_t r = 0; r < items_.size(); ++r)
      if (T* item = items_[r]) {
        if (w != r) {
          items_[w] = item;
          table_[Find(item)].index = w;
        }
        ++w;
      }
    items_.resize(w);
  }

  // Closing holes on a read keeps removal constant-time while every reader still sees a
  // list without nulls.
  mutable std::vector<T*> items_;
  mutable std::vector<Entry> table_;
  std::size_t live_ = 0;
  int walking_ = 0;
};

}  // namespace swarm
