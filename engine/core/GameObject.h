#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace swarm {

class Scene;
class Transform;

// A scene object: name, tag, layer, own active flag, a Transform and components in the
// order they were added. Objects are created through GameObject::Create or Instantiate and
// owned by their scene; Destroy is deferred to the end of the frame.
class GameObject final : public Object {
 public:
  // Creates an active root object in the current scene. During a scene construction batch
  // (Scene::BeginConstruction) it stays dormant until the batch ends.
  static GameObject* Create(const std::string& name = "GameObject");
  ~GameObject() override;
  // Storage comes from a pool of recycled blocks: spawning and destroying in steady state does
  // not touch the heap. Identity is the slot and generation, never the address.
  static void* operator new(std::size_t size);
  static void operator delete(void* p, std::size_t size) noexcept;

  const std::string& name() const { return name_; }
  void name(const std::string& value) { name_ = value; }
  const std::string& tag() const { return tag_; }
  void tag(const std::string& value);
  bool CompareTag(const std::string& value) const { return tag_ == value; }
  int layer() const { return layer_; }
  // Tells every component of the object (OnLayerChanged) when the layer changes.
  void layer(int value);
  // Sets the layer by its name (see LayerMask); unknown names log and keep the layer.
  void layer(const std::string& layerName);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool value);

  Transform* transform() const { return transform_; }
  Scene* scene() const { return scene_; }
  // True from Destroy until the end-of-frame flush removes it.
  bool destroyed() const { return destroyPending_; }

  template <class T, class... A>
  T* AddComponent(A&&... args);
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
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // How many of the components declare OnTriggerEnter (OnTriggerExit); physics sends that
  // contact only to objects with one.
  int enterReceivers() const { return enterReceivers_; }
  int exitReceivers() const { return exitReceivers_; }
  // Which of the first 64 components declare OnTriggerEnter (OnTriggerExit): bit k for
  // components()[k]. Physics finds its receivers by these, without reading the others.
  std::uint64_t enterReceiverBits() const { return enterBits_; }
  std::uint64_t exitReceiverBits() const { return exitBits_; }
  static constexpr std::size_t kReceiverBits = 64;

  // Calls the method bound under `method` on every component; no receiver is fine.
  void SendMessage(const std::string& method);

  // The first active object with this name; "A/B/C" walks a path from an active root
  // (the children on the path may be inactive, as a child lookup includes them).
  static GameObject* Find(const std::string& nameOrPath);
  static GameObject* FindWithTag(const std::string& tag);
  static GameObject* FindGameObjectWithTag(const std::string& tag) { return FindWithTag(tag); }
  static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

 private:
  friend class Scene;
  friend class Transform;
  friend class Component;
  friend class RoutineScheduler;
  GameObject(Scene* scene, const std::string& name);
  void Attach(std::unique_ptr<Component> c, std::uint8_t phases, const std::type_info* madeAs);
  // Re-evaluates activeInHierarchy from the parent chain and runs the callbacks it implies.
  void RefreshActive();
  void PropagateActive(bool active);
  bool ParentActive() const;
  // Deletes every component, last added first; the list keeps its storage.
  void DestroyComponents();
  // Takes the component at `index` out of the receiver bits (the ones after it move down).
  void DropReceiverBit(std::size_t index);

  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool dormant_ = false;  // created in a construction batch that has not ended yet
  bool destroyPending_ = false;
  std::size_t sceneIndex_ = 0;
  Transform* transform_ = nullptr;
  int enterReceivers_ = 0;
  int exitReceivers_ = 0;
  std::uint64_t enterBits_ = 0;
  std::uint64_t exitBits_ = 0;
  RoutineList routines_;  // the routines of its components, kept by the scene's scheduler
  std::vector<std::unique_ptr<Component>> components_;
};

namespace detail {
// Which per-frame phases (and contact callbacks) a class declares. `&T::Update` names the most
// derived declaration, so its type names Component only when no class below Component declared one.
template <class T>
constexpr std::uint8_t PhasesOf() {
  std::uint8_t p = 0;
  if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>)
    p |= Component::kFixedUpdate;
  if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>)
    p |= Component::kUpdate;
  if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>)
    p |= Component::kLateUpdate;
  if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter), void (Component::*)(Collider*)>)
    p |= Component::kTriggerEnter;
  if constexpr (!std::is_same_v<decltype(&T::OnTriggerExit), void (Component::*)(Collider*)>)
    p |= Component::kTriggerExit;
  return p;
}
}  // namespace detail

template <class T, class... A>
T* GameObject::AddComponent(A&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component");
  auto owned = std::make_unique<T>(std::forward<A>(args)...);
  T* raw = owned.get();
  Attach(std::move(owned), detail::PhasesOf<T>(), &typeid(T));
  return raw;
}

namespace detail {
// What is known of the classes looked at as a T: a direct-mapped table of class -> verdict. A
// failed dynamic_cast walks the whole class tree comparing type names, and a lookup fails on most
// of an object's components before it finds its own, so the verdict is remembered; one load and
// compare, without the scan of a list, is what the many lookups per frame cost then.
template <class T>
struct Verdicts {
  static constexpr std::size_t kSize = 64;  // a power of two
  static inline const std::type_info* type[kSize] = {};
  static inline bool isA[kSize] = {};
  static std::size_t SlotOf(const std::type_info* t) {
    const auto bits = reinterpret_cast<std::uintptr_t>(t);
    return static_cast<std::size_t>((bits >> 4) ^ (bits >> 10)) & (kSize - 1);
  }
};
}  // namespace detail

// dynamic_cast<T*>(c), remembering for each class whether it is a T. Main thread only.
template <class T>
T* ComponentCast(Component* c) {
  if constexpr (std::is_base_of_v<T, Component>) {
    return c;
  } else {
    const std::type_info* type = c->madeAs();
    if (!type) return dynamic_cast<T*>(c);
    using V = detail::Verdicts<T>;
    const std::size_t slot = V::SlotOf(type);
    if (V::type[slot] == type) {
      if (!V::isA[slot]) return nullptr;
      // A cross-cast (T not a Component) still needs the walk to find where the T lies.
      if constexpr (std::is_base_of_v<Component, T>)
        return static_cast<T*>(c);
      else
        return dynamic_cast<T*>(c);
    }
    T* t = dynamic_cast<T*>(c);
    V::type[slot] = type;
    V::isA[slot] = t != nullptr;
    return t;
  }
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_)
    if (auto* t = ComponentCast<T>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_)
    if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
  return out;
}

namespace detail {
// Depth-first, parent before children, children in sibling order.
void CollectHierarchy(const GameObject* root, bool includeInactive,
                      std::vector<const GameObject*>& out);
const GameObject* ParentObject(const GameObject* go);
}  // namespace detail

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  std::vector<const GameObject*> all;
  detail::CollectHierarchy(this, includeInactive, all);
  for (const GameObject* go : all)
    if (auto* t = go->GetComponent<T>()) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<const GameObject*> all;
  detail::CollectHierarchy(this, includeInactive, all);
  std::vector<T*> out;
  for (const GameObject* go : all)
    for (const auto& c : go->components_)
      if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* go = this; go; go = detail::ParentObject(go))
    if (auto* t = go->GetComponent<T>()) return t;
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
  return gameObject_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return gameObject_->GetComponentInParent<T>();
}

}  // namespace swarm
