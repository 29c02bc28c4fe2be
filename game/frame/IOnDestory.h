#pragma once

namespace swarm {

// A component of a pooled copy that tidies up when the copy goes back to the pool.
// ObjectPool::CollectObject calls OnDestorys on every such component of the copy's root object
// before deactivating it; ObjectPool::Clear calls it on the first one only, before destroying
// the copy. ObjectPool::ClearAll calls nothing.
class IOnDestory {
 public:
  virtual ~IOnDestory() = default;
  virtual void OnDestorys() = 0;
};

}  // namespace swarm
