/*
 * Turns a rewarded-video purpose into text by using its value as an index into a table of names.
 */
#include "game/services/VideoAdEnum.h"

#include "game/services/EnumNames.h"

namespace swarm {
namespace {

// The rows must stay in the order of VideoAdEnum, since nothing but position links them: BOSS = 30
// is the 31st row. One row too few would still compile and leave a null last entry.
constexpr const char* kNames[kVideoAdEnumCount] = {
    "RELOAD_SKILL",
    "TAKEALL_SKILL",
    "REVIVAL",
    "UPDATE_SKILL_Power",
    "UPDATE_SKILL_Spweed",
    "UPDATE_SKILL_Swords",
    "DOUBLE_COIN",
    "BUFF_Attack",
    "BUFF_Coin",
    "BUFF_Magnet",
    "UPDATE_SKILL_Life",
    "DROP_DOUBLE",
    "DOUBLE_OFFLINE",
    "UPDATE_PLAYER_LEVEL",
    "FREE_GEM",
    "BUFF_Life",
    "BUFF_UniqueSkill_Thunderbolt",
    "BUFF_UniqueSkill_SuperForm",
    "BUFF_UniqueSkill_FireBounce",
    "BUFF_UniqueSkill_WindPoison",
    "BUFF_UniqueSkill_IcePoison",
    "BUFF_UniqueSkill_SwordRain",
    "HOME_COIN",
    "BUFF_HitBack",
    "BOX_Random",
    "BOX_DOUBLE_SKILL",
    "COIN_10000",
    "UPDATE_SKILL_Range",
    "UPDATE_SKILL_Offline",
    "DOUBLE_COINLost",
    "BOSS",
    "插屏",
};

}  // namespace

std::string VideoAdName(VideoAdEnum purpose) {
  return EnumName(kNames, static_cast<int>(purpose));
}

}  // namespace swarm
