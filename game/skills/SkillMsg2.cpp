/*
 * Gives absent icon names one shared empty string to reference.
 */
#include "game/skills/SkillMsg2.h"

namespace swarm {

const std::string& SkillMsg2::IconName() const {
  static const std::string none;
  return iconName ? *iconName : none;
}

}  // namespace swarm
