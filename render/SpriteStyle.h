#pragma once

#include <string>

#include "engine/math/Color.h"

namespace swarm {

// How a procedurally drawn sprite looks. Badges are icons (a shape, a colour and a glyph);
// panels are rounded rectangles meant to be stretched as nine slices (buttons, bars, frames);
// skill icons are badges with an icon of their own, a mark and, for combined skills, a gold
// frame (SkillIcons); portraits are the round pictures of the level list's ten monsters
// (`variant` 1..10), alive or `defeated`.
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
    Pause,
    Swords,
    Tornado,
    Shuriken,
    Crosshair,
    Rings,
    Bounce,
    Lotus,
    Rain,
    Burst,
    Coil
  };

  Kind kind = Kind::Badge;
  Shape shape = Shape::Circle;
  Color color = Color::white();
  Icon icon = Icon::Letter;
  std::string letter;  // UTF-8, one or two characters, for Icon::Letter
  Color iconColor = Color::white();
  // Badges: a second, small icon on a white disc at the lower right ("heal" = heart + plus).
  Icon mark = Icon::None;
  Color markColor{0.2f, 0.22f, 0.3f, 1.0f};
  // Badges: a combined skill's look, a gold frame round the shape and a sparkle on it.
  bool combined = false;
  float cornerRadius = 0.35f;  // panels: corner radius as a fraction of the cell half-size
  bool outline = true;         // panels: a darker border
  int variant = 1;             // portraits: which monster
  bool defeated = false;       // portraits: the defeated form (grey, eyes crossed out)
};

}  // namespace swarm
