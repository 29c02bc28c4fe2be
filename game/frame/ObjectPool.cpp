#include "game/frame/ObjectPool.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Prefab.h"
#include "game/frame/IOnDestory.h"
#include "game/frame/IResetable.h"

namespace swarm {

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
  if (it != cache.end()) {
    for (const Handle<GameObject>& h : it->second) {
      GameObject* copy = h.get();
      // A copy destroyed by other code stays in the list as a dead handle; skip it.
      if (copy && !copy->destroyed() && !copy->activeInHierarchy())
        return HandOut(copy, position, rotation);
    }
  }
  if (!prefab) {
    Debug::LogError("ObjectPool: no template to make a copy for key '" + key + "'");
    return nullptr;
  }
  GameObject* copy = Instantiate(*prefab, position, rotation, transform());
  if (!copy) return nullptr;
  cache[key].push_back(copy);
  uses_.emplace(copy->GetInstanceID(), 0u);
  return HandOut(copy, position, rotation);
}

GameObject* ObjectPool::HandOut(GameObject* copy, const Vector3& position,
                                const Quaternion& rotation) {
  ++uses_[copy->GetInstanceID()];
  copy->transform()->SetPositionAndRotation(position, rotation);
  copy->SetActive(true);
  // By index and with a handle: a reset may add components or destroy the copy.
  Handle<GameObject> h(copy);
  for (std::size_t i = 0; i < copy->components().size(); ++i) {
    if (auto* r = dynamic_cast<IResetable*>(copy->components()[i].get())) r->OnReset();
    if (!h.get()) break;
  }
  return h.get();
}

void ObjectPool::CollectObject(GameObject* object, float delay) {
  if (!object) return;
  StartCoroutine(CollectRoutine(object, delay, UseCount(object)));
}

Routine ObjectPool::CollectRoutine(Handle<GameObject> object, float delay, std::uint32_t use) {
  co_await WaitForSeconds(delay);
  GameObject* go = object.get();
  if (!go || go->destroyed()) co_return;
  if (UseCount(go) != use) co_return;
  for (std::size_t i = 0; i < go->components().size(); ++i)
    if (auto* d = dynamic_cast<IOnDestory*>(go->components()[i].get())) d->OnDestorys();
  if (GameObject* still = object.get()) still->SetActive(false);
}

void ObjectPool::Clear(const std::string& key) {
  auto it = cache.find(key);
  if (it == cache.end()) return;
  // Moved out first: an OnDestorys may ask the pool for copies of this very key.
  std::vector<Handle<GameObject>> copies = std::move(it->second);
  cache.erase(it);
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
  const std::vector<Transform*> children = transform()->children();
  for (Transform* t : children) Destroy(t->gameObject());
}

std::uint32_t ObjectPool::UseCount(const GameObject* object) const {
  if (!object) return 0;
  auto it = uses_.find(object->GetInstanceID());
  return it == uses_.end() ? 0u : it->second;
}

}  // namespace swarm
