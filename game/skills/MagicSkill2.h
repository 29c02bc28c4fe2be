#pragma once

#include <vector>

#include "game/frame/TableBounds.h"
#include "game/skills/SharedListJson.h"
#include "game/skills/SkillMsg2.h"

namespace swarm {

// The skill catalogue table file: one record per skill, each SkillID once.
struct MagicSkill2 {
  std::vector<SkillMsg2> skillData;

  template <class V>
  void Fields(V& v) {
    v("skillData", skillData, kSomeEntries);
  }
};

}  // namespace swarm
