#pragma once

#include "engine/math/Vector3.h"

namespace swarm {

// The run controller's on-screen rule (GameManager::IsInView: in front of the main camera and
// inside its viewport, [0, 1] on both axes) for the thousands of tests the monsters make in a
// frame. The main camera is looked up once a frame (the first test of a frame) and its view and
// projection are read into one matrix, read again whenever the camera has moved, turned or
// changed its lens; a test is then one matrix product. Agrees with IsInView up to float
// rounding on the view's edge.
class EnemyView {
 public:
  // False without a main camera.
  static bool IsInView(const Vector3& worldPos);

  EnemyView() = delete;
};

}  // namespace swarm
