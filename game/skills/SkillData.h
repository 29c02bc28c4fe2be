#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/frame/TableBounds.h"
#include "game/skills/Skilltype.h"

namespace swarm {

// A row of the skill text table: the texts of one Skilltype, one per language index. In a run
// only `describe` is read: an "&" in a text marks where a number goes, so the part before the
// first "&" is the skill's display name.
struct SkillData {
  Skilltype type = static_cast<Skilltype>(0);
  int skillID = 0;
  std::optional<std::string> iconName;
  float initialPower = 0.0f;
  float curryPower = 0.0f;
  std::optional<std::vector<float>> curryPowers;
  std::vector<std::string> describe;
  std::vector<std::string> describe2;
  std::string prefabName;
  std::vector<std::string> skillNames;
  // Level of a stat skill the player holds; not part of the table's JSON.
  int level = 0;

  template <class V>
  void Fields(V& v) {
    v("type", type);
    v("skillID", skillID);
    v("iconName", iconName);
    v("initialPower", initialPower, kFactorRange);
    v("curryPower", curryPower, kFactorRange);
    v("curryPowers", curryPowers, kSomeEntries, kFactorRange);
    v("describe", describe, kFewEntries);
    v("describe2", describe2, kFewEntries);
    v("prefabName", prefabName);
    v("skillNames", skillNames, kFewEntries);
  }
};

}  // namespace swarm
