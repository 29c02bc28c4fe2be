#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"

namespace swarm {

// One interface element under a screen point.
struct RaycastResult {
  Handle<GameObject> gameObject;
  int depth = 0;         // place in draw order over all canvases (higher is drawn later)
  int sortingOrder = 0;  // of the canvas
  Vector2 screenPosition;

  bool isValid() const { return gameObject.get() != nullptr; }
};

}  // namespace swarm
