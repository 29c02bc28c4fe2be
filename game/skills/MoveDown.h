#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace swarm {

// Slides its object from startPos to endPos (local positions) in 0.1 s of game time, every
// time the object is enabled.
class MoveDown : public Component {
 public:
  Vector3 startPos;
  Vector3 endPos;
  // Progress: 0 at the start, 1 and above once arrived.
  float t = 0.0f;

  void OnEnable() override;
  void Update() override;
};

}  // namespace swarm
