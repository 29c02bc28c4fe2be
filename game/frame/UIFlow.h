#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace swarm {

// Holds an interface element raised above the place it started from by addDis × add (world
// units, so screen pixels under the canvas). Animating `add` makes the element float.
class UIFlow : public Component {
 public:
  Vector3 mPos;  // the world position before the first frame
  Vector3 pPos;
  float addDis = 0.0f;  // set with the scene
  float add = 0.0f;     // set with the scene

  void Start() override;
  void Update() override;
};

}  // namespace swarm
