#pragma once

namespace swarm {

// The path a projectile's MoveBase flies: straight ahead (`forward`, `traceLine`), homing on a
// point (`traceCurve`), bouncing off the screen edges (`popupScreen`), snaking (`moveCurve`);
// `round` and `popupTarget` give no path of their own.
enum class MoveType {
  forward = 0,
  traceCurve = 1,
  traceLine = 2,
  round = 3,
  popupScreen = 4,
  popupTarget = 5,
  moveCurve = 6
};

}  // namespace swarm
