#include "game/enemies/Enemy.h"

#include <cmath>
#include <limits>

#include "engine/anim/Animator.h"
#include "engine/anim/MeshAnimator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "game/audio/SoundManager.h"
#include "game/devtools/TestManager.h"
#include "game/enemies/AnimatorTool.h"
#include "game/enemies/EnemySpwan.h"
#include "game/enemies/EnemyView.h"
#include "game/enemies/ModelMaterials.h"
#include "game/enemies/MonsterInfo.h"
#include "game/frame/GameManager.h"
#include "game/frame/ObjectPool.h"
#include "game/player/PlayerController.h"
#include "game/progression/DropItem.h"
#include "game/skills/Debuff.h"
#include "game/skills/PlayerMessage.h"

namespace swarm {
namespace {

constexpr int kExpPerKill = 3;

}  // namespace

void Enemy::Awake() {
  self_ = transform();
  Subscribe();
}

void Enemy::OnDestroy() {
  Unsubscribe();
}

Enemy::~Enemy() {
  Unsubscribe();
}

void Enemy::Subscribe() {
  if (subscribed_) return;
  subscribed_ = true;
  // Looked up at call time: the spawner may come and go while the copy waits in the pool.
  OnLifeChanged.Add(
      [](bool alive, bool boss) {
        if (EnemySpwan* spawner = EnemySpwan::instance) spawner->EnemyCount(alive, boss);
      },
      this);
  if (!isBoss) {
    if (EnemySpwan* spawner = EnemySpwan::instance) {
      spawner->BossChanged.Add([this] { OnBossDie(); }, this);
      bossSubscribed_ = true;
    }
    if (GameManager* gm = GameManager::instance)
      gm->OnStatusChanged.Add([this](GameStatus o, GameStatus n) { OnGameOver(o, n); }, this);
  }
  TestManager::EnemyHP_Event.Add([this](float f) { TestHP(f); }, this);
  TestManager::EnemyDistance_Event.Add([this](float f) { TestDistance(f); }, this);
  TestManager::EnemySpeed_Event.Add([this](float f) { TestSpeed(f); }, this);
  if (!isBoss) {
    TestManager::EnemyAttackDistance_Event.Add([this](float f) { TestAttackDistance(f); }, this);
    attackSubscribed_ = true;
  }
}

void Enemy::Unsubscribe() {
  if (!subscribed_) return;
  subscribed_ = false;
  // The spawner's notification would call into a destroyed monster: it goes too.
  if (bossSubscribed_)
    if (EnemySpwan* spawner = EnemySpwan::instance) spawner->BossChanged.RemoveOwner(this);
  if (GameManager* gm = GameManager::instance) gm->OnStatusChanged.RemoveOwner(this);
  TestManager::EnemyHP_Event.RemoveOwner(this);
  TestManager::EnemyDistance_Event.RemoveOwner(this);
  TestManager::EnemySpeed_Event.RemoveOwner(this);
  if (attackSubscribed_) TestManager::EnemyAttackDistance_Event.RemoveOwner(this);
}

void Enemy::Update() {
  UpdateStatus();
}

void Enemy::OnDestorys() {
  // The bar manager is not written yet: the life bar is handed back here once it exists.
  // A pending end of poison would reach the copy's next life.
  CancelInvoke("PoisonBack");
}

void Enemy::OnBossDie() {}

void Enemy::OnGameOver(GameStatus /*oldStatus*/, GameStatus newStatus) {
  // Copies waiting in the pool keep their subscription; only monsters in play die.
  if (!gameObject()->activeInHierarchy()) return;
  if (newStatus == GameStatus::loading || newStatus == GameStatus::win) Die(false, false);
}

void Enemy::OnReset() {
  if (Poison) Poison->ReSetStatus();
  GameObject* hero = GameObject::FindWithTag("Player");
  player = hero ? hero->transform() : nullptr;
  playerCo = hero ? hero->GetComponent<PlayerController>() : nullptr;
}

void Enemy::InitEnemy(int level, bool iselite, bool /*isend*/) {
  GameManager* gm = GameManager::instance;
  iceMinusSpeed = 1.0f;
  mlevel = level;
  addhp = 1;
  int a = level + 2;
  float scale = 1.0f;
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
    AttackTime = 2.0f;
  } else {
    id = 10000;
    if (gm && gm->level > 3 && LuckyDraw()) {
      mlevel = level + 1;
      scale = 1.5f;
    }
    enemyType = ::swarm::enemyType::Normal;
    a = level;
  }
  transform()->localScale(Vector3::one() * scale);

