#pragma once

#include <cstdint>

#include "engine/core/Object.h"

namespace swarm {

// A generation-checked reference to an object that may be destroyed before the holder.
// Reads as null once the target is destroyed (at the end-of-frame flush); calls through a
// null handle are the caller's to guard: `if (auto* e = enemy.get()) ...`.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) {  // NOLINT: implicit on purpose, handles replace raw pointers in fields
    if (target) {
      slot_ = target->slot();
      generation_ = target->generation();
    }
  }
  template <class U>
  Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.get())) {}

  T* get() const {
    return generation_ ? static_cast<T*>(Object::Resolve(slot_, generation_)) : nullptr;
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Handle& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  void reset() { slot_ = generation_ = 0; }

 private:
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;  // 0 never matches a live object
};

}  // namespace swarm
