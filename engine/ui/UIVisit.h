#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Rect.h"

namespace swarm {

class Canvas;
class Graphic;
class RectTransform;

// One graphic met by the walk over a canvas (see CanvasWalk), with what the objects above it
// contribute: canvas groups and clipping masks.
struct UIVisit {
  Graphic* graphic = nullptr;
  RectTransform* rectTransform = nullptr;
  Canvas* canvas = nullptr;  // the root canvas being walked
  Rect rect;                 // the element's rect in local units
  CanvasGroup::Effect group;
  bool clipped = false;
  Rect clip;  // screen pixels, when clipped
};

}  // namespace swarm