  if (Monster* record = MonsterInfo::GetMonsterByID(id)) {
    const int minus = EnemySpwan::instance ? EnemySpwan::instance->minusLevel : 0;
    record->Level(a - minus);
    defHp = static_cast<float>(record->Hp);
    hp = curryHP = Truncate(hpAdd * static_cast<float>(record->Hp));
    defSpeed = record->Move_Speed;
  } else {
    Debug::LogError("Enemy: the monster table has no record " + std::to_string(id));
  }

  if (modelColor) modelColor->SetLevel(mlevel);
  if (animatorTool) animatorTool->SetLevel(mlevel);
  gameObject()->tag("Enemy");

  // A copy coming back from the pool restarted its animation when it was enabled.
  shown_ = Shown::none;
  if (HeroAlive()) {
    PlayRun();
    mStatus = enemyStatus::run;
  } else {
    PlayIdle();
    mStatus = enemyStatus::idle;
  }
  isDie = false;
  gameObject()->SetActive(true);

  if (isBoss) {
    timer = AttackTime;
    if (gm && gm->levelIndex == 0) hp = curryHP = 18000;
  }

  if (agent) {
    agent->enabled(true);
    agent->Warp(transform()->position());
  }
  rePosition = false;
  rePosTimer = 0.0f;

  testSpeedAdd = TestManager::EnemySpeed;
  MaxSpeed = TestManager::EnemySpeed + defSpeed;
  TempSpeed = MaxSpeed * 1.8f;

  TestDistance(TestManager::EnemyDistance);
  TestHP(TestManager::EnemyHP);
  TestAttackDistance(TestManager::EnemyAttackDistance);
}

void Enemy::InitBar(bool boss) {
  isBoss = boss;
  // The bar manager is not written yet: a boss takes its bar (GetEnemyBar(true)) and
  // Init(mlevel)s it here once it exists.
}

void Enemy::TestHP(float f) {
  if (f <= 0.0f) return;
  hpAdd = f;
  const int maximum = Truncate(defHp * f * static_cast<float>(addhp));
  // A monster without hit points has no fraction to keep: it starts whole.
  curryHP = hp > 0 ? Truncate(static_cast<float>(curryHP) / static_cast<float>(hp) *
                              static_cast<float>(maximum))
                   : maximum;
  hp = maximum;
}

void Enemy::TestDistance(float f) {
  if (f <= 0.0f) return;
  if (agent) agent->radius(f);
}

void Enemy::TestSpeed(float f) {
  testSpeedAdd = f;
  MaxSpeed = defSpeed + f;
  TempSpeed = (defSpeed + f) * 1.8f;
}

void Enemy::TestAttackDistance(float f) {
  if (f <= 0.0f) return;
  attack_Distance = f;
  if (agent) agent->stoppingDistance(f - 0.3f);
}

void Enemy::UpdateStatus() {
  GameManager* gm = GameManager::instance;
  if (gm && gm->gameOver) {
    PlayIdle();
    AgentOff();
    timer = -1.0f;
    return;
  }
  if (gm && gm->mStatus == GameStatus::loading) {
    AgentOff();
    return;
  }
  if (isDie) return;
  Transform* hero = player.get();
  if (!hero) return;
  const Vector3 heroPosition = hero->position();
  const Vector3 position = self_->position();
  distance = Vector3::Distance(position, heroPosition);

  switch (mStatus) {
    case enemyStatus::idle:
      PlayIdle();
      if (HeroAlive()) mStatus = enemyStatus::run;
      break;
    case enemyStatus::run:
      if (agent) {
        if (!agent->enabled()) agent->enabled(true);
        if (agent->isOnNavMesh()) agent->isStopped(false);
        agent->speed(MoveSpeed);
        agent->SetDestination(heroPosition);
      }
      if (distance <= attack_Distance && (!gm || EnemyView::IsInView(position))) {
        mStatus = enemyStatus::attack;
        timer = AttackTime;
      } else {
        PlayRun();
      }
      break;
    case enemyStatus::attack:
      AttackFunc();
      break;
    case enemyStatus::die:
      break;
  }

  // Faster far away (up to TempSpeed), 0.8 × MaxSpeed within 4 units. The two speeds are blended
  // as angles, which for speeds below 180 is the plain linear blend.
  MoveSpeed = Mathf::LerpAngle(TempSpeed, 0.8f * MaxSpeed, 4.0f / distance) * iceMinusSpeed;
}

void Enemy::AttackFunc() {
  AgentOff();
  timer += Time::deltaTime();
  if (timer < AttackTime) return;
  timer = 0.0f;
  PlayAttack();
  if (SoundManager::_instance) SoundManager::_instance->PlaySound(clip_attack, false);
  Transform* hero = player.get();
  distance = hero ? Vector3::Distance(self_->position(), hero->position())
                  : std::numeric_limits<float>::infinity();
  if (distance <= attack_Distance) {
    if (PlayerController* pc = playerCo.get()) pc->TakeDamage(Attack);
  } else {
    mStatus = enemyStatus::run;
    PlayRun();
  }
}

