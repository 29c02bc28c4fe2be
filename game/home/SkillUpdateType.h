#pragma once

namespace swarm {

// The permanent hero upgrades sold on the home screen.
enum class SkillUpdateType : int {
  attack = 0,
  speed = 1,
  range = 2,
  life = 3,
  offline = 4,
};

}  // namespace swarm
