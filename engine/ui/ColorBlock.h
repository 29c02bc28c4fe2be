#pragma once

#include "engine/math/Color.h"

namespace swarm {

// Tints of a selectable's target graphic per state (multiplied by colorMultiplier).
struct ColorBlock {
  Color normalColor = Color::white();
  Color highlightedColor = Color::FromBytes(245, 245, 245);
  Color pressedColor = Color::FromBytes(200, 200, 200);
  Color disabledColor = Color::FromBytes(200, 200, 200, 128);
  float colorMultiplier = 1.0f;
};

}  // namespace swarm
