/*
 * Gives each object a slot and a generation when it is constructed and retires the pair when it is
 * destroyed, so a stale handle is told apart from the slot's next user.
 */
#include "engine/core/Object.h"

#include <vector>

namespace swarm {
namespace {
struct Entry {
  Object* object = nullptr;
  // Starts at 1 because Handle keeps 0 for null.
  std::uint32_t generation = 1;
};
struct Registry {
  std::vector<Entry> entries;
  std::vector<std::uint32_t> freeSlots;
  std::int64_t nextId = 1;
};
Registry& registry() {
  static Registry r;
  return r;
}
}  // namespace

Object::Object() {
  Registry& r = registry();
  if (!r.freeSlots.empty()) {
    slot_ = r.freeSlots.back();
    r.freeSlots.pop_back();
  } else {
    slot_ = static_cast<std::uint32_t>(r.entries.size());
    r.entries.push_back({});
  }
  Entry& e = r.entries[slot_];
  e.object = this;
  generation_ = e.generation;
  instanceId_ = r.nextId++;
}

Object::~Object() {
  Registry& r = registry();
  Entry& e = r.entries[slot_];
  e.object = nullptr;
  // Bumping the generation is what invalidates every handle taken so far.
  ++e.generation;
  r.freeSlots.push_back(slot_);
}

Object* Object::Resolve(std::uint32_t slot, std::uint32_t generation) {
  const Registry& r = registry();
  if (slot >= r.entries.size()) return nullptr;
  const Entry& e = r.entries[slot];
  // After the object in slot 5, generation 1, dies, the slot moves to generation 2 and a lookup of
  // (5, 1) gives null.
  return e.generation == generation ? e.object : nullptr;
}

}  // namespace swarm
