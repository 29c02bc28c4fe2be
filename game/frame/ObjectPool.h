#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"

namespace swarm {

struct Prefab;

// Keeps every copy made from a template under a key (by convention the template's name, "10003",
// "Coin") and hands a hidden copy out again instead of making a new one. Copies are children of
// the pool's object; they are deactivated when returned and destroyed only by Clear, CleanEnemy
// and ClearAll, so no user may destroy a pooled copy itself.
class ObjectPool : public Component {
 public:
  // Registered in Awake; null once the pool is destroyed.
  static ObjectPool* instance;
  // The pool of the scene. The game always has one; when none exists a pool object is made in
  // the current scene (with a warning), so a caller never gets null while a scene exists.
  static ObjectPool* Instance();

  // Key -> every copy made under it, active or not, in creation order.
  std::unordered_map<std::string, std::vector<Handle<GameObject>>> cache;

  void Awake() override;
  void OnDestroy() override;
  ~ObjectPool() override;

  // A ready, active copy: the first inactive copy of `key` in creation order, or a new copy of
  // `prefab` made under the pool. Finding the inactive copy does not walk the key's list: each
  // copy carries a small watcher component that notes when it goes inactive. The copy is placed at
  // the world position and rotation, activated, and then OnReset runs on each IResetable component
  // of its root object. Null (with an error line) only when a new copy is needed and `prefab` is
  // null.
  GameObject* CreateObject(const std::string& key, const Prefab* prefab, const Vector3& position,
                           const Quaternion& rotation);
  GameObject* CreateObject(const std::string& key, const Prefab& prefab, const Vector3& position,
                           const Quaternion& rotation);
  // Returns a copy after `delay` scaled seconds (at the earliest in the next frame): OnDestorys
  // on each IOnDestory component of its root object, then it is deactivated and becomes usable.
  // Pending returns wait in one queue served by a single routine of the pool, so they stop, like
  // any routine of the pool, when its object is deactivated. Nothing happens if by then the copy
  // is gone, or if it has been
  // handed out again in the meantime (its hand-out count changed): a late return must not hide a
  // copy that is now in use elsewhere.
  void CollectObject(GameObject* object, float delay = 0.0f);
  // Destroys every copy of `key` (OnDestorys on the first IOnDestory component of each first)
  // and forgets the key. An unknown key does nothing.
  void Clear(const std::string& key);
  // Clear of "10000".."10010" and then "20000".."20010": every monster and boss copy.
  void CleanEnemy();
  // Forgets every key and destroys every child of the pool's object, active or not, without
  // calling OnDestorys.
  void ClearAll();

  // How many times the pool has handed `object` out (0 for an object it never handed out).
  // A user with its own delayed work on a copy can compare this to know whether the copy it
  // scheduled for is still the same use.
  std::uint32_t UseCount(const GameObject* object) const;

 private:
  class CopyWatch;
  // Indices into a key's list of the copies that may be usable, smallest first, and which
  // indices are in it. Every inactive copy of the key is in it; a listed one is checked when
  // taken out, because it may have been activated again by other code.
  struct FreeCopies {
    std::vector<std::uint32_t> heap;
    std::vector<bool> queued;
  };
  struct PendingReturn {
    float due;        // scaled time
    long long frame;  // asked for in this frame; returned in a later one
    std::uint64_t order;
    Handle<GameObject> object;
    std::uint32_t use;
  };
  static bool Later(const PendingReturn& a, const PendingReturn& b);

  GameObject* HandOut(GameObject* copy, const Vector3& position, const Quaternion& rotation);
  void MarkUsable(const std::string& key, std::uint32_t index);
  Routine ReturnDue();
  void Return(const PendingReturn& r);

  // Instance id of a copy -> number of hand-outs (the instance id is never reused).
  std::unordered_map<std::int64_t, std::uint32_t> uses_;
  std::unordered_map<std::string, FreeCopies> free_;
  std::vector<PendingReturn> returns_;  // a heap, earliest due first
  std::vector<PendingReturn> dueNow_;
  std::vector<PendingReturn> held_;
  std::uint64_t nextOrder_ = 0;
  Coroutine collector_;
};

}  // namespace swarm
