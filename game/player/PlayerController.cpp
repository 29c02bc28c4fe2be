// The hero half of the hero: movement, facing, life, hit protection, death and revive. The skills
// of the run are in PlayerControllerSkills.cpp.

#include "game/player/PlayerController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/Camera.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Renderer.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/NumberText.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/time/Time.h"
#include "game/battle_ui/BarManager.h"
#include "game/battle_ui/HeroBar.h"
#include "game/devtools/TestManager.h"
#include "game/enemies/EnemySpwan.h"
#include "game/frame/GameManager.h"
#include "game/persist/SetInfo.h"
#include "game/player/CameraFllow.h"
#include "game/player/Joystick.h"
#include "game/player/PlayerDamage.h"
#include "game/progression/BuffManager.h"
#include "game/services/AdManager.h"
#include "game/skills/MagicAttack.h"
#include "game/skills/MagnetRing.h"
#include "game/skills/PlayerMessage.h"
#include "game/skills/RevolveManager.h"
#include "game/skills/SkillFX.h"
#include "game/skills/SkillManager.h"
#include "game/skills/SkillMsg2.h"
#include "game/skills/SkillReleaser.h"

namespace swarm {

PlayerController* PlayerController::instance = nullptr;

namespace {

// Share of the remaining turn made each frame.
constexpr float kTurnBlend = 0.65f;
// Beyond this angle between the outward direction and the facing the hero walks back inwards.
constexpr float kEdgeAngle = 96.0f;
constexpr float kInvincibleWindow = 3.0f;

// Without a manager the run counts as idle, which keeps Update out of the branch that uses
// GameManager::instance unchecked.
GameStatus RunStatus() {
  return GameManager::instance ? GameManager::instance->mStatus : GameStatus::idle;
}

}  // namespace

// The callbacks look up the static instance at each call instead of capturing this hero, so a call
// with no instance answers -1, an empty list or nothing.
void PlayerController::Awake() {
  instance = this;
  // The catalogue asks the hero about its skills through these; they go with the hero.
  SkillManager::skillLevelSource = [](int id) {
    return instance ? instance->GetSkillLevel(id) : -1;
  };
  SkillManager::magicSkillsSource = [] {
    return instance ? instance->magicSkills : std::vector<SkillMsg2*>{};
  };
  SkillManager::addMagicTempSource = [](SkillMsg2* skill, float tim) {
    if (instance) instance->AddMagicTemp(skill, tim);
  };
}

// Each event subscription names this hero as owner, which is what lets Unsubscribe drop them with
// RemoveOwner. The buff and advert managers are subscribed to only if they exist by now.
void PlayerController::Start() {
  Joystick::OnJoystickMoveStart.Add([this] { onTouchStart(); }, this);
  Joystick::OnJoystickMoving.Add([this](Vector2 dir) { OnTouching(dir); }, this);
  Joystick::OnJoystickMoveEnd.Add([this] { OnTouchEnd(); }, this);
  const bool standPlayer = GameManager::instance && GameManager::instance->standPlayer();
  StandAnim(SetInfo::Game_Level() <= 0 || !standPlayer);
  skillReleaser.clear();
  if (animator)
    animator->BindEvent(
        "AttackAnim", [this](int index) { AttackAnim(index); }, this);
  if (BuffManager* buffs = BuffManager::instance)
    buffs->AddHealth.Add([this](float fraction) { AddHealth(fraction); }, this);
  TestManager::PlayerSpeed_Event.Add([this](float f) { TestSpeed(f); }, this);
  TestManager::WUDI_Event.Add([this](bool b) { TestWudi(b); }, this);
  TestManager::PlayerWall_Event.Add([this](float f) { TestWall(f); }, this);
  if (AdManager* ads = AdManager::_instance)
    ads->RewardVideoComplete.Add([this](int videoAd) { VideoComplete(videoAd); }, this);
  // Unsubscribe runs from both OnDestroy and the destructor, and this flag makes the second run
  // skip the removals.
  subscribed_ = true;
}

// One mode drives a frame, tried in this order: flying, the ultimate skill, waiting outside play,
// then the living hero's aim and attack. A hero that is dead in play and not skilling matches none
// of them and only has Attack cleared at the end.
void PlayerController::Update() {
  Transform* t = transform();
  if (flying) {
    const Vector3 origin = center.get() ? center->position() : Vector3::zero();
    const Vector3 position = t->position();
    if (Vector3::Distance(position, origin) < maxDistance ||
        Vector3::Angle(Vector3::forward(), position - origin) > kEdgeAngle)
      t->position(position + movedir * flyspeed);
    return;
  }
  const GameStatus status = RunStatus();
  if (skilling) {
    // While moving is set the hero does not turn to its target; in this half of the class
    // OnTouchEnd, ResetSwords and ReLife clear it again.
    moving = true;
    if (animator) animator->SetBool("Attack", false);
    Attack = false;
  } else if (status == GameStatus::loading || status == GameStatus::idle) {
    moving = true;
    if (animator) animator->SetBool("Attack", false);
    Attack = false;
    targetEnemy.reset();
    skilling = false;
  } else if (!isdie) {
    // GetEnemy also refreshes the target list every skill picks from.
    targetEnemy = GameManager::instance->GetEnemy(t->position(), true);
    if (GameObject* target = targetEnemy.get()) {
      Attack = true;
      if (animator) {
        animator->SetBool("Attack", true);
        animator->speed(AttackSpeed);
      }
      // Aiming waits while the hero walks, since OnTouching then sets the facing, and during a
      // throw, which must keep its direction.
      if (!moving && !throwing && lookAt)
        TurnTowards(target->transform()->position() - t->position());
    } else {
      // movedir keeps the last stick direction after release, so a hero without a target still
      // finishes its turn.
      if (movedir != Vector3::zero()) TurnTowards(movedir);
      Attack = false;
      if (animator) animator->SetBool("Attack", false);
    }
  }
  if (isdie) Attack = false;
}

void PlayerController::LateUpdate() {
  LifeBar* lifeBar = bar.get();
  const Camera* camera = Camera::main();
  if (lifeBar == nullptr || camera == nullptr) return;
  Vector3 screen =
      camera->WorldToScreenPoint(transform()->position() + Vector3(0.0f, barPoint, 0.0f));
  screen.z = 0.0f;
  lifeBar->transform()->position(screen);
}

void PlayerController::OnControllerColliderHit(const ControllerColliderHit& hit) {
  if (hit.gameObject && hit.gameObject->name().find("TargetLevel") != std::string::npos)
    hit.gameObject->SendMessage("Hit");
}

void PlayerController::OnDestroy() {
  if (auto* a = GetComponent<Animator>()) a->UnbindEvents(this);
  Unsubscribe();
}

PlayerController::~PlayerController() {
  Unsubscribe();
}

void PlayerController::Init() {
  ShowShield(false);
  if (SkillManager::_instance) SkillManager::_instance->Init();
  own_Coin_Count = 0;
  relife = false;
  moveSpeed = defSpeed;
  swct = 0;
  bounceSwords = 1;
  puncture_Percent = 6.0f;
  puncture_Hurt_Temp = 0.0f;
  isInvincible = false;
  invincibleing = false;
  invincibleTimer = 30.0f;
  currySkills.clear();
  // The test skills' records outlive the releasers that used them (destroyed at the end of the
  // frame of their clean-up), so they go only with the run's skill list.
  keptRecords_.clear();
  // A run left without the home screen's clean-up still takes its thunder swords with it.
  for (const Handle<GameObject>& h : ThunderSwordsList)
    if (GameObject* go = h.get()) Object::Destroy(go);
  ThunderSwordsList.clear();
  skills.clear();
  if (animator) {
    animator->SetLayerWeight(1, 1.0f);
    animator->Play("Idle");
  }
  isdie = false;
  bar = BarManager::instance ? BarManager::instance->GetHeroBar() : nullptr;
  // An AnimSpeed of 2.6 starts the run at 2, one of 1.4 at 1.4; tempspeed begins with the same
  // value.
  AttackSpeed = tempspeed = std::min(SetInfo::AnimSpeed(), 2.0f);
  tempattack = PlayerMessage::Default_Attack();
  crit = PlayerMessage::Default_Crit;
  defSpeed = moveSpeed = PlayerMessage::Default_MoveSpeed();
  maxHP = curryHp = PlayerMessage::Default_HP();
  UpdateHP();
  if (magicAttack) magicAttack->InitAttack();
  if (revolve) revolve->Init(false);
  AttatkAddition = 1.0f;
  skilling = false;
  if (MagnetRing::_instance) MagnetRing::_instance->RingStatus(true);
  // Starting skills come after the lists are emptied and the base stats set, so the reset cannot
  // undo what they add. The test set is used only when its switch is on and its manager exists;
  // otherwise the hero takes the default weapon.
  if (TestManager::UseTempSkill() && TestManager::instance)
    TestManager::instance->TakeSkillToPlayer();
  else if (SkillManager::_instance)
    AddMagic(SkillManager::_instance->GetDefWeapon(100));
  total_skill = 0;
  testSpeedAdd = TestManager::PlayerSpeed;
  testWudi = TestManager::wudi;
}

// CancelInvoke also drops a pending back(), so relife can stay set after this until Init clears it
// for the next run.
void PlayerController::Clean() {
  // A death still counting down would otherwise end a run that was already left.
  CancelInvoke();
  gameObject()->SetActive(false);
  gameObject()->SetActive(true);
  isdie = false;
  if (skillFX) skillFX->animing = false;
  if (bodyRender && body_Def) bodyRender->sharedMaterial(body_Def);
  if (particle_Rage) particle_Rage->Stop();
  if (animator) {
    animator->SetBool("Stand", SetInfo::Game_Level() < 2);
    animator->speed(1.0f);
  }
  AttackSpeed = SetInfo::AnimSpeed();
  if (MagnetRing::_instance) MagnetRing::_instance->RingStatus(false);
  if (revolve) revolve->CLean();
  if (animator) animator->SetLayerWeight(1, 0.0f);
  CleanAllSkill();
  TempReleasers.clear();
  skill_117 = skill_117_temp = skill_118 = skill_118_temp = false;
  SetDefSwords();
}

// The killing hit left relife set with no timer; ProtectFor gives it one, and back() ends both
// protection and shield after 3 s.
void PlayerController::ReLife() {
  ProtectFor(3.0f);
  ShowShield(true);
  isdie = false;
  curryHp = maxHP;
  bar = BarManager::instance ? BarManager::instance->GetHeroBar() : nullptr;
  moving = false;
  if (animator) {
    animator->Play("Idle");
    animator->SetBool("Attack", false);
    animator->SetBool("Run", false);
    animator->SetLayerWeight(1, 1.0f);
  }
  UpdateHP();
  if (skilling) PlaySkill(boss.get(), bossAction);
  // The routine's loop tests isdie, so it is started only once isdie is false again; before that
  // it would end at once.
  if (isInvincible) StartInvincible();
  if (magicAttack) magicAttack->RePause();
  AddSpeed(0.0f);
  SetDefSwords();
  for (auto& [id, releaser] : skillReleaser)
    if (releaser) releaser->Recover();
}

void PlayerController::TakeDamage(int damage) {
  if (RunStatus() == GameStatus::loading || testWudi || relife) return;
  // Runs before the next check, so a hit absorbed by skilling or the periodic window opens a
  // second of protection as well: one taken 2.9 s into the window protects until 3.9 s.
  ProtectFor(1.0f);
  if (skilling || invincibleing) return;
  if (GameManager::instance) GameManager::instance->VibratorOnce();
  curryHp -= damage;
  UpdateHP();
  if (curryHp > 0) {
    if (PlayerDamage::instance) PlayerDamage::instance->Hurt();
    if (animator) animator->SetTrigger("Hit");
    return;
  }
  if (isdie) return;
  isdie = true;
  if (animator) {
    animator->speed(1.0f);
    animator->SetBool("Attack", false);
    animator->SetLayerWeight(1, 0.0f);
  }
  if (die) die->Play();
  End();
  if (animator) animator->SetTrigger("Die");
  // Cancelling the pending back() keeps relife set: later hits change nothing.
  CancelInvoke();
  Invoke("Die", 2.0f, [this] { Die(); });
}

void PlayerController::AddHealth(float fraction) {
  // With maxHP 801 a fraction of 0.25 heals 200, as 200.25 is cut; from 700 the sum of 900 is held
  // at 801.
  curryHp = std::min(maxHP, curryHp + static_cast<int>(static_cast<float>(maxHP) * fraction));
  UpdateHP();
  MLog::Log("Buff回血:" + NumberText::Float(fraction) + "%");
}

void PlayerController::UpdateHP() {
  if (LifeBar* lifeBar = bar.get()) lifeBar->UpdateBar(curryHp, maxHP);
}

// Resetting the handle makes UpdateHP and LateUpdate skip the bar until Init or ReLife asks for a
// new one.
void PlayerController::End() {
  if (LifeBar* lifeBar = bar.get()) lifeBar->Delete();
  bar.reset();
}

void PlayerController::Coin_Count(int value) {
  own_Coin_Count = value;
  OnCoinChanged.Invoke(value);
}

Vector3 PlayerController::GetCoinpoint() const {
  return transform()->position() + Vector3(0.0f, 1.0f, 0.0f);
}

void PlayerController::StandAnim(bool show) {
  if (show) {
    if (animator) animator->SetBool("Stand", true);
    if (OffLineFx) {
      OffLineFx->gameObject()->SetActive(false);
      OffLineFx->Stop();
    }
    return;
  }
  if (animator) animator->SetBool("Stand", false);
  if (OffLineFx == nullptr) return;
  // The object is switched on in any case, but the effect starts only when it is stopped and layer
  // 0 has reached Sit; a call made before that leaves the start to a later one.
  OffLineFx->gameObject()->SetActive(true);
  if (OffLineFx->isStopped() && animator && animator->GetCurrentAnimatorStateInfo(0).IsName("Sit"))
    OffLineFx->Play();
}

void PlayerController::ResetSwords() {
  moving = false;
}

void PlayerController::Review(bool review) {
  if (animator) animator->SetBool("Review", review);
}

void PlayerController::onTouchStart() {
  if (flying || isdie || skilling) return;
  moving = true;
  mStatus = PlayerStatus::run;
}

void PlayerController::OnTouching(const Vector2& dir) {
  Transform* t = transform();
  if (flying) {
    // Flying turns 2 degrees per unit of stick at each call. Pitch is held to the limits: with the
    // default 60, a full pull down (-1) from 59 gives 61, which is clamped to 60; yaw runs free.
    x += 2.0f * dir.x;
    y -= 2.0f * dir.y;
    if (y < -360.0f) y += 360.0f;
    if (y > 360.0f) y -= 360.0f;
    y = Mathf::Clamp(y, static_cast<float>(yMinLimit), static_cast<float>(yMaxLimit));
    t->rotation(Quaternion::Euler(y, x, 0.0f));
    return;
  }
  if (isdie || skilling) return;
  x = 0.0f;
  y = 0.0f;
  if (CameraFllow::instance) CameraFllow::instance->lookAt = false;
  // Normalising drops the stick's length, so a slight push walks as fast as a full one; the length
  // counts only in the 0.8 test below.
  movedir = Vector3(dir.x, 0.0f, dir.y).normalized();
  // The edge test uses the facing from before this call's LookAt. A hero at the edge that faces
  // outwards and is pushed inwards therefore turns first and walks from the next call on.
  const Vector3 position = t->position();
  // At the edge only a facing that turns back inwards may move.
  if (cc &&
      (position.magnitude() < maxDistance || Vector3::Angle(t->forward(), position) > kEdgeAngle))
    cc->SimpleMove(movedir * (moveSpeed + testSpeedAdd));
  if (std::fabs(dir.x) + std::fabs(dir.y) > 0.8f)
    if (EnemySpwan* spawner = EnemySpwan::instance) spawner->SetPlayerForward();
  t->LookAt(t->position() + Vector3(dir.x, 0.0f, dir.y));
  if (animator) {
    animator->SetFloat("SpeedX", 1.5f * (t->forward() - movedir).normalized().x);
    animator->SetFloat("SpeedY", 1.0f);
  }
}

// The guard leaves moving as it was when the touch ends during death or an ultimate; ReLife clears
// it after a death.
void PlayerController::OnTouchEnd() {
  if (flying || isdie || skilling) return;
  moving = false;
  if (animator) {
    animator->SetFloat("SpeedX", 0.0f);
    animator->SetFloat("SpeedY", 0.0f);
  }
}

void PlayerController::TestSpeed(float f) {
  testSpeedAdd = f;
}

void PlayerController::TestWudi(bool b) {
  testWudi = b;
}

void PlayerController::TestWall(float f) {
  if (agent == nullptr) {
    agent = gameObject()->AddComponent<NavMeshAgent>();
    agent->speed(0.0f);
    agent->avoidancePriority(0);
  }
  agent->radius(f);
}

void PlayerController::VideoComplete(int /*videoAd*/) {
  // The isdie test matters: ProtectFor cancels pending calls, and for a dying hero that would drop
  // the scheduled Die, so the run would not end.
  if (RunStatus() == GameStatus::playing && !isdie) ProtectFor(1.0f);
}

void PlayerController::back() {
  relife = false;
  ShowShield(false);
}

void PlayerController::Die() {
  if (GameManager::instance) SetInfo::SetFailCount(GameManager::instance->levelIndex);
  if (magicAttack) magicAttack->PauseAll();
  if (GameManager::instance) GameManager::instance->GameEnd(false);
}

// The routine checks isdie only between cycles, so a death and revive inside one wait leave it
// running; stopping it first prevents two loops from overlapping.
void PlayerController::StartInvincible() {
  StopInvincible();
  invincible_ = StartCoroutine(Invincible());
}

void PlayerController::StopInvincible() {
  if (invincible_) StopCoroutine(invincible_);
  invincible_ = Coroutine{};
}

// With invincibleTimer at 30 the hero is covered for seconds 0 to 3, open until 33 and covered
// again until 36. The wait reads invincibleTimer anew each cycle, so a change takes effect from
// the next wait.
Routine PlayerController::Invincible() {
  while (!isdie) {
    invincibleing = true;
    for (float left = kInvincibleWindow; left > 0.0f; left -= Time::deltaTime()) {
      // Re-shown every frame: a hit's back() may have hidden it meanwhile.
      ShowShield(true);
      co_await NextFrame();
    }
    invincibleing = false;
    ShowShield(false);
    co_await WaitForSeconds(invincibleTimer);
  }
}

void PlayerController::ShowShield(bool show) {
  if (GameObject* go = shield.get()) go->SetActive(show);
}

void PlayerController::TurnTowards(Vector3 direction) {
  direction.y = 0.0f;
  // A target straight above or below flattens to zero, and LookRotation needs a direction.
  if (direction == Vector3::zero()) return;
  // Of a 90 degree turn 31.5 remain after one frame, 11 after two and 3.9 after three.
  transform()->rotation(
      Quaternion::Slerp(transform()->rotation(), Quaternion::LookRotation(direction), kTurnBlend));
}

// The new time replaces what is left of the old, even when that was longer. CancelInvoke clears
// the pending calls of this component, Die included, so this must not run on a hero whose death is
// counting down.
void PlayerController::ProtectFor(float seconds) {
  relife = true;
  CancelInvoke();
  Invoke("back", seconds, [this] { back(); });
}

void PlayerController::Unsubscribe() {
  // Only the current hero clears the shared pointers; an old one destroyed after its successor's
  // Awake leaves the new hero's callbacks alone.
  if (instance == this) {
    instance = nullptr;
    SkillManager::skillLevelSource = nullptr;
    SkillManager::magicSkillsSource = nullptr;
    SkillManager::addMagicTempSource = nullptr;
  }
  if (!subscribed_) return;
  subscribed_ = false;
  Joystick::OnJoystickMoveStart.RemoveOwner(this);
  Joystick::OnJoystickMoving.RemoveOwner(this);
  Joystick::OnJoystickMoveEnd.RemoveOwner(this);
  TestManager::PlayerSpeed_Event.RemoveOwner(this);
  TestManager::WUDI_Event.RemoveOwner(this);
  // The air-wall subscription goes too: a static notification must never reach a hero that
  // is gone.
  TestManager::PlayerWall_Event.RemoveOwner(this);
  if (AdManager* ads = AdManager::_instance) ads->RewardVideoComplete.RemoveOwner(this);
  if (BuffManager* buffs = BuffManager::instance) buffs->AddHealth.RemoveOwner(this);
}

}  // namespace swarm
