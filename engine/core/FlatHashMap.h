#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace swarm {

// A hash map in one flat array: open addressing with linear probing over a power-of-two number
// of slots, at most half of them full. Erase pulls the rest of the probe run back into the gap
// (backward shift) instead of leaving a tombstone, so lookups stay short however keys come and
// go, and a map whose keys churn never needs a clean-up pass.
//
// Hash may be std::hash, even where it is the identity (small integers, addresses): the map mixes
// the hash itself before taking a slot. Key and Value must be default-constructible.
//
// Stability, which callers may rely on:
// - Insert never moves an entry unless the map grows, and it does not grow while size() stays
//   within capacity() (see Reserve). Erase may move entries that came after the erased one in
//   its probe run. So a pointer from Find or Insert holds until the next growth or Erase.
// - ForEach goes through the slots in order. That order follows from the keys, the hash and the
//   sequence of calls alone: two maps given the same calls iterate alike (nothing depends on
//   where the storage lives unless the keys themselves are addresses).
// - Clear keeps the storage: a map refilled to a size it has held before does not allocate.
// The map must not be changed from inside ForEach.
template <class Key, class Value, class Hash = std::hash<Key>, class KeyEqual = std::equal_to<Key>>
class FlatHashMap {
 public:
  FlatHashMap() = default;
  explicit FlatHashMap(Hash hash, KeyEqual equal = KeyEqual())
      : hash_(std::move(hash)), equal_(std::move(equal)) {}

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  // How many entries the map holds before it next grows.
  std::size_t capacity() const { return slots_.size() / 2; }

  // The value stored under `key`, or null.
  Value* Find(const Key& key) {
    const std::size_t at = SlotOf(key);
    return at == kMissing ? nullptr : &slots_[at].value;
  }
  const Value* Find(const Key& key) const {
    const std::size_t at = SlotOf(key);
    return at == kMissing ? nullptr : &slots_[at].value;
  }
  bool Contains(const Key& key) const { return SlotOf(key) != kMissing; }

  // Stores `value` under `key` unless the key is there already (whose value is then left as it
  // was). Returns the key's value and whether it was added.
  std::pair<Value*, bool> Insert(const Key& key, Value value) {
    if (Value* found = Find(key)) return {found, false};
    if ((size_ + 1) * 2 > slots_.size()) Rehash(slots_.empty() ? kMinSlots : slots_.size() * 2);
    std::size_t at = HomeOf(key);
    while (slots_[at].full) at = (at + 1) & mask_;
    Slot& slot = slots_[at];
    slot.key = key;
    slot.value = std::move(value);
    slot.full = true;
    ++size_;
    return {&slot.value, true};
  }
  // The value under `key`, added as Value{} when missing.
  Value& operator[](const Key& key) { return *Insert(key, Value{}).first; }

  // Removes `key`; false when it was not there.
  bool Erase(const Key& key) {
    std::size_t hole = SlotOf(key);
    if (hole == kMissing) return false;
    for (std::size_t i = (hole + 1) & mask_; slots_[i].full; i = (i + 1) & mask_) {
      // An entry may fill the hole unless its home lies in the cyclic range (hole, i]: moving it
      // before its home would put it where a lookup never starts.
      const std::size_t home = HomeOf(slots_[i].key);
      const bool stays = hole <= i ? (home > hole && home <= i) : (home > hole || home <= i);
      if (stays) continue;
      slots_[hole].key = std::move(slots_[i].key);
      slots_[hole].value = std::move(slots_[i].value);
      hole = i;
    }
    slots_[hole] = Slot{};
    --size_;
    return true;
  }

  void Clear() {
    if (size_ == 0) return;
    for (Slot& slot : slots_) slot = Slot{};
    size_ = 0;
  }
  // Makes room for `count` entries, so that inserting up to that many does not grow the map.
  void Reserve(std::size_t count) {
    std::size_t slots = kMinSlots;
    while (slots / 2 < count) slots *= 2;
    if (slots > slots_.size()) Rehash(slots);
  }

  // Calls fn(key, value) for every entry, in slot order.
  template <class F>
  void ForEach(F&& fn) {
    for (Slot& slot : slots_)
      if (slot.full) fn(static_cast<const Key&>(slot.key), slot.value);
  }
  template <class F>
  void ForEach(F&& fn) const {
    for (const Slot& slot : slots_)
      if (slot.full) fn(slot.key, slot.value);
  }

 private:
  struct Slot {
    Key key{};
    Value value{};
    bool full = false;
  };
  static constexpr std::size_t kMissing = ~std::size_t{0};
  static constexpr std::size_t kMinSlots = 16;

  // Fibonacci hashing: the top bits of the product, which every bit of the hash reaches.
  std::size_t HomeOf(const Key& key) const {
    const auto h = static_cast<std::uint64_t>(hash_(key));
    return static_cast<std::size_t>((h * 0x9E3779B97F4A7C15ull) >> shift_);
  }
  std::size_t SlotOf(const Key& key) const {
    if (size_ == 0) return kMissing;
    for (std::size_t at = HomeOf(key);; at = (at + 1) & mask_) {
      const Slot& slot = slots_[at];
      if (!slot.full) return kMissing;
      if (equal_(slot.key, key)) return at;
    }
  }
  void Rehash(std::size_t slots) {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(slots, Slot{});
    mask_ = slots - 1;
    shift_ = 64;
    for (std::size_t s = slots; s > 1; s >>= 1) --shift_;
    for (Slot& slot : old) {
      if (!slot.full) continue;
      std::size_t at = HomeOf(slot.key);
      while (slots_[at].full) at = (at + 1) & mask_;
      slots_[at] = std::move(slot);
    }
  }

  std::vector<Slot> slots_;
  std::size_t size_ = 0;
  std::size_t mask_ = 0;
  int shift_ = 64;
  Hash hash_;
  KeyEqual equal_;
};

}  // namespace swarm
