#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "game/enemies/enemyStatus.h"
#include "game/enemies/enemyType.h"
#include "game/frame/GameStatus.h"
#include "game/frame/IOnDestory.h"
#include "game/frame/IResetable.h"
#include "game/skills/WeaponType.h"

namespace swarm {

class Animator;
class AnimatorTool;
class AudioClip;
class Debuff;
class LifeBar;
class MeshAnimator;
class ModelMaterials;
class NavMeshAgent;
class ParticleSystem;
class PlayerController;
class Transform;
struct Prefab;

// A monster. The wave spawner takes a copy from the object pool and calls InitEnemy and
// InitBar; from then on the monster chases the hero with its navigation agent, hits it in melee
// when close and on screen, takes every hit through TakeDamage, and when it dies it drops
// experience, tells the spawner and goes back to the pool. Ordinary monsters that stay off
// screen for 3.2 s are moved back to the spawn edge. Elites and bosses are EnemyBoss.
//
// Animation: the first present of `animator` (switch "Run", triggers "Attack" and "Die"),
// `meshAnimator` (clips "Idle", "Run", "Attack", "Die") and `animatorTool` is used.
//
// Subscriptions are made once per pooled copy (Awake) and kept between hand-outs: the spawner's
// kill count to OnLifeChanged, OnBossDie to the spawner's BossChanged, OnGameOver to the run
// status and the tuning handlers to the tuning switches. All of them are removed when the copy
// is destroyed.
class Enemy : public Component, public IResetable, public IOnDestory {
 public:
  ::swarm::enemyType enemyType = ::swarm::enemyType::Normal;
  enemyStatus mStatus = enemyStatus::idle;
  int id = 10000;
  int mlevel = 1;
  int hp = 10;
  int curryHP = 10;
  float defHp = 0.0f;
  float hpAdd = 1.0f;
  int addhp = 1;
  float MaxSpeed = 1.5f;
  float MoveSpeed = 1.5f;
  float TempSpeed = 2.7f;
  float defSpeed = 1.5f;
  float testSpeedAdd = 1.0f;
  float iceMinusSpeed = 1.0f;
  float AttackTime = 1.0f;
  float timer = 1.0f;
  int Attack = 10;
  float attack_Distance = 1.0f;
  float distance = 0.0f;
  bool isBoss = false;
  bool isDie = false;
  bool isIced = false;
  bool isPoison = false;
  Handle<Transform> player;
  Handle<PlayerController> playerCo;

  // Set with the template.
  NavMeshAgent* agent = nullptr;
  Animator* animator = nullptr;
  MeshAnimator* meshAnimator = nullptr;
  AnimatorTool* animatorTool = nullptr;
  const Prefab* dieFx = nullptr;  // shown where the monster dies
  AudioClip* clip_hit = nullptr;
  AudioClip* clip_die = nullptr;
  AudioClip* clip_attack = nullptr;
  // The life bar of bosses and elites (from the bar manager) and its height above the monster.
  // Ordinary monsters have none.
  Handle<LifeBar> bar;
  float barPoint = 2.5f;
  // The poison debuff, on a child object that is inactive while no poison runs.
  Debuff* Poison = nullptr;
  ModelMaterials* modelColor = nullptr;
  ParticleSystem* speedFX = nullptr;

  bool rePosition = false;
  float rePosTimer = 0.0f;

  // Raised on death with (false, isBoss); the spawner counts kills with it.
  Event<bool, bool> OnLifeChanged;

  static constexpr float kRelocateAfter = 3.2f;
  static constexpr float kKnockBackReach = 10.0f;
  static constexpr float kFreezeSeconds = 2.0f;

  void Awake() override;
  void Update() override;
  void FixedUpdate() override;
  // After every update (the camera has moved): a bar that follows the monster sits at the
  // screen point of its position raised by barPoint. A boss's bar stays where the screen has it.
  void LateUpdate() override;
  void OnDestroy() override;
  ~Enemy() override;

