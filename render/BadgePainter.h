#pragma once

#include <cstdint>

#include "render/SpriteStyle.h"

namespace swarm {

class Font;

// Paints a sprite style into a square RGBA cell on the CPU with anti-aliased signed-distance
// shapes: a soft drop shadow, a darker rim, a gradient body with a gloss, and the icon in front.
class BadgePainter {
 public:
  // `rgba` receives size x size premultiplied pixels, rows top to bottom; `font` may be null
  // (letters are then left out).
  static void Paint(const SpriteStyle& style, const Font* font, std::uint8_t* rgba, int size);
};

}  // namespace swarm
