/*
 * Numbers the places where a rewarded video is offered, for callers of UploadTool::Upload, which
 * takes the value and does nothing with it. The numbers run from 0 to 26 without a gap but are not
 * grouped: the home_skill places are 0 to 2, 13, 25 and 26.
 */
#pragma once

namespace swarm {

// Where a rewarded video of an UploadTool::Upload report was offered.
enum class EventType : int {
  home_skill_attack = 0,
  home_skill_speed = 1,
  home_skill_swords = 2,
  buff_swords = 3,
  buff_magnet = 4,
  buff_coin = 5,
  drop_buff_swords = 6,
  drop_buff_magnet = 7,
  drop_buff_coin = 8,
  levelup_all = 9,
  levelup_change = 10,
  lost_revive = 11,
  gameover_double_coin = 12,
  home_skill_life = 13,
  levelup_double = 14,
  home_uplevel = 15,
  buff_life = 16,
  drop_buff_life = 17,
  Repaint = 18,
  drop_Skill_UniqueSkill_Thunderbolt = 19,
  drop_Skill_UniqueSkill_SuperForm = 20,
  drop_Skill_UniqueSkill_FireBounce = 21,
  drop_Skill_UniqueSkill_WindPoison = 22,
  drop_Skill_UniqueSkill_IcePoison = 23,
  drop_Skill_UniqueSkill_SwordRain = 24,
  home_skill_range = 25,
  home_skill_offline = 26,
};

}  // namespace swarm
