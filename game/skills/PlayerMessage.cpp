/*
 * Computes the hero's base stats from stored upgrade levels, caching nothing, so a changed level
 * shows on the next call.
 */
#include "game/skills/PlayerMessage.h"

#include <algorithm>

#include "game/persist/SetInfo.h"

namespace swarm {

float PlayerMessage::Default_Crit = 0.2f;

int PlayerMessage::Default_HP() {
  return 800 + 50 * SetInfo::Skill_Life_Level();
}

float PlayerMessage::AttackCompute() {
  return SetInfo::PlayerAttack() + 10.0f * static_cast<float>(SetInfo::Skill_Power_Level());
}

float PlayerMessage::Default_MoveSpeed() {
  // The cap is reached at level 55: 6.25 + 2.75 = 9.
  return std::min(9.0f, 6.25f + 0.05f * static_cast<float>(SetInfo::Skill_Speed_Level()));
}

float PlayerMessage::PickRange() {
  // Level 45 reaches the cap: 3.5 + 4.5 = 8.
  return std::min(8.0f, 3.5f + 0.1f * static_cast<float>(SetInfo::Skill_PickRange_Level()));
}

int PlayerMessage::SwordCount() {
  return SetInfo::SwordsCount();
}

}  // namespace swarm
