#pragma once

#include "engine/math/Vector2.h"

namespace swarm {

// One pointer (the mouse or a finger) in the current frame, as the interface event system
// reads it. `id` is Input::kMouseId for the mouse, otherwise the finger id.
struct InputPointer {
  int id = 0;
  Vector2 position;  // screen pixels, origin bottom-left
  Vector2 delta;     // since the previous frame
  bool held = false;
  bool pressedThisFrame = false;
  bool releasedThisFrame = false;  // also set on the frame a touch is cancelled
  bool canceled = false;
};

}  // namespace swarm
