#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace swarm {

class GameObject;
class Transform;
class Collider;
struct ControllerColliderHit;

// Identifies a started routine so it can be stopped on its own. Null when the start failed or
// the routine ended at once.
struct Coroutine {
  RoutineId id;
  explicit operator bool() const { return static_cast<bool>(id); }
};

// A behaviour attached to a GameObject. Lifecycle callbacks are public virtuals; a class that
// overrides them must keep them public, because AddComponent looks at which ones a class
// declares to put it only on the dispatch lists it needs.
//
// Lifecycle (see FrameOrder.h): Awake once when the object first becomes active; OnEnable and
// OnDisable on every change of "active and enabled"; Start once before the first Update;
// OnDestroy at the end-of-frame flush, for components that were awakened.
class Component : public Object {
 public:
  ~Component() override;
  // Storage comes from pools of recycled blocks by size, so templates spawned and destroyed
  // every frame do not touch the heap once warmed up. Over-aligned classes use the heap.
  static void* operator new(std::size_t size);
  static void* operator new(std::size_t size, std::align_val_t align);
  static void operator delete(void* p, std::size_t size) noexcept;
  static void operator delete(void* p, std::size_t size, std::align_val_t align) noexcept;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const { return transform_; }
  const std::string& name() const;
  void name(const std::string& value);
  const std::string& tag() const;
  bool CompareTag(const std::string& tag) const;

  bool enabled() const { return enabled_; }
  void enabled(bool value);
  bool isActiveAndEnabled() const;
  bool started() const { return started_; }
  bool awakened() const { return awakened_; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnTriggerEnter(Collider* /*other*/) {}
  virtual void OnTriggerExit(Collider* /*other*/) {}
  virtual void OnControllerColliderHit(const ControllerColliderHit& /*hit*/) {}
  // The object was put on another layer (engine parts that keep the layer, such as colliders).
  virtual void OnLayerChanged() {}

  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  // Routines: owned by this component, stopped when its object is deactivated or destroyed
  // (not when only the component is disabled). Starting on an inactive object fails with a log.
  Coroutine StartCoroutine(Routine routine);
  void StopCoroutine(Coroutine routine);
  void StopAllCoroutines();

  // Calls by name, scaled time. They keep running while the object is inactive and are gone
  // once the component is destroyed. The name must have been bound with Method() by the time
  // the call is due (or pass the function directly).
  void Invoke(const std::string& method, float delay);
  void Invoke(const std::string& method, float delay, std::function<void()> fn);
  void InvokeRepeating(const std::string& method, float delay, float period);
  void InvokeRepeating(const std::string& method, float delay, float period,
                       std::function<void()> fn);
  void CancelInvoke();
  void CancelInvoke(const std::string& method);
  bool IsInvoking() const;
  bool IsInvoking(const std::string& method) const;

  // Binds a name for Invoke and SendMessage. Rebinding a name replaces it.
  void Method(const std::string& name, std::function<void()> fn);
  // Calls the method bound to `name`; false when there is none.
  bool CallMethod(const std::string& name);

  // Frame-loop bookkeeping (set by GameObject::AddComponent).
  enum Phase : std::uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };
  // Not phases: the class declares OnTriggerEnter / OnTriggerExit, so those contacts reach it.
  static constexpr std::uint8_t kTriggerEnter = 8;
  static constexpr std::uint8_t kTriggerExit = 16;
  std::uint8_t phases() const { return phases_; }
  // The class it was made as (AddComponent<T>'s T).
  const std::type_info* madeAs() const { return madeAs_; }

 protected:
  Component() = default;

 private:
  friend class GameObject;
  friend class Scene;
  friend class RoutineScheduler;
  void RunAwake();
  void SetActiveState(bool activeAndEnabled);

  GameObject* gameObject_ = nullptr;
  Transform* transform_ = nullptr;  // the object's, so transform() needs no trip through it
  const std::type_info* madeAs_ = nullptr;
  bool enabled_ = true;
  bool awakened_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool destroying_ = false;
  bool startQueued_ = false;
  bool invoked_ = false;  // Invoke or InvokeRepeating was called at least once
  std::uint8_t phases_ = 0;
  // In the scene's dispatch lists of its phases, which holds while it is due its calls.
  bool listed_ = false;
  std::uint64_t order_ = 0;  // creation number in its scene: the order of the dispatch lists
  std::uint32_t dispatchPlace_[3] = {0, 0, 0};  // where it was last listed, per phase
  RoutineList routines_;  // the routines it owns, kept by the scene's scheduler
  std::unique_ptr<std::vector<std::pair<std::string, std::function<void()>>>> methods_;
};

using MonoBehaviour = Component;

}  // namespace swarm

// Users of Component need GameObject too (the templates above are defined there).
#include "engine/core/GameObject.h"
