#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/PointerEventData.h"

namespace swarm {

// Sends interface events to the handler components of an object. A component receives an
// event only while it is active and enabled; every such handler of the object is called, in
// component order (the set is taken before the first call, so handlers may add components).
class ExecuteEvents {
 public:
  template <class H>
  using Method = void (H::*)(PointerEventData&);

  // Calls `method` on the handlers of `target` itself; false when it has none.
  template <class H>
  static bool Execute(GameObject* target, PointerEventData& data, Method<H> method) {
    if (!target || !target->activeInHierarchy()) return false;
    Component* small[8];
    std::vector<Component*> more;
    int n = 0;
    for (const auto& c : target->components()) {
      Component* comp = c.get();
      if (!dynamic_cast<H*>(comp) || !comp->isActiveAndEnabled()) continue;
      if (n < 8)
        small[n++] = comp;
      else
        more.push_back(comp);
    }
    for (int i = 0; i < n; ++i) (dynamic_cast<H*>(small[i])->*method)(data);
    for (Component* comp : more) (dynamic_cast<H*>(comp)->*method)(data);
    return n > 0;
  }

  // The nearest object at or above `root` with an active handler of kind H, or null.
  template <class H>
  static GameObject* GetEventHandler(GameObject* root) {
    for (Transform* t = root ? root->transform() : nullptr; t; t = t->parent())
      if (CanHandle<H>(t->gameObject())) return t->gameObject();
    return nullptr;
  }

  template <class H>
  static bool CanHandle(const GameObject* go) {
    if (!go || !go->activeInHierarchy()) return false;
    for (const auto& c : go->components())
      if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return true;
    return false;
  }

  // Executes on the nearest handler at or above `root`; returns the object that handled it.
  template <class H>
  static GameObject* ExecuteHierarchy(GameObject* root, PointerEventData& data, Method<H> method) {
    GameObject* handler = GetEventHandler<H>(root);
    if (handler) Execute<H>(handler, data, method);
    return handler;
  }

  // A click sent from code to `target` itself (not its parents), as if the primary pointer
  // had pressed and released on it: a button on `target` fires its onClick at once.
  // False when `target` has no active click handler.
  static bool SendPointerClick(GameObject* target);
  static bool SendPointerDown(GameObject* target);
  static bool SendPointerUp(GameObject* target);
};

}  // namespace swarm