  // Returned to the pool.
  void OnDestorys() override;
  // The spawner's BossChanged: nothing to do for a monster.
  virtual void OnBossDie();
  // The run status: `loading` or `win` kill the monster, with all its drops.
  virtual void OnGameOver(GameStatus oldStatus, GameStatus newStatus);
  // Handed out by the pool: the poison ends and the hero is looked up again.
  void OnReset() override;
  // Set-up by the spawner: kind, level, hit points and speeds from the monster table, looks,
  // state, agent, and the tuning values applied on top.
  virtual void InitEnemy(int level, bool iselite, bool isend);
  // isBoss := boss; a boss takes the boss bar and Init(mlevel)s it.
  virtual void InitBar(bool boss);
  // The per-frame behaviour (Update).
  virtual void UpdateStatus();
  // One frame of the attack state: the first hit lands on entering it, then one every
  // AttackTime while the hero stays within attack_Distance; otherwise back to running.
  virtual void AttackFunc();
  // Starts poison: `hurt` per tick every `rate` seconds for `time` seconds.
  virtual void PoisonMinus(float hurt, float rate, float time);
  // The single entry point of every hit: the tuning factor `playerAttack`, the critical factor
  // with `crit`, then death or knock-back and freezing. `type` changes only the damage number.
  // Ignored when dead or when the run is over.
  virtual void TakeDamage(int hit, bool crit, WeaponType type, bool hitBack, bool frozen);
  // Death, once per life: retagged "Finish" (out of the enemy queries), the spawner's coin
  // drop, an experience orb (or AddExp(3) with the tuning switch off), OnLifeChanged, then back
  // to the pool at once, after the frozen death (2 s) or after the knock-back push (0.2 s).
  virtual void Die(bool hitBack, bool frozen);
  // The attack animation's hit frame (the blow itself is dealt by AttackFunc).
  virtual void AttackPoint();

  // Tuning handlers. TestHP keeps the fraction of hit points left; f <= 0 is ignored by
  // TestHP, TestDistance and TestAttackDistance.
  void TestHP(float f);
  void TestDistance(float f);
  void TestSpeed(float f);
  void TestAttackDistance(float f);

  // The end of poison: not poisoned any more, default looks.
  virtual void PoisonBack();

 protected:
  void PlayIdle();
  void PlayRun();
  void PlayAttack();
  void PlayDie();
  // Shows the death effect at the monster, returned to the pool after `seconds`.
  void ShowDieFx(float seconds);
  void ReturnToPool(float delay);
  // Halts the agent where it stands (it keeps avoiding the others).
  void AgentOff();
  bool HeroAlive() const;
  // Truncation toward zero, saturating instead of overflowing on a silly tuning value.
  static int Truncate(float value);
  // The draw of a big (or fast) monster: a float in [0, 10] below 0.2.
  static bool LuckyDraw();
  // Stops a running freeze and starts `routine` in its place.
  void StartFreeze(Routine routine);
  // The damage number of a hit that deals `damage`, when the tuning switch ShowHurt is on and
  // the monster is on screen.
  void ShowDamage(int damage, bool crit, WeaponType type) const;
  // Hands the bar back to the bar manager.
  void RemoveBar();
  // curryHP / hp, 0 for a monster without hit points.
  float LifeFraction() const;

  Routine KnockBack();
  Routine KnockBackDie();
  Routine Freeze();
  Routine FrozenDie();
  // A quick sink into the ground with a long-lived death effect, kept for boss-like models.
  Routine Sinking();

  enum class Shown : unsigned char { none, idle, run, attack, die };
  // The clip last asked for, so that the states that ask every frame do not restart it.
  Shown shown_ = Shown::none;

 private:
  void Subscribe();
  void Unsubscribe();
  void Relocate();
  Vector3 AwayFromHero(const Vector3& from) const;

  // Its own transform, read on every frame by thousands of monsters.
  Transform* self_ = nullptr;
  bool subscribed_ = false;
  bool bossSubscribed_ = false;
  bool attackSubscribed_ = false;
  Coroutine knockBack_;
  Coroutine freeze_;
};

}  // namespace swarm
