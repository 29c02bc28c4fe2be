#pragma once

#include "engine/core/Handle.h"
#include "game/enemies/Enemy.h"

namespace swarm {

class EnemyAttack;

// An elite or a boss (and, from a "Boss/" template, the odd ordinary monster): bigger, with a
// life bar, moving straight at the hero instead of along its agent's path, fighting with a
// weapon object made at every set-up (a child of the monster), never moved back when off
// screen, and dying in stages: the boss slows the game down, both sink into the ground for 3 s,
// and the spawner hears of the death (an elite's brings a horde of 120 and a buff drop, a
// boss's ends the group or the level).
//
// Unlike Enemy, the per-frame behaviour does not look at the run status. Die, OnGameOver and
// the physics step are Enemy's.
class EnemyBoss : public Enemy {
 public:
  // Beyond this distance the monster stops chasing (a running one runs on).
  float track_Distance = 60.0f;
  bool nearAttack = false;
  // The weapon made at set-up; reads as null once it is gone (an artillery piece removes
  // itself after its shot).
  Handle<EnemyAttack> farAttack;
  bool attacking = false;
  bool adding = false;

  static constexpr float kChargeDistance = 28.0f;
  static constexpr float kChargeSpeed = 12.0f;
  static constexpr float kNearDelay = 0.25f;
  static constexpr float kFarDelay = 2.0f;

  void OnReset() override;
  void InitEnemy(int level, bool iselite, bool isend) override;
  void InitBar(bool boss) override;
  void UpdateStatus() override;
  // The weapon deals the blows: nothing here.
  void AttackFunc() override;
  void PoisonMinus(float hurt, float rate, float time) override;
  // Only the looks: a boss stays marked as poisoned.
  void PoisonBack() override;
  // As Enemy's, without knock-back; death goes through DieBoss.
  void TakeDamage(int hit, bool crit, WeaponType type, bool hitBack, bool frozen) override;
  void AttackPoint() override;

  // The staged death (once): the weapon stops, the monster is retagged "Finish" and
  // OnSkillEnd follows.
  void DieBoss();
  // The death's consequences: coins, the death routine, OnLifeChanged, the pool return after
  // 3 s, and the spawner's elite or boss handling.
  void OnSkillEnd();
  // The end of the model's attack animation.
  void back();

 private:
  void Decide();
  void RunStep();
  void AttackStep();
  void FaceHero();
  void MakeWeapon();
  float HeroDistance() const;
  void SetAnimatorBool(const char* name, bool value);
  Routine BossFreeze();
  Routine DeathRoutine();
};

}  // namespace swarm
