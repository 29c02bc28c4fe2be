#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace swarm {

class Transform;

// Eases its object towards the hero's position + offset after every update, at a rate of
// `speed` per second (a fraction of the remaining distance, clamped to all of it).
class FllowPlayer : public Component {
 public:
  // Set with the scene.
  Handle<Transform> player;
  Vector3 offset;
  float speed = 2.0f;

  void LateUpdate() override;
};

}  // namespace swarm
