/*
 * Holds an object's components and pushes its active state down the hierarchy. Attach records a
 * new component and wakes it at once if the object is active; otherwise PropagateActive wakes it
 * later. SetActive changes the object's own flag, RefreshActive combines it with the parent's
 * state, and PropagateActive carries the result to components, then children. Callbacks run in the
 * middle of these walks and may change the object again, so the loops go by index and recheck the
 * flags.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Debug.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Scene.h"
#include "engine/core/SlabPool.h"
#include "engine/core/Transform.h"
#include "engine/routine/RoutineScheduler.h"

namespace swarm {

GameObject* GameObject::Create(const std::string& name) {
  return Scene::current()->CreateObject(name);
}

namespace {
SlabPool& Pool() {
  // Never destroyed: scenes held in statics may free their objects after this would be.
  static SlabPool* pool = new SlabPool(sizeof(GameObject), 256);
  return *pool;
}
}  // namespace

void* GameObject::operator new(std::size_t size) {
  return Pool().Allocate(size);
}
void GameObject::operator delete(void* p, std::size_t size) noexcept {
  Pool().Free(p, size);
}

GameObject::GameObject(Scene* scene, const std::string& name) : scene_(scene), name_(name) {}

GameObject::~GameObject() {
  DestroyComponents();
}

void GameObject::DestroyComponents() {
  // Reverse order so the Transform, added first, is the last to go.
  while (!components_.empty()) components_.pop_back();
}

// Call this while the removed component is still in components_: the one read at kReceiverBits
// below is about to slide down into the last bit.
void GameObject::DropReceiverBit(std::size_t index) {
  if (index >= kReceiverBits) return;  // none of the bits move
  // Bits under index stay and those above move down one. With index 2, 11010 keeps 010 and takes
  // 01100 from the shifted half, giving 01110.
  auto drop = [index](std::uint64_t bits) {
    const std::uint64_t below = (std::uint64_t{1} << index) - 1;
    return (bits & below) | ((bits >> 1) & ~below);
  };
  enterBits_ = drop(enterBits_);
  exitBits_ = drop(exitBits_);
  if (components_.size() > kReceiverBits) {
    // The first component beyond the bits moves into the last of them.
    const std::uint8_t phases = components_[kReceiverBits]->phases_;
    constexpr std::uint64_t kLast = std::uint64_t{1} << (kReceiverBits - 1);
    if (phases & Component::kTriggerEnter) enterBits_ |= kLast;
    if (phases & Component::kTriggerExit) exitBits_ |= kLast;
  }
}

void GameObject::tag(const std::string& value) {
  tag_ = value;
}

void GameObject::layer(const std::string& layerName) {
  const int l = LayerMask::NameToLayer(layerName);
  if (l < 0) {
    Debug::LogWarning("GameObject '" + name_ + "': unknown layer '" + layerName + "'");
    return;
  }
  layer(l);
}

void GameObject::layer(int value) {
  if (layer_ == value) return;
  // Set before the callbacks, so they read the new layer.
  layer_ = value;
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->OnLayerChanged();
}

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value) return;
  activeSelf_ = value;
  RefreshActive();
}

bool GameObject::ParentActive() const {
  const Transform* p = transform_ ? transform_->parent() : nullptr;
  // A root, or an object without a transform yet, counts as having an active parent.
  return !p || p->gameObject()->activeInHierarchy_;
}

void GameObject::RefreshActive() {
  const bool now = !dormant_ && !destroyPending_ && activeSelf_ && ParentActive();
  PropagateActive(now);
}

void GameObject::PropagateActive(bool active) {
  if (activeInHierarchy_ == active) return;
  // Set before any callback, so a callback that switches the object back gets past the check above
  // and does a full walk of its own.
  activeInHierarchy_ = active;
  for (std::size_t i = 0; i < components_.size(); ++i) scene_->Relist(components_[i].get());
  if (active) {
    // By index: Awake may add components, which then wake inside AddComponent.
    for (std::size_t i = 0; i < components_.size(); ++i) {
      Component* c = components_[i].get();
      if (c->destroying_) continue;
      if (!c->awakened_) c->RunAwake();
      // That nested call has already dealt with the children too, so going on would undo it.
      if (!activeInHierarchy_) return;  // a callback deactivated us again
      // A disabled component is still awakened above; only this step is skipped.
      if (c->enabled_) c->SetActiveState(true);
      if (!activeInHierarchy_) return;
    }
  } else {
    if (!routines_.empty()) scene_->routines().StopAllOf(this);
    for (std::size_t i = 0; i < components_.size(); ++i) {
      components_[i]->SetActiveState(false);
      if (activeInHierarchy_) return;
    }
  }
  if (transform_->children_.empty()) return;
  // A copy, since callbacks may reparent children; held by the scene so a frame of spawns and
  // destroys does not allocate. Nested calls append past ours and truncate back.
  auto& kids = scene_->childScratch_;
  const std::size_t begin = kids.size();
  kids.insert(kids.end(), transform_->children_.begin(), transform_->children_.end());
  const std::size_t end = kids.size();
  for (std::size_t i = begin; i < end; ++i) {
    // Read through the vector each time: a nested call may grow it and move its storage.
    Transform* t = kids[i];
    GameObject* child = t->gameObject();
    // A callback may have moved this child to another parent, so it no longer follows this object.
    if (t->parent() != transform_ || child->dormant_) continue;
    // A child switched off itself gets false even when its parent turns on, so it and its subtree
    // stay inactive.
    child->PropagateActive(active && child->activeSelf_ && !child->destroyPending_);
  }
  kids.resize(begin);
}

void GameObject::Attach(std::unique_ptr<Component> c, std::uint8_t phases,
                        const std::type_info* madeAs) {
  Component* raw = c.get();
  raw->gameObject_ = this;
  raw->madeAs_ = madeAs;
  raw->phases_ = phases;
  const std::size_t index = components_.size();
  // Past the last receiver bit this is 0, so the masks stay unchanged while the counts still
  // include the component.
  const std::uint64_t bit = index < kReceiverBits ? std::uint64_t{1} << index : 0;
  if (phases & Component::kTriggerEnter) {
    ++enterReceivers_;
    enterBits_ |= bit;
  }
  if (phases & Component::kTriggerExit) {
    ++exitReceivers_;
    exitBits_ |= bit;
    ++scene_->triggerExitReceivers_;
  }
  components_.push_back(std::move(c));
  // The first Transform attached becomes the object's, and the line below points it at itself.
  if (!transform_) transform_ = dynamic_cast<Transform*>(raw);
  raw->transform_ = transform_;
  raw->order_ = scene_->nextComponentOrder_++;
  if (activeInHierarchy_) {
    raw->RunAwake();
    // Checked afresh, since Awake may have disabled the component, deactivated the object or begun
    // destroying it.
    if (raw->enabled_ && activeInHierarchy_ && !raw->destroying_) raw->SetActiveState(true);
  }
}

void GameObject::SendMessage(const std::string& method) {
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->CallMethod(method);
}

GameObject* GameObject::Find(const std::string& nameOrPath) {
  return Scene::current()->Find(nameOrPath);
}
GameObject* GameObject::FindWithTag(const std::string& tag) {
  return Scene::current()->FindWithTag(tag);
}
std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
  return Scene::current()->FindGameObjectsWithTag(tag);
}

namespace detail {
// Parents come before their children. An inactive object ends its branch, as nothing below it can
// be active.
void CollectHierarchy(const GameObject* root, bool includeInactive,
                      std::vector<const GameObject*>& out) {
  if (!includeInactive && !root->activeInHierarchy()) return;
  out.push_back(root);
  for (const Transform* t : root->transform()->children())
    CollectHierarchy(t->gameObject(), includeInactive, out);
}
const GameObject* ParentObject(const GameObject* go) {
  const Transform* p = go->transform()->parent();
  return p ? p->gameObject() : nullptr;
}
}  // namespace detail

}  // namespace swarm
