/*
 * Runs a boss or elite from hand-out to death. InitEnemy picks kind, hit points, speed and looks,
 * then has MakeWeapon hang a weapon under the monster. From then on UpdateStatus runs one state
 * step per frame, and Decide chooses the next state from the last measured distance. Hits come in
 * through TakeDamage; a fatal one goes to DieBoss and on to OnSkillEnd, which handles the drops,
 * the spawner, the death coroutine and the return to the pool. isBoss must be set before
 * InitEnemy, which reads it to choose the kind.
 */
#include "game/enemies/EnemyBoss.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/MeshAnimator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "game/audio/SoundManager.h"
#include "game/devtools/TestManager.h"
#include "game/enemies/AnimatorTool.h"
#include "game/enemies/EnemyAttack.h"
#include "game/enemies/EnemySpwan.h"
#include "game/enemies/ModelMaterials.h"
#include "game/enemies/MonsterInfo.h"
#include "game/frame/GameManager.h"
#include "game/persist/SetInfo.h"
#include "game/player/PlayerController.h"
#include "game/services/AdjustManager.h"
#include "game/skills/PlayerMessage.h"

namespace swarm {
namespace {

constexpr int kHorde = 120;
constexpr float kPoolReturn = 3.0f;
constexpr float kSinkSpeed = 5.0f;
// At kSinkSpeed this takes the body about 5 * 1.5 = 7.5 units down.
constexpr float kSinkSeconds = 1.5f;

}  // namespace

void EnemyBoss::OnReset() {
  Enemy::OnReset();
  timer = AttackTime;
}

void EnemyBoss::InitEnemy(int level, bool iselite, bool /*isend*/) {
  GameManager* gm = GameManager::instance;
  const int levelIndex = gm ? gm->levelIndex : 0;
  mlevel = level;
  iceMinusSpeed = 1.0f;
  // The level given to the monster record, while mlevel drives the looks. From level 5 a boss or
  // elite gets 7 for both; a lucky ordinary monster gets the looks of 6 but the record of 5.
  int a = level + 2;
  float scale = 1.0f;
  bool lucky = false;
  // isBoss is tested first, so it wins when iselite is set as well.
  if (isBoss) {
    id = 10001;
    scale = 2.1f;
    enemyType = ::swarm::enemyType::Boss;
    AttackTime = 0.3f;
    mlevel = a;
  } else if (iselite) {
    id = 10002;
    scale = 1.8f;
    enemyType = ::swarm::enemyType::Elite;
    mlevel = a;
    AttackTime = 0.3f;
    lucky = LuckyDraw();
  } else {
    lucky = LuckyDraw();
    if (lucky) {
      mlevel += 1;
      scale = 1.5f;
    }
    id = 10000;
    enemyType = ::swarm::enemyType::Normal;
    a = level;
  }
  transform()->localScale(Vector3::one() * scale);

  // The records of 10001 and 10002 take their hit points from the hero's base attack; the
  // spawner's level relief does not apply to these.
  if (Monster* record = MonsterInfo::GetMonsterByID(id)) {
    // Level comes before the reads below, so that hit points and speed are those of the record at
    // level a.
    record->Level(a);
    hp = curryHP = record->Hp;
    MaxSpeed = MoveSpeed = record->Move_Speed;
    TempSpeed = 2.0f * record->Move_Speed;
  } else {
    Debug::LogError("EnemyBoss: the monster table has no record " + std::to_string(id));
  }
  if (modelColor) modelColor->SetLevel(mlevel);
  gameObject()->tag("Enemy");
  if (animatorTool) animatorTool->SetLevel(mlevel);

  shown_ = Shown::none;
  SetAnimatorBool("Run", true);
  const bool alive = HeroAlive();
  if (meshAnimator) meshAnimator->Play(alive ? "Run" : "Idle");
  if (animatorTool) animatorTool->PlayAnim(alive ? AnimType::move : AnimType::idle);
  mStatus = alive ? enemyStatus::run : enemyStatus::idle;
  isDie = false;
  gameObject()->SetActive(true);

  if (isBoss) {
    timer = AttackTime;
    // Has to follow the table read above, which would otherwise overwrite the fixed hit points of
    // the first level's boss.
    if (levelIndex == 0) hp = curryHP = 18000;
  } else {
    // A lucky elite or ordinary monster swaps the table's speed for 4; MoveSpeed then follows
    // MaxSpeed either way.
    if (lucky) MaxSpeed = 4.0f;
    MoveSpeed = MaxSpeed;
  }

  if (agent) agent->enabled(true);
  GameObject* hero = GameObject::FindWithTag("Player");
  player = hero ? hero->transform() : nullptr;

  MakeWeapon();
  // Needs the player handle set above. It gives the first UpdateStatus a distance to decide on,
  // since that method measures only after its state step.
  distance = HeroDistance();
}

void EnemyBoss::MakeWeapon() {
  // A pooled copy can still carry the weapon of its previous life, so that one goes before a new
  // one is attached.
  if (EnemyAttack* previous = farAttack.get()) Destroy(previous->gameObject());
  farAttack.reset();
  nearAttack = false;
  const GameManager* gm = GameManager::instance;
  const int levelIndex = gm ? gm->levelIndex : 0;
  std::string weapon;
  if (isBoss) {
    weapon = SetInfo::GetEnemyWeapon(levelIndex);
    attack_Distance = levelIndex < 3 ? 3.0f : 10.0f;
  } else if (levelIndex > 2) {
    weapon = "Remote_1";
    attack_Distance = 10.0f;
  } else {
    weapon = "Near_5";
    attack_Distance = 3.0f;
  }
  GameObject* copy = Instantiate(Resources::LoadPrefab("Enemy/Weapon/" + weapon), transform());
  if (!copy) return;
  farAttack = copy->GetComponent<EnemyAttack>();
  // Decides the attack rhythm and the delay passed to Fire: "Near_5" counts as near, "Remote_1"
  // does not.
  nearAttack = copy->name().find("Near") != std::string::npos;
}

void EnemyBoss::InitBar(bool /*boss*/) {
  // The bar manager is not written yet: the boss bar (a boss) or an enemy bar that follows the
  // monster (an elite) is taken (GetEnemyBar(boss)) and Init(mlevel)ed here once it exists.
}

void EnemyBoss::UpdateStatus() {
  switch (mStatus) {
    case enemyStatus::attack:
      AttackStep();
      break;
    case enemyStatus::run:
      RunStep();
      break;
    case enemyStatus::idle:
      Decide();
      break;
    case enemyStatus::die:
      break;
  }
  distance = HeroDistance();
}

// Sorts the distance into three bands: attack, chase and out of reach. Beyond track_Distance a
// running monster keeps running; one in another state goes idle.
void EnemyBoss::Decide() {
  if (distance <= attack_Distance) {
    if (mStatus != enemyStatus::attack) {
      SetAnimatorBool("Run", false);
      mStatus = enemyStatus::attack;
      // Set only on entering the state, so repeated calls do not restart the countdown. With
      // AttackTime 0.3 the first attack comes after about 0.3 s for a near weapon and 1.3 s for a
      // ranged one.
      timer = nearAttack ? 0.0f : -1.0f;
    }
  } else if (distance <= track_Distance) {
    MoveSpeed = distance > kChargeDistance ? kChargeSpeed : MaxSpeed;
    if (mStatus != enemyStatus::run) {
      SetAnimatorBool("Run", true);
      SetAnimatorBool("atk", false);
      mStatus = enemyStatus::run;
      if (agent) agent->enabled(true);
    }
  } else if (mStatus != enemyStatus::run) {
    SetAnimatorBool("Run", false);
    SetAnimatorBool("atk", false);
    mStatus = enemyStatus::idle;
  }
}

void EnemyBoss::RunStep() {
  // Turning first makes forward point at the hero, and the step below moves the transform along it
  // without asking the agent for a path.
  FaceHero();
  transform()->position(transform()->position() +
                        transform()->forward() * (MoveSpeed * Time::deltaTime() * iceMinusSpeed));
  Decide();
}

void EnemyBoss::AttackStep() {
  timer += Time::deltaTime();
  // Returning here also skips Decide, so the monster leaves the attack state only after an attack,
  // even if the hero has walked out of reach meanwhile.
  if (timer < AttackTime) return;
  // A ranged weapon waits 3 s more: it fires every 3 + AttackTime seconds.
  timer = nearAttack ? 0.0f : -3.0f;
  FaceHero();
  AgentOff();
  // "atk" is raised and cleared within this block. A monster without an animator passes the test
  // too, so its sound and weapon still go off.
  if (!animator || !animator->GetBool("atk")) {
    SetAnimatorBool("atk", true);
    if (animator) animator->Play("Attack02");
    if (SoundManager::_instance) SoundManager::_instance->PlaySound(clip_attack, false);
    if (EnemyAttack* weapon = farAttack.get())
      weapon->Fire(Attack, nearAttack ? kNearDelay : kFarDelay);
    SetAnimatorBool("atk", false);
  }
  Decide();
}

// Empty so that the base class's melee blow is not dealt here; damage goes out through the weapon
// fired in AttackStep.
void EnemyBoss::AttackFunc() {}

void EnemyBoss::AttackPoint() {}

void EnemyBoss::PoisonMinus(float hurt, float rate, float time) {
  Enemy::PoisonMinus(hurt, rate, time);
  MLog::Log("Boss中毒？");
}

void EnemyBoss::PoisonBack() {
  // Only the looks: a boss stays marked as poisoned.
  if (modelColor) modelColor->Poison(false);
}

void EnemyBoss::TakeDamage(int hit, bool crit, WeaponType /*type*/, bool /*hitBack*/, bool frozen) {
  if (isDie) return;
  const GameManager* gm = GameManager::instance;
  if (gm && gm->gameOver) return;
  // Truncated here and again after the critical factor. A hit of 13 with factor 1.5 gives 19, and
  // a critical factor of 1.5 then gives 28, where a single truncation at the end would give 29.
  int damage = Truncate(TestManager::playerAttack * static_cast<float>(hit));
  // The bar manager is not written yet: the damage number is shown here once it exists (as
  // Enemy does).
  if (crit) damage = Truncate(static_cast<float>(damage) * PlayerMessage::Default_CritHurt());
  curryHP -= damage;
  if (curryHP <= 0) {
    mStatus = enemyStatus::die;
    // isDie is left for DieBoss to set, because DieBoss returns early once it is true.
    DieBoss();
    return;
  }
  // The bar manager is not written yet: the bar shows curryHP / hp here once it exists.
  if (frozen) StartFreeze(BossFreeze());
}

void EnemyBoss::DieBoss() {
  if (EnemyAttack* weapon = farAttack.get()) weapon->Stop();
  if (isDie) return;
  isDie = true;
  SetAnimatorBool("Run", false);
  SetAnimatorBool("atk", false);
  if (animator) animator->SetTrigger("Die");
  if (agent) {
    if (agent->isOnNavMesh()) agent->isStopped(true);
    agent->enabled(false);
  }
  // InitEnemy puts the "Enemy" tag back at the next hand-out.
  gameObject()->tag("Finish");
  OnSkillEnd();
}

void EnemyBoss::OnSkillEnd() {
  const bool boss = enemyType == ::swarm::enemyType::Boss;
  // Read before DeathRoutine starts to sink the body, so that both drops use the place of death.
  const Vector3 position = transform()->position();
  EnemySpwan* spawner = EnemySpwan::instance;
  if (speedFX) speedFX->Stop();
  if (spawner) {
    if (boss)
      spawner->DropBoss(position);
    else
      spawner->DropDefault(position);
  }
  // The bar manager is not written yet: the life bar is handed back here once it exists.
  if (SoundManager::_instance) SoundManager::_instance->PlaySound(clip_die, false);
  SetAnimatorBool("Run", false);
  SetAnimatorBool("atk", false);
  if (animator) animator->SetTrigger("Die");
  if (meshAnimator) meshAnimator->Play("Die");
  if (animatorTool) animatorTool->PlayAnim(AnimType::die);
  mStatus = enemyStatus::die;
  StartCoroutine(DeathRoutine());
  OnLifeChanged.Invoke(false, boss);
  ReturnToPool(kPoolReturn);
  if (!spawner) return;
  if (enemyType == ::swarm::enemyType::Elite) {
    // The flag is cleared before the horde is requested, and the horde comes only while eliteSize
    // is above 0. The buff drops in either case.
    spawner->eliteIsExits = false;
    if (spawner->eliteSize > 0) spawner->BuileMobsters(kHorde);
    spawner->DropBuff(position);
    if (AdjustManager* adjust = AdjustManager::Instance) adjust->KillElite();
  } else if (boss) {
    spawner->BossDie();
    if (AdjustManager* adjust = AdjustManager::Instance) adjust->KillBoss();
  }
}

void EnemyBoss::back() {
  timer = 0.0f;
  attacking = false;
  if (agent && agent->enabled() && agent->isOnNavMesh()) agent->isStopped(false);
}

void EnemyBoss::FaceHero() {
  const Transform* hero = player.get();
  if (!hero) return;
  Vector3 look = hero->position() - transform()->position();
  look.y = 0.0f;
  // With the height removed the monster stays upright. Closer than about 0.0001 units there is no
  // usable direction, so the old rotation is kept.
  if (look.sqrMagnitude() > 1e-8f) transform()->rotation(Quaternion::LookRotation(look));
}

float EnemyBoss::HeroDistance() const {
  const Transform* hero = player.get();
  // Without a hero the result lies 2 units past track_Distance, outside the chase band of Decide.
  return hero ? Vector3::Distance(transform()->position(), hero->position())
              : track_Distance + 2.0f;
}

void EnemyBoss::SetAnimatorBool(const char* name, bool value) {
  if (animator) animator->SetBool(name, value);
}

Routine EnemyBoss::BossFreeze() {
  if (modelColor) modelColor->Ice(true);
  // Slows only the movement in RunStep, to 90 % for a boss and 80 % for the others; the attack
  // countdown does not use it.
  iceMinusSpeed = enemyType == ::swarm::enemyType::Boss ? 0.9f : 0.8f;
  co_await WaitForSeconds(kFreezeSeconds);
  iceMinusSpeed = 1.0f;
  if (modelColor) {
    if (isPoison)
      modelColor->Poison(true);
    else
      modelColor->Ice(false);
  }
}

Routine EnemyBoss::DeathRoutine() {
  if (enemyType == ::swarm::enemyType::Boss) {
    // Slow motion: from 0.2 the scale grows by half the (scaled) frame time each frame; the
    // first value at or above 1 is the last one set.
    Time::timeScale(0.2f);
    // The scale has 0.8 to gain at half the scaled time, so this lasts about 1.6 s of game time.
    while (Time::timeScale() < 1.0f) {
      co_await NextFrame();
      Time::timeScale(Time::timeScale() + 0.5f * Time::deltaTime());
    }
  }
  ShowDieFx(8.0f);
  co_await WaitForSeconds(1.0f);
  for (float sunk = 0.0f; sunk < kSinkSeconds; sunk += Time::deltaTime()) {
    transform()->position(transform()->position() +
                          Vector3(0.0f, -kSinkSpeed * Time::deltaTime(), 0.0f));
    co_await NextFrame();
  }
}

}  // namespace swarm
