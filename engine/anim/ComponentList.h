#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace swarm {

// The registered components of one kind, in registration order, for a system that walks them
// every frame. Removal during a walk leaves a hole that is closed when the outermost walk ends,
// so callbacks may disable or destroy anything (including the component being visited).
// Components added during a walk are first visited by the next one. Steady-state walks do not
// allocate.
template <class T>
class ComponentList {
 public:
  void Add(T* item) {
    if (!Contains(item)) items_.push_back(item);
  }
  void Remove(T* item) {
    auto it = std::find(items_.begin(), items_.end(), item);
    if (it == items_.end()) return;
    if (walking_ > 0) {
      *it = nullptr;
      holes_ = true;
    } else {
      items_.erase(it);
    }
  }
  bool Contains(const T* item) const {
    return std::find(items_.begin(), items_.end(), item) != items_.end();
  }
  // Inserts keeping `less` order (for short lists that must read in a fixed order).
  template <class Less>
  void AddSorted(T* item, Less less) {
    if (Contains(item)) return;
    items_.insert(std::upper_bound(items_.begin(), items_.end(), item,
                                   [&](const T* a, const T* b) { return b && less(a, b); }),
                  item);
  }

  template <class Fn>
  void ForEach(Fn&& fn) {
    ++walking_;
    const std::size_t n = items_.size();
    for (std::size_t i = 0; i < n; ++i)
      if (T* item = items_[i]) fn(item);
    if (--walking_ == 0 && holes_) {
      items_.erase(std::remove(items_.begin(), items_.end(), nullptr), items_.end());
      holes_ = false;
    }
  }

  // Without holes whenever no walk is running.
  const std::vector<T*>& items() const { return items_; }
  std::size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }

 private:
  std::vector<T*> items_;
  int walking_ = 0;
  bool holes_ = false;
};

}  // namespace swarm
