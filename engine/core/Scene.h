#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DispatchList.h"
#include "engine/core/FrameOrder.h"
#include "engine/core/Handle.h"

namespace swarm {

class Component;
class GameObject;
class Object;
class Transform;
class RoutineScheduler;
class InvokeScheduler;

// Base of a per-scene engine system (physics world, navigation, tweens, canvas, ...).
// A system is created on first use by Scene::System<T>() and registers its frame hooks then.
class SceneSystem {
 public:
  virtual ~SceneSystem() = default;
};

namespace detail {
// A small number per system class, given on first use, so that finding a scene's system is an
// index rather than a hash of the class name.
int NextSystemSlot();
template <class T>
int SystemSlot() {
  static const int slot = NextSystemSlot();
  return slot;
}
}  // namespace detail

// Owns every GameObject of one scene and runs the frame loop written in FrameOrder.h.
// One scene is current at a time; GameObject::Create, Find and Instantiate use it.
class Scene {
 public:
  explicit Scene(std::string name = "Scene");
  // Destroys every object (OnDisable, OnDestroy) and the systems.
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  static Scene* current();
  void MakeCurrent();
  const std::string& name() const { return name_; }

  // Runs one frame with the given real elapsed seconds (see FrameOrder.h).
  void Tick(float realDeltaSeconds);
  // OnApplicationPause(paused) of every active component; Quit runs OnApplicationQuit and then
  // the EndOfFrame hooks so that stored state is flushed.
  void ApplicationPause(bool paused);
  void ApplicationQuit();

  // Objects created between Begin and End (nested) stay dormant; End runs their Awake and
  // OnEnable in creation order, so a builder can set fields before Awake sees them.
  void BeginConstruction();
  void EndConstruction();
  bool constructing() const { return constructionDepth_ > 0; }

  // Deferred destroy of an object (with its children) or of one component; after `delay`
  // scaled seconds when positive. Runs OnDisable/OnDestroy at the end-of-frame flush.
  void Destroy(Object* target, float delay = 0.0f);
  // Runs the end-of-frame flush now (tests and teardown).
  void FlushDestroyed();

  // Scene roots in sibling order, and every live object in creation order.
  const std::vector<Transform*>& roots() const {
    CompactRoots();
    return roots_;
  }
  std::vector<GameObject*> objects() const;
  std::size_t objectCount() const { return liveObjects_; }
  // Components alive in the scene whose class declares OnTriggerExit: with none, physics has no
  // ended contact to send.
  int triggerExitReceivers() const { return triggerExitReceivers_; }
  GameObject* Find(const std::string& nameOrPath) const;
  GameObject* FindWithTag(const std::string& tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) const;

  // Frame hooks for engine systems; lower order runs first within a phase.
  int AddHook(FramePhase phase, std::function<void()> fn, int order = 0);
  void RemoveHook(int id);

  template <class T>
  T& System() {
    const auto slot = static_cast<std::size_t>(detail::SystemSlot<T>());
    if (slot < systems_.size() && systems_[slot]) return static_cast<T&>(*systems_[slot]);
    auto owned = std::make_unique<T>(*this);
    T* raw = owned.get();
    if (systems_.size() <= slot) systems_.resize(slot + 1);
    systemOrder_.push_back(raw);
    systems_[slot] = std::move(owned);
    return *raw;
  }
  template <class T>
  T* FindSystem() const {
    const auto slot = static_cast<std::size_t>(detail::SystemSlot<T>());
    return slot < systems_.size() ? static_cast<T*>(systems_[slot].get()) : nullptr;
  }

  RoutineScheduler& routines() { return *routines_; }
  InvokeScheduler& invokes() { return *invokes_; }

  // A stable digest of the scene state (names, activity, transforms), for determinism checks.
  std::uint64_t StateHash() const;

 private:
  friend class GameObject;
  friend class Component;
  friend class Transform;

  struct Hook {
    int id;
    int order;
    std::function<void()> fn;
  };
  // A delayed destroy. They wait on a min-heap on (due, seq): the frame looks at the earliest
  // only, and `seq` gives back the order the destroys were asked in when several fall due
  // together.
  struct Delayed {
    Handle<Object> target;
    float due;
    std::uint64_t seq;
  };
  static bool LaterDue(const Delayed& a, const Delayed& b);

  GameObject* CreateObject(const std::string& name);
  // Puts c on the dispatch lists of its phases, or takes it off, as it has become due its calls
  // or stopped being so: started, enabled, not being destroyed and its object active.
  void Relist(Component* c);
  void QueueStart(Component* c);
  void InsertHook(FramePhase phase, Hook hook);
  void RunHooks(FramePhase phase);
  void RunFixedSteps();
  void RunStarts();
  void RunDelayedDestroys();
  void DestroyObjectNow(GameObject* go);
  void DestroyComponentNow(Component* c);
  void ForgetStart(Component* c);
  // Holes in the object list are skipped, so compacting waits until they are a fair share.
  void MaybeCompact();
  void Compact();
  void CompactRoots() const;
  void RemoveRoot(Transform* t);

  std::string name_;
  std::vector<std::unique_ptr<GameObject>> objects_;  // creation order; null holes until Compact
  std::size_t objectHoles_ = 0;
  std::size_t liveObjects_ = 0;
  int triggerExitReceivers_ = 0;
  // A destroyed root leaves a null here (destroys come by the hundred a frame and the list is
  // long); the holes are closed before anybody else reads the list, or once they are many.
  mutable std::vector<Transform*> roots_;
  mutable std::size_t rootHoles_ = 0;
  // FixedUpdate, Update and LateUpdate: the components due each call, in creation order.
  DispatchList dispatch_[3];
  std::uint64_t nextComponentOrder_ = 0;
  std::vector<Component*> pendingStart_;
  std::vector<Component*> startBatch_;
  std::vector<GameObject*> constructed_;
  int constructionDepth_ = 0;
  std::vector<Handle<Object>> destroyQueue_;
  std::vector<Delayed> delayed_;
  std::uint64_t delayedSeq_ = 0;
  // Scratch storage reused by every frame. Calls may nest (a callback instantiates or flushes),
  // so each user appends past what an outer call holds and truncates back to where it began.
  std::vector<Handle<GameObject>> objectScratch_;
  std::vector<const GameObject*> hierarchyScratch_;
  std::vector<Handle<Object>> flushScratch_;
  std::vector<Delayed> dueDelayed_;
  std::vector<Transform*> childScratch_;
  // Component lists of destroyed objects, emptied, handed to new objects.
  static constexpr std::size_t kSpareComponentLists = 1024;
  std::vector<std::vector<std::unique_ptr<Component>>> spareComponentLists_;
  float fixedAccumulator_ = 0.0f;
  std::vector<Hook> hooks_[static_cast<int>(FramePhase::Count)];
  // Hooks added while hooks run (a system created inside another hook) wait here, so the
  // running hook's storage never moves.
  std::vector<std::pair<FramePhase, Hook>> pendingHooks_;
  int hookDepth_ = 0;
  int nextHook_ = 1;
  std::vector<std::unique_ptr<SceneSystem>> systems_;  // by detail::SystemSlot
  std::vector<SceneSystem*> systemOrder_;
  std::unique_ptr<RoutineScheduler> routines_;
  std::unique_ptr<InvokeScheduler> invokes_;
};

}  // namespace swarm
