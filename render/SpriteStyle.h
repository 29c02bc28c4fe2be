#pragma once

#include <string>

#include "engine/math/Color.h"

namespace swarm {

// How a procedurally drawn sprite looks. Badges are icons (a shape, a colour and a glyph);
// panels are rounded rectangles meant to be stretched as nine slices (buttons, bars, frames);
// portraits are the round pictures of the level list's ten monsters (`variant` 1..10), alive
// or `defeated`.
struct SpriteStyle {
  enum class Kind { Badge, Panel, Solid, Portrait };
  enum class Shape { Circle, RoundedSquare, Hexagon, Diamond, Shield, Star };
  enum class Icon {
    None,
    Letter,
    Heart,
    Star,
    Bolt,
    Coin,
    Sword,
    Plus,
    Cross,
    ArrowUp,
    Play,
    Lock,
    Gear,
    Drop,
    Flame,
    Snowflake,
    Shield,
    Gem,
    Chevrons,
    Skull,
    House,
    Magnet,
    Clock,
    Check,
    Pause
  };

  Kind kind = Kind::Badge;
  Shape shape = Shape::Circle;
  Color color = Color::white();
  Icon icon = Icon::Letter;
  std::string letter;  // UTF-8, one or two characters, for Icon::Letter
  Color iconColor = Color::white();
  float cornerRadius = 0.35f;  // panels: corner radius as a fraction of the cell half-size
  bool outline = true;         // panels: a darker border
  int variant = 1;             // portraits: which monster
  bool defeated = false;       // portraits: the defeated form (grey, eyes crossed out)
};

}  // namespace swarm
