#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace swarm {

class Transform;

// Keeps its object behind and above the hero (`hight` along the hero's up axis, `foward` back
// along its forward axis) and turns it, at `speed` per second, to look at the hero. It runs
// after every update.
class CameriaTrack : public Component {
 public:
  // Set with the scene.
  Handle<Transform> player;
  float speed = 2.0f;
  float hight = 0.0f;
  float foward = 0.0f;

  Vector3 off;       // the place it moves to
  Vector3 ve;        // smoothing velocity
  Quaternion angel;  // the rotation it turns towards

  void LateUpdate() override;
};

}  // namespace swarm
