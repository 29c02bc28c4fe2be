#pragma once

#include <vector>

#include "game/frame/TableBounds.h"
#include "game/skills/SkillData.h"

namespace swarm {

// The skill text table file: the rows in Skilltype order, the row at position k for type k.
struct SkillLibrary {
  std::vector<SkillData> skillDatas;

  template <class V>
  void Fields(V& v) {
    v("skillDatas", skillDatas, kSomeEntries);
  }
};

}  // namespace swarm
