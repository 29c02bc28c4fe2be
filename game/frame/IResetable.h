#pragma once

namespace swarm {

// A component of a pooled copy that restarts itself when the pool hands the copy out again.
// ObjectPool::CreateObject calls OnReset on every such component of the copy's root object, in
// component order, after the copy has been placed and activated (so after its OnEnable).
class IResetable {
 public:
  virtual ~IResetable() = default;
  virtual void OnReset() = 0;
};

}  // namespace swarm
