#pragma once

#include <optional>
#include <string>

#include "engine/math/Vector3.h"
#include "game/frame/TableBounds.h"
#include "game/skills/AngelType.h"
#include "game/skills/Buff.h"
#include "game/skills/CombineData.h"
#include "game/skills/ExistType.h"
#include "game/skills/SharedList.h"
#include "game/skills/ShotType.h"
#include "game/skills/Skilltype.h"
#include "game/skills/TargetRange.h"

namespace swarm {

// The catalogue record of one skill a run can grant. Every value that changes with the skill's
// level is a list indexed by `level`, which counts from 0 (the top level is maxLevel - 1); the
// loader makes sure each such list that is present holds at least maxLevel entries. The
// combine levels (`combinesLevel`, CombineData::termLevel) count from 1: a record at level L
// satisfies combine level c when L >= c - 1.
//
// The lists are shared (SharedList): a copy, and so Clone(), holds the same lists as its source.
struct SkillMsg2 {
  int SkillID = 0;
  // Skill (305): the releaser fires projectiles; Buff (306): an effect applied once per level;
  // any other value: the releaser does nothing.
  Skilltype skilltype = static_cast<Skilltype>(0);
  // Run state: the current level, reset by the catalogue and raised by the releaser.
  int level = 0;
  int maxLevel = 6;
  // Icon sprite "Skill/" + iconName.
  std::optional<std::string> iconName;
  int skillName = 0;
  SharedList<int> skillDescribe;
  TargetRange targetRange = static_cast<TargetRange>(0);
  // For a buff that changes another skill: that skill's ID.
  int targetID = 0;
  float buffValue = 0.0f;
  Buff buff = static_cast<Buff>(0);
  // Projectile template "Skill/Bullets/" + prefabName.
  std::optional<std::string> prefabName;
  ShotType shotType = static_cast<ShotType>(0);
  SharedList<float> HurtPercent;
  SharedList<float> AttackRange;
  ExistType existType = static_cast<ExistType>(0);
  Vector3 targetPos;
  SharedList<float> cooltimer;
  SharedList<float> duration;
  // For a combined skill: the IDs of its ingredients.
  SharedList<int> termID;
  SharedList<int> bulletsSize;
  int maxBullets = 0;
  float bulletHeight = 0.0f;
  AngelType angelType = static_cast<AngelType>(0);
  SharedList<float> moveSpeed;
  float angleGap = 0.0f;
  float angleDef = 0.0f;
  bool parallel = false;
  bool moveback = false;
  bool popupScreen = false;
  bool popupTarget = false;
  SharedList<int> hurtCount;
  int combinesLevel = 0;
  SharedList<CombineData> combines;
  // Name in analytics reports.
  std::string tempName;

  // A new record with every field copied; the lists (and `combines`) are the source's own.
  SkillMsg2 Clone() const { return *this; }

  // The icon name, empty when the record has none.
  const std::string& IconName() const;

  template <class V>
  void Fields(V& v) {
    v("SkillID", SkillID);
    v("skilltype", skilltype);
    v("level", level, kLevelRange);
    v("maxLevel", maxLevel, JsonRange{1, 100});
    v("iconName", iconName);
    v("skillName", skillName);
    v("skillDescribe", skillDescribe, kFewEntries);
    v("targetRange", targetRange);
    v("targetID", targetID);
    v("buffValue", buffValue);
    v("buff", buff);
    v("prefabName", prefabName);
    v("shotType", shotType);
    v("HurtPercent", HurtPercent, kSomeEntries, kFactorRange);
    v("AttackRange", AttackRange, kSomeEntries, kLengthRange);
    v("existType", existType);
    v("targetPos", targetPos);
    v("cooltimer", cooltimer, kSomeEntries, JsonRange{0.05, 3600});
    v("duration", duration, kSomeEntries, kSecondsRange);
    v("termID", termID, kFewEntries);
    v("bulletsSize", bulletsSize, kSomeEntries, JsonRange{0, 100});
    v("maxBullets", maxBullets, JsonRange{0, 1000});
    v("bulletHeight", bulletHeight);
    v("angelType", angelType);
    v("moveSpeed", moveSpeed, kSomeEntries, kSpeedRange);
    v("angleGap", angleGap);
    v("angleDef", angleDef);
    v("parallel", parallel);
    v("moveback", moveback);
    v("popupScreen", popupScreen);
    v("popupTarget", popupTarget);
    v("hurtCount", hurtCount, kSomeEntries, JsonRange{0, 1000});
    v("combinesLevel", combinesLevel, kLevelRange);
    v("combines", combines, kFewEntries);
    v("tempName", tempName);
  }
};

}  // namespace swarm
