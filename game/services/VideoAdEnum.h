#pragma once

#include <string>

namespace swarm {

// The purposes of rewarded videos. A requester passes one to AdManager::ShowRewardVideo and acts
// only on outcomes that carry it back; `插屏` is never requested, it names the interstitial in
// the analytics records.
enum class VideoAdEnum : int {
  RELOAD_SKILL = 0,
  TAKEALL_SKILL = 1,
  REVIVAL = 2,
  UPDATE_SKILL_Power = 3,
  UPDATE_SKILL_Spweed = 4,
  UPDATE_SKILL_Swords = 5,
  DOUBLE_COIN = 6,
  BUFF_Attack = 7,
  BUFF_Coin = 8,
  BUFF_Magnet = 9,
  UPDATE_SKILL_Life = 10,
  DROP_DOUBLE = 11,
  DOUBLE_OFFLINE = 12,
  UPDATE_PLAYER_LEVEL = 13,
  FREE_GEM = 14,
  BUFF_Life = 15,
  BUFF_UniqueSkill_Thunderbolt = 16,
  BUFF_UniqueSkill_SuperForm = 17,
  BUFF_UniqueSkill_FireBounce = 18,
  BUFF_UniqueSkill_WindPoison = 19,
  BUFF_UniqueSkill_IcePoison = 20,
  BUFF_UniqueSkill_SwordRain = 21,
  HOME_COIN = 22,
  BUFF_HitBack = 23,
  BOX_Random = 24,
  BOX_DOUBLE_SKILL = 25,
  COIN_10000 = 26,
  UPDATE_SKILL_Range = 27,
  UPDATE_SKILL_Offline = 28,
  DOUBLE_COINLost = 29,
  BOSS = 30,
  插屏 = 31,
};

inline constexpr int kVideoAdEnumCount = 32;

// The member name ("RELOAD_SKILL", "插屏"); a value that is no member gives its number ("40"),
// as an enumeration's text does.
std::string VideoAdName(VideoAdEnum purpose);
inline std::string VideoAdName(int purpose) {
  return VideoAdName(static_cast<VideoAdEnum>(purpose));
}

}  // namespace swarm
