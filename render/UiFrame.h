#pragma once

#include "engine/math/Vector2.h"

namespace swarm {

// An interface rectangle as it lands on the screen: its lower-left corner, the unit vectors
// of its local x and y axes (rotation), and its size in pixels along them.
struct UiFrame {
  Vector2 origin;
  Vector2 axisX{1.0f, 0.0f};
  Vector2 axisY{0.0f, 1.0f};
  float width = 0.0f;
  float height = 0.0f;

  // The screen point at local pixel offset (x, y) from the lower-left corner.
  Vector2 At(float x, float y) const {
    return {origin.x + axisX.x * x + axisY.x * y, origin.y + axisX.y * x + axisY.y * y};
  }
  bool axisAligned() const { return axisX.y == 0.0f && axisY.x == 0.0f; }
};

}  // namespace swarm