void Enemy::FixedUpdate() {
  // Elites and bosses are never moved back, on screen or off: nothing to look at.
  if (isDie || enemyType != ::swarm::enemyType::Normal) return;
  // Without a run controller there is no screen to leave.
  if (GameManager::instance && !EnemyView::IsInView(self_->position())) {
    if (Poison) Poison->ReSetStatus();
    rePosTimer += Time::deltaTime();
    if (rePosTimer < kRelocateAfter && !rePosition) return;
    Relocate();
  }
  rePosition = false;
  rePosTimer = 0.0f;
}

void Enemy::Relocate() {
  EnemySpwan* spawner = EnemySpwan::instance;
  if (!spawner) return;
  transform()->position(spawner->GetSpwanPos());
  if (Transform* hero = player.get()) {
    Vector3 look = hero->position() - transform()->position();
    look.y = 0.0f;
    if (look.sqrMagnitude() > 1e-8f) transform()->rotation(Quaternion::LookRotation(look));
  }
  curryHP = hp;
  // The bar manager is not written yet: a bar, if any, is Init(mlevel)ed again here.
}

void Enemy::TakeDamage(int hit, bool crit, WeaponType /*type*/, bool hitBack, bool frozen) {
  if (isDie) return;
  GameManager* gm = GameManager::instance;
  if (gm && gm->gameOver) return;
  int damage = Truncate(TestManager::playerAttack * static_cast<float>(hit));
  // The bar manager is not written yet: the damage number (ShowHurtCrit with crit, ShowHurt
  // otherwise, by `type`) is shown here once it exists, when ShowHurt is on and the monster is
  // on screen.
  if (crit) damage = Truncate(static_cast<float>(damage) * PlayerMessage::Default_CritHurt());
  curryHP -= damage;
  if (curryHP <= 0) {
    ShowDieFx(5.0f);
    Die(hitBack, frozen);
    return;
  }
  // The bar manager is not written yet: the bar shows curryHP / hp here once it exists.
  if (hitBack || TestManager::HitBack) {
    StopCoroutine(knockBack_);
    knockBack_ = StartCoroutine(KnockBack());
  }
  if (frozen) StartFreeze(Freeze());
}

void Enemy::Die(bool hitBack, bool frozen) {
  if (isDie) return;
  isDie = true;
  EnemySpwan* spawner = EnemySpwan::instance;
  if (enemyType == ::swarm::enemyType::Elite && spawner) spawner->eliteing(false);
  gameObject()->tag("Finish");
  if (agent) agent->enabled(false);
  if (speedFX) speedFX->Stop();
  const Vector3 position = transform()->position();
  if (spawner) spawner->drop(isBoss, position);
  // The bar manager is not written yet: the life bar is handed back here once it exists.
  PlayDie();
  mStatus = enemyStatus::die;

  if (TestManager::DropExp) {
    const Prefab* orb = Resources::LoadPrefab("Drop/Exp");
    ObjectPool* pool = ObjectPool::Instance();
    if (orb && pool) {
      GameObject* copy = pool->CreateObject(orb->name, orb, Vector3(position.x, 0.0f, position.z),
                                            Quaternion::identity());
      if (DropItem* item = copy ? copy->GetComponent<DropItem>() : nullptr) item->Init(kExpPerKill);
    }
  } else if (GameManager* gm = GameManager::instance) {
    gm->AddExp(kExpPerKill);
  }

  OnLifeChanged.Invoke(false, isBoss);

  if (frozen)
    StartFreeze(FrozenDie());
  else if (hitBack)
    StartCoroutine(KnockBackDie());
  else
    ReturnToPool(0.0f);
}

void Enemy::AttackPoint() {}

void Enemy::PoisonMinus(float hurt, float rate, float time) {
  if (Poison) Poison->InitPoison(gameObject(), TestManager::playerAttack * hurt, rate, time);
  isPoison = true;
  if (!isIced) {
    if (modelColor) modelColor->Poison(true);
    CancelInvoke("PoisonBack");
  }
  Invoke("PoisonBack", time, [this] { PoisonBack(); });
}

void Enemy::PoisonBack() {
  isPoison = false;
  if (modelColor) modelColor->Poison(false);
}

void Enemy::PlayIdle() {
  // Asked every frame in some states: a clip already showing is left alone.
  if (shown_ == Shown::idle) return;
  shown_ = Shown::idle;
  if (animator)
    animator->SetBool("Run", false);
  else if (meshAnimator)
    meshAnimator->Play("Idle");
  else if (animatorTool)
    animatorTool->PlayAnim(AnimType::idle);
}

