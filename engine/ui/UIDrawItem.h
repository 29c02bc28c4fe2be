#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"

namespace swarm {

class Canvas;

// One graphic to draw, with the layout already resolved: the renderer needs no layout rules.
// Pointers are valid until the scene changes (the next frame).
struct UIDrawItem {
  Graphic::DrawKind kind = Graphic::DrawKind::None;
  const Graphic* graphic = nullptr;
  const Canvas* canvas = nullptr;
  // Screen pixels (origin bottom-left): lower-left, upper-left, upper-right, lower-right, so
  // rotation and scale are already in. The rect is the quad they span.
  Vector2 corners[4];
  // Rotation about the screen normal in degrees, counter-clockwise (for text baselines).
  float rotation = 0.0f;
  // Screen pixels per local unit along x and y (font sizes and effect distances are local).
  Vector2 scale{1.0f, 1.0f};
  // color x tint, alpha x rendererAlpha x canvas-group alpha: the colour of untagged text and
  // of images. Colour-tagged text runs take their own colour with alpha x `alpha`.
  Color color;
  float alpha = 1.0f;
  bool clipped = false;
  Rect clip;                        // screen pixels, when clipped
  const Shadow* shadow = nullptr;   // enabled Shadow on the object (not an Outline)
  const Shadow* outline = nullptr;  // enabled Outline on the object
  int depth = 0;                    // place in draw order, from 1

  const Image* image() const {
    return kind == Graphic::DrawKind::Image ? static_cast<const Image*>(graphic) : nullptr;
  }
  const RawImage* rawImage() const {
    return kind == Graphic::DrawKind::RawImage ? static_cast<const RawImage*>(graphic) : nullptr;
  }
  const Text* text() const {
    return kind == Graphic::DrawKind::Text ? static_cast<const Text*>(graphic) : nullptr;
  }
};

}  // namespace swarm
