#pragma once

#include "engine/math/Color.h"
#include "render/SpriteAtlas.h"
#include "render/UiFrame.h"

namespace swarm {

class CanvasBatcher;
class Texture;

// Turns one image (a sprite in a rectangle) into canvas geometry: simple, nine-sliced, or
// filled horizontally, vertically or radially (90, 180, 360 degrees) by cutting the geometry,
// so no special shader is needed and fills batch with everything else.
class ImagePainter {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class Fill { Horizontal, Vertical, Radial90, Radial180, Radial360 };

  struct Settings {
    Type type = Type::Simple;
    Fill fill = Fill::Radial360;
    int fillOrigin = 0;  // per method, as the usual engines number them
    float fillAmount = 1.0f;
    bool clockwise = true;
    bool fillCenter = true;
    bool preserveAspect = false;
    // Screen pixels per sprite pixel, for nine-slice borders.
    float borderScale = 1.0f;
  };

  static void Draw(CanvasBatcher& batch, const Texture& texture, const SpriteAtlas::Sprite& sprite,
                   const UiFrame& frame, const Settings& settings, const Color& color);
};

}  // namespace swarm
