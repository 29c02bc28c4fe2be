#pragma once

#include "render/RenderContext.h"

namespace swarm {

// The game's screen is 9 wide by 16 high, whatever the window or page around it: the largest
// such area centred in the drawable, with bars on the two other sides (letterboxed), measured in
// drawable pixels so high-density screens render at full resolution.
class Letterbox {
 public:
  static constexpr float kAspect = 9.0f / 16.0f;

  // The game area inside a drawable of this size (each side at least 1 pixel).
  static RenderContext::Viewport Fit(int drawableWidth, int drawableHeight);
  // A point of the drawable as fractions (0..1, y down, as touch events give them) to game-area
  // pixels with the origin bottom-left; false when the point is on a bar.
  static bool ToGamePixels(const RenderContext::Viewport& viewport, float fx, float fy, float& x,
                           float& y);
};

}  // namespace swarm
