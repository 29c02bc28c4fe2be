#pragma once

#include "engine/resources/Prefab.h"

namespace swarm {

// The pages of the run's buffs and skill boxes, built in code on the common page frame: the
// buff capsule's panel, the buff explanation panel and its tutorial variant, and the skill
// box's offer. Their icons come from assets/data/drops.json.
class BuffTemplates {
 public:
  static Prefab BuffPage();
  static Prefab ShowBuffPage();
  static Prefab ShowBuffGuidePage();
  static Prefab DropSkillPage();

  BuffTemplates() = delete;
};

}  // namespace swarm
