#include "game/frame/ObjectPool.h"

#include <algorithm>
#include <functional>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Prefab.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/time/Time.h"
#include "game/frame/IOnDestory.h"
#include "game/frame/IResetable.h"

namespace swarm {

// Sits on the root of every copy; going inactive (hidden by a return, by its user, with its
// parent or on destruction) puts the copy's index back among the usable ones.
class ObjectPool::CopyWatch final : public Component {
 public:
  void OnDisable() override {
    if (ObjectPool* p = pool.get()) p->MarkUsable(key, index);
  }
  Handle<ObjectPool> pool;
  std::string key;
  std::uint32_t index = 0;
};

ObjectPool* ObjectPool::instance = nullptr;

ObjectPool* ObjectPool::Instance() {
  if (instance) return instance;
  if (!Scene::current()) return nullptr;
  Debug::LogWarning("ObjectPool: the scene has no pool; making one");
  GameObject* go = GameObject::Create("ObjectPool");
  return go->AddComponent<ObjectPool>();
}

void ObjectPool::Awake() {
  instance = this;
}

void ObjectPool::OnDestroy() {
  if (instance == this) instance = nullptr;
}

ObjectPool::~ObjectPool() {
  if (instance == this) instance = nullptr;
}

GameObject* ObjectPool::CreateObject(const std::string& key, const Prefab& prefab,
                                     const Vector3& position, const Quaternion& rotation) {
  return CreateObject(key, &prefab, position, rotation);
}

GameObject* ObjectPool::CreateObject(const std::string& key, const Prefab* prefab,
                                     const Vector3& position, const Quaternion& rotation) {
  auto it = cache.find(key);
  auto fit = free_.find(key);
  if (it != cache.end() && fit != free_.end()) {
    const std::vector<Handle<GameObject>>& copies = it->second;
    FreeCopies& f = fit->second;
    while (!f.heap.empty()) {
      std::pop_heap(f.heap.begin(), f.heap.end(), std::greater<std::uint32_t>());
      const std::uint32_t index = f.heap.back();
      f.heap.pop_back();
      f.queued[index] = false;
      if (index >= copies.size()) continue;
      GameObject* copy = copies[index].get();
      // A copy destroyed by other code stays in the list as a dead handle; skip it.
      if (!copy || copy->destroyed() || copy->activeInHierarchy()) continue;
      Handle<GameObject> h(copy);
      GameObject* out = HandOut(copy, position, rotation);
      // Still hidden (the pool's object is inactive): it stays usable, as before the hand-out.
      if (GameObject* c = h.get(); c && !c->activeInHierarchy()) MarkUsable(key, index);
      return out;
    }
  }
  if (!prefab) {
    Debug::LogError("ObjectPool: no template to make a copy for key '" + key + "'");
    return nullptr;
  }
  GameObject* copy = Instantiate(*prefab, position, rotation, transform());
  if (!copy) return nullptr;
  std::vector<Handle<GameObject>>& copies = cache[key];
  const auto index = static_cast<std::uint32_t>(copies.size());
  copies.push_back(copy);
  free_[key].queued.resize(copies.size(), false);
  uses_.emplace(copy->GetInstanceID(), 0u);
  auto* watch = copy->AddComponent<CopyWatch>();
  watch->pool = this;
  watch->key = key;
  watch->index = index;
  Handle<GameObject> h(copy);
  GameObject* out = HandOut(copy, position, rotation);
  if (GameObject* c = h.get(); c && !c->activeInHierarchy()) MarkUsable(key, index);
  return out;
}

void ObjectPool::MarkUsable(const std::string& key, std::uint32_t index) {
  auto it = free_.find(key);
  // A copy of a cleared key, or one listed before the list was cleared: nothing to note.
  if (it == free_.end()) return;
  FreeCopies& f = it->second;
  if (index >= f.queued.size() || f.queued[index]) return;
  f.queued[index] = true;
  f.heap.push_back(index);
  std::push_heap(f.heap.begin(), f.heap.end(), std::greater<std::uint32_t>());
}

GameObject* ObjectPool::HandOut(GameObject* copy, const Vector3& position,
                                const Quaternion& rotation) {
  ++uses_[copy->GetInstanceID()];
  copy->transform()->SetPositionAndRotation(position, rotation);
  copy->SetActive(true);
  // By index and with a handle: a reset may add components or destroy the copy.
  Handle<GameObject> h(copy);
  for (std::size_t i = 0; i < copy->components().size(); ++i) {
    if (auto* r = ComponentCast<IResetable>(copy->components()[i].get())) r->OnReset();
    if (!h.get()) break;
  }
  return h.get();
}

bool ObjectPool::Later(const PendingReturn& a, const PendingReturn& b) {
  return a.due > b.due || (a.due == b.due && a.order > b.order);
}

void ObjectPool::CollectObject(GameObject* object, float delay) {
  if (!object) return;
  const bool serving = gameObject()->scene()->routines().IsRunning(collector_.id);
  // Returns left by a routine that was stopped (the pool's object went inactive) were cancelled.
  if (!serving) returns_.clear();
  returns_.push_back({Time::time() + delay, Time::frameCount(), nextOrder_++,
                      Handle<GameObject>(object), UseCount(object)});
  std::push_heap(returns_.begin(), returns_.end(), Later);
  if (serving) return;
  collector_ = StartCoroutine(ReturnDue());
  if (!collector_) returns_.clear();
}

Routine ObjectPool::ReturnDue() {
  while (!returns_.empty()) {
    co_await NextFrame();
    const float now = Time::time();
    const long long frame = Time::frameCount();
    dueNow_.clear();
    while (!returns_.empty() && returns_.front().due <= now) {
      std::pop_heap(returns_.begin(), returns_.end(), Later);
      (returns_.back().frame < frame ? dueNow_ : held_).push_back(std::move(returns_.back()));
      returns_.pop_back();
    }
    for (PendingReturn& r : held_) {
      returns_.push_back(std::move(r));
      std::push_heap(returns_.begin(), returns_.end(), Later);
    }
    held_.clear();
    // Due returns go in the order they were asked for.
    std::sort(dueNow_.begin(), dueNow_.end(),
              [](const PendingReturn& a, const PendingReturn& b) { return a.order < b.order; });
    for (const PendingReturn& r : dueNow_) {
      Return(r);
      if (!gameObject()->activeInHierarchy()) break;  // a tidy-up hid the pool: the rest are off
    }
    dueNow_.clear();
  }
}

void ObjectPool::Return(const PendingReturn& r) {
  GameObject* go = r.object.get();
  if (!go || go->destroyed()) return;
  if (UseCount(go) != r.use) return;
  for (std::size_t i = 0; i < go->components().size(); ++i)
    if (auto* d = ComponentCast<IOnDestory>(go->components()[i].get())) d->OnDestorys();
  if (GameObject* still = r.object.get()) still->SetActive(false);
}

void ObjectPool::Clear(const std::string& key) {
  auto it = cache.find(key);
  if (it == cache.end()) return;
  // Moved out first: an OnDestorys may ask the pool for copies of this very key.
  std::vector<Handle<GameObject>> copies = std::move(it->second);
  cache.erase(it);
  free_.erase(key);
  for (const Handle<GameObject>& h : copies) {
    GameObject* copy = h.get();
    if (!copy) continue;
    if (auto* d = copy->GetComponent<IOnDestory>()) d->OnDestorys();
    if ((copy = h.get())) {
      uses_.erase(copy->GetInstanceID());
      Destroy(copy);
    }
  }
}

void ObjectPool::CleanEnemy() {
  for (int base : {10000, 20000})
    for (int id = base; id <= base + 10; ++id) Clear(std::to_string(id));
}

void ObjectPool::ClearAll() {
  cache.clear();
  uses_.clear();
  free_.clear();
  const std::vector<Transform*> children = transform()->children();
  for (Transform* t : children) Destroy(t->gameObject());
}

std::uint32_t ObjectPool::UseCount(const GameObject* object) const {
  if (!object) return 0;
  auto it = uses_.find(object->GetInstanceID());
  return it == uses_.end() ? 0u : it->second;
}

}  // namespace swarm
