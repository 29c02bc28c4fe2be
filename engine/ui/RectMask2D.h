#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace swarm {

// Clips the graphics below it (not its own) to its rect: they are drawn only inside it and
// hit only inside it. The clip area is the screen-aligned bounds of the rect's world corners,
// so a rotated mask clips to its bounding box. Nested masks intersect.
class RectMask2D : public Component {
 public:
  // Screen-pixel bounds of the rect.
  Rect screenRect() const;
};

}  // namespace swarm