void Enemy::PlayRun() {
  if (shown_ == Shown::run) return;
  shown_ = Shown::run;
  if (animator)
    animator->SetBool("Run", true);
  else if (meshAnimator)
    meshAnimator->Play("Run");
  else if (animatorTool)
    animatorTool->PlayAnim(AnimType::move);
}

void Enemy::PlayAttack() {
  shown_ = Shown::attack;
  if (animator)
    animator->SetTrigger("Attack");
  else if (meshAnimator)
    meshAnimator->Play("Attack");
  else if (animatorTool)
    animatorTool->PlayAnim(AnimType::attack);
}

void Enemy::PlayDie() {
  shown_ = Shown::die;
  if (animator)
    animator->SetTrigger("Die");
  else if (meshAnimator)
    meshAnimator->Play("Die");
  else if (animatorTool)
    animatorTool->PlayAnim(AnimType::die);
}

void Enemy::ShowDieFx(float seconds) {
  ObjectPool* pool = ObjectPool::Instance();
  if (!dieFx || !pool) return;
  if (GameObject* fx =
          pool->CreateObject(dieFx->name, dieFx, transform()->position(), Quaternion::identity()))
    pool->CollectObject(fx, seconds);
}

void Enemy::ReturnToPool(float delay) {
  if (ObjectPool* pool = ObjectPool::Instance()) pool->CollectObject(gameObject(), delay);
}

void Enemy::AgentOff() {
  // Stopped, not disabled: a disabled agent leaves the crowd's avoidance, and the monsters
  // still coming would walk into those already fighting until the whole crowd stood on one
  // point at the hero.
  if (agent && agent->enabled() && agent->isOnNavMesh()) agent->isStopped(true);
}

bool Enemy::HeroAlive() const {
  const PlayerController* hero = playerCo.get();
  return hero && !hero->isdie;
}

int Enemy::Truncate(float value) {
  if (!(value == value)) return 0;
  if (value >= 2147483520.0f) return std::numeric_limits<int>::max();
  if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

bool Enemy::LuckyDraw() {
  return Random::Range(0.0f, 10.0f) < 0.2f;
}

void Enemy::StartFreeze(Routine routine) {
  StopCoroutine(freeze_);
  freeze_ = StartCoroutine(std::move(routine));
}

Vector3 Enemy::AwayFromHero(const Vector3& from) const {
  const Transform* hero = player.get();
  if (!hero) return from;
  Vector3 away = from - hero->position();
  away.y = 0.0f;
  return from + away.normalized();
}

Routine Enemy::KnockBack() {
  if (MoveSpeed < 0.0f || distance > kKnockBackReach) co_return;
  const Vector3 start = transform()->position();
  const Vector3 end = AwayFromHero(start);
  for (float t = 0.0f; t < 1.0f;) {
    t += Time::deltaTime() * 5.0f;
    transform()->position(Vector3::Lerp(start, end, t));
    if (t >= 1.0f) break;
    co_await NextFrame();
  }
  PlayRun();
}

Routine Enemy::KnockBackDie() {
  const Vector3 start = transform()->position();
  const Vector3 end = AwayFromHero(start);
  for (float t = 0.0f; t < 1.0f;) {
    t += Time::deltaTime() * 5.0f;
    transform()->position(Vector3::Lerp(start, end, t));
    if (t >= 1.0f) break;
    co_await NextFrame();
  }
  ReturnToPool(0.0f);
}

Routine Enemy::Freeze() {
  isIced = true;
  if (modelColor) modelColor->Ice(true);
  iceMinusSpeed = 0.5f;
  co_await WaitForSeconds(kFreezeSeconds);
  iceMinusSpeed = 1.0f;
  isIced = false;
  if (modelColor) {
    if (isPoison)
      modelColor->Poison(true);
    else
      modelColor->Ice(false);
  }
}

Routine Enemy::FrozenDie() {
  if (modelColor) modelColor->Ice(true);
  const Vector3 at = transform()->position();
  for (float held = 0.0f; held < kFreezeSeconds; held += Time::deltaTime()) {
    transform()->position(at);
    PlayIdle();
    co_await NextFrame();
  }
  ReturnToPool(0.0f);
}

Routine Enemy::Sinking() {
  ShowDieFx(8.0f);
  for (float t = 0.0f; t < 1.5f; t += Time::deltaTime() * 10.0f) {
    transform()->position(transform()->position() +
                          Vector3(0.0f, -15.0f * Time::deltaTime(), 0.0f));
    co_await NextFrame();
  }
}

}  // namespace swarm
