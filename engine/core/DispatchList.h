#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace swarm {

class Component;

// The components due one of the per-frame calls (FixedUpdate, Update or LateUpdate), in
// creation order. A component is listed only while it is due its call (Scene::Relist says when),
// so a pass reads none of the others, such as the inactive copies an object pool holds.
//
// Each entry carries its component's creation number, and a component that leaves only empties
// its entry. One that comes back while the entry is still there takes it again; one that comes
// back after the empty entries were cleared away is put where its number belongs. Either way a
// pass meets the components in creation order, whatever order they came back in.
class DispatchList {
 public:
  // `order` is the component's creation number. `place` is where it was last listed: a hint,
  // checked before use, which these keep up to date.
  void Enter(Component* c, std::uint64_t order, std::uint32_t& place);
  void Leave(const Component* c, std::uint64_t order, std::uint32_t& place);

  // Calls `call(c)` for every listed component in order. A change made by a call applies to the
  // rest of the pass: one that leaves is not called, one that enters after the current place is,
  // one that enters before it waits for the next pass. Passes do not nest.
  template <class Call>
  void Run(Call call) {
    running_ = true;
    for (cursor_ = 0; cursor_ < entries_.size(); ++cursor_)
      if (Component* c = entries_[cursor_].component) call(c);
    running_ = false;
    ClearIfSparse();
  }

  std::size_t count() const { return entries_.size() - empty_; }

 private:
  struct Entry {
    std::uint64_t order;
    Component* component;  // null once it left
  };

  // The first entry whose creation number is not below `order`.
  std::size_t Seek(std::uint64_t order) const;
  void ClearIfSparse();

  std::vector<Entry> entries_;  // by creation number
  std::size_t empty_ = 0;
  std::size_t cursor_ = 0;  // the entry being called while running_
  bool running_ = false;
};

}  // namespace swarm
