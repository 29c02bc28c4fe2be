#pragma once

#include <string>

#include "render/SpriteStyle.h"

namespace swarm {

// The icons of the skills, one look each, by sprite name ("Skill/" + the skill table's icon
// name), and of the other pictures the skill notices show (coins, magnet, revive). Every
// skill differs from every other in shape, colour or glyph; the combined skills wear a gold
// frame. A name that is not a skill icon gets nothing here.
class SkillIcons {
 public:
  static bool Find(const std::string& spriteName, SpriteStyle& out);
  // Every sprite name the table knows, in table order (for the contact sheet and tests).
  static int Count();
  static const char* NameAt(int index);

  SkillIcons() = delete;
};

}  // namespace swarm
