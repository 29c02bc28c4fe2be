#pragma once

namespace swarm {

// The player's base statistics: the critical chance a run starts with and the stats derived
// from the permanent hero upgrades (SetInfo's upgrade levels), read afresh on every call.
// Main thread only.
class PlayerMessage {
 public:
  // Critical-hit chance at the start of a run.
  static float Default_Crit;

  // 800 + 50 × Skill_Life_Level.
  static int Default_HP();
  // AttackCompute(): the stored PlayerAttack + 10 × Skill_Power_Level. Start-up rewrites
  // PlayerAttack to 100 + 10 × Skill_Power_Level, so right after start-up this is
  // 100 + 20 × Skill_Power_Level; an upgrade bought later adds 10 until the next start-up.
  static float Default_Attack() { return AttackCompute(); }
  static float AttackCompute();
  // Damage factor of a critical hit.
  static float Default_CritHurt() { return 1.5f; }
  // min(9, 6.25 + 0.05 × Skill_Speed_Level).
  static float Default_MoveSpeed();
  // min(8, 3.5 + 0.1 × Skill_PickRange_Level).
  static float PickRange();
  // The stored SwordsCount (2 for a new player).
  static int SwordCount();

  PlayerMessage() = delete;
};

}  // namespace swarm
