/*
 * Turns a template into a live object. The overloads all end in Build, which fills and places the
 * copy inside a construction batch on the target scene; the pointer forms turn away null first.
 */
#include "engine/resources/Instantiate.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace swarm {
namespace {
GameObject* Build(const Prefab& original, Transform* parent, const Vector3* position,
                  const Quaternion* rotation) {
  // The parent's scene wins over the current one, which is put back before returning.
  Scene* scene = parent ? parent->gameObject()->scene() : Scene::current();
  Scene* previous = Scene::current();
  scene->MakeCurrent();
  scene->BeginConstruction();
  GameObject* go = GameObject::Create(original.name + "(Clone)");
  if (original.build) original.build(go);
  if (parent) go->transform()->SetParent(parent, false);
  // Rotation and position are world values, so they follow SetParent: under an unrotated, unscaled
  // parent at x = 10, a position of x = 3 set earlier would end at 13.
  if (rotation) go->transform()->rotation(*rotation);
  if (position) go->transform()->position(*position);
  // A handle: Awake may destroy the copy, which only happens at the end of the frame anyway.
  Handle<GameObject> h(go);
  // Awake and OnEnable run here, so they already see the final parent and placement.
  scene->EndConstruction();
  previous->MakeCurrent();
  return h.get();
}
}  // namespace

GameObject* Instantiate(const Prefab& original, Transform* parent) {
  return Build(original, parent, nullptr, nullptr);
}

GameObject* Instantiate(const Prefab& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
  return Build(original, parent, &position, &rotation);
}

GameObject* Instantiate(const Prefab* original, Transform* parent) {
  if (!original) {
    Debug::LogError("Instantiate: the template is missing");
    return nullptr;
  }
  return Instantiate(*original, parent);
}

GameObject* Instantiate(const Prefab* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
  if (!original) {
    Debug::LogError("Instantiate: the template is missing");
    return nullptr;
  }
  return Instantiate(*original, position, rotation, parent);
}

}  // namespace swarm
