#include "game/player/PlayerController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/Camera.h"
#include "engine/anim/Material.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Renderer.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/NumberText.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Prefab.h"
#include "engine/time/Time.h"
#include "game/audio/SoundManager.h"
#include "game/enemies/EnemySpwan.h"
#include "game/frame/GameManager.h"
#include "game/frame/ObjectPool.h"
#include "game/frame/TestManager.h"
#include "game/persist/LanguageManager.h"
#include "game/persist/SetInfo.h"
#include "game/player/CameraFllow.h"
#include "game/player/Joystick.h"
#include "game/player/PlayerDamage.h"
#include "game/progression/SkillMsgUI.h"
#include "game/services/AdManager.h"
#include "game/skills/PlayerMessage.h"
#include "game/skills/RevolveManager.h"
#include "game/skills/SkillFX.h"
#include "game/skills/SkillManager.h"
#include "game/skills/SkillMsg2.h"
#include "game/skills/SkillReleaser.h"
#include "game/skills/SwordsAttack.h"
#include "game/skills/ThunderSwords.h"

namespace swarm {

PlayerController* PlayerController::instance = nullptr;

namespace {

// Share of the remaining turn made each frame.
constexpr float kTurnBlend = 0.65f;
// Beyond this angle between the outward direction and the facing the hero walks back inwards.
constexpr float kEdgeAngle = 96.0f;
constexpr float kInvincibleWindow = 3.0f;

GameStatus RunStatus() {
  return GameManager::instance ? GameManager::instance->mStatus : GameStatus::idle;
}

}  // namespace

void PlayerController::Awake() {
  instance = this;
  // The catalogue asks the hero about its skills through these; they go with the hero.
  SkillManager::skillLevelSource = [](int id) { return instance ? instance->GetSkillLevel(id) : -1; };
  SkillManager::magicSkillsSource = [] {
    return instance ? instance->magicSkills : std::vector<SkillMsg2*>{};
  };
  SkillManager::addMagicTempSource = [](SkillMsg2* skill, float tim) {
    if (instance) instance->AddMagicTemp(skill, tim);
  };
}

void PlayerController::Start() {
  Joystick::OnJoystickMoveStart.Add([this] { onTouchStart(); }, this);
  Joystick::OnJoystickMoving.Add([this](Vector2 dir) { OnTouching(dir); }, this);
  Joystick::OnJoystickMoveEnd.Add([this] { OnTouchEnd(); }, this);
  const bool standPlayer = GameManager::instance && GameManager::instance->standPlayer();
  StandAnim(SetInfo::Game_Level() <= 0 || !standPlayer);
  skillReleaser.clear();
  if (animator) animator->BindEvent("AttackAnim", [this](int index) { AttackAnim(index); }, this);
  // BuffManager: AddHealth subscribes to its AddHealth notification here.
  TestManager::PlayerSpeed_Event.Add([this](float f) { TestSpeed(f); }, this);
  TestManager::WUDI_Event.Add([this](bool b) { TestWudi(b); }, this);
  TestManager::PlayerWall_Event.Add([this](float f) { TestWall(f); }, this);
  if (AdManager* ads = AdManager::_instance)
    ads->RewardVideoComplete.Add([this](int videoAd) { VideoComplete(videoAd); }, this);
  subscribed_ = true;
}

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
      if (!moving && !throwing && lookAt)
        TurnTowards(target->transform()->position() - t->position());
    } else {
      if (movedir != Vector3::zero()) TurnTowards(movedir);
      Attack = false;
      if (animator) animator->SetBool("Attack", false);
    }
  }
  if (isdie) Attack = false;
}

void PlayerController::LateUpdate() {
  GameObject* lifeBar = bar.get();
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

PlayerController::~PlayerController() { Unsubscribe(); }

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
  ThunderSwordsList.clear();
  skills.clear();
  if (animator) {
    animator->SetLayerWeight(1, 1.0f);
    animator->Play("Idle");
  }
  isdie = false;
  // BarManager: bar := GetHeroBar().
  AttackSpeed = tempspeed = std::min(SetInfo::AnimSpeed(), 2.0f);
  tempattack = PlayerMessage::Default_Attack();
  crit = PlayerMessage::Default_Crit;
  defSpeed = moveSpeed = PlayerMessage::Default_MoveSpeed();
  maxHP = curryHp = PlayerMessage::Default_HP();
  UpdateHP();
  // MagicAttack: InitAttack() once the elemental missiles exist.
  if (revolve) revolve->Init(false);
  AttatkAddition = 1.0f;
  skilling = false;
  // MagnetRing: RingStatus := true.
  if (TestManager::UseTempSkill() && TestManager::instance)
    TestManager::instance->TakeSkillToPlayer();
  else if (SkillManager::_instance)
    AddMagic(SkillManager::_instance->GetDefWeapon(100));
  total_skill = 0;
  testSpeedAdd = TestManager::PlayerSpeed;
  testWudi = TestManager::wudi;
}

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
  // MagnetRing: RingStatus := false.
  if (revolve) revolve->CLean();
  if (animator) animator->SetLayerWeight(1, 0.0f);
  CleanAllSkill();
  TempReleasers.clear();
  skill_117 = skill_117_temp = skill_118 = skill_118_temp = false;
  SetDefSwords();
}

void PlayerController::ReLife() {
  ProtectFor(3.0f);
  ShowShield(true);
  isdie = false;
  curryHp = maxHP;
  // BarManager: bar := GetHeroBar().
  moving = false;
  if (animator) {
    animator->Play("Idle");
    animator->SetBool("Attack", false);
    animator->SetBool("Run", false);
    animator->SetLayerWeight(1, 1.0f);
  }
  UpdateHP();
  if (skilling) PlaySkill(boss.get(), bossAction);
  if (isInvincible) StartInvincible();
  // MagicAttack: RePause() once the elemental missiles exist.
  AddSpeed(0.0f);
  SetDefSwords();
  for (auto& [id, releaser] : skillReleaser)
    if (releaser) releaser->Recover();
}

void PlayerController::TakeDamage(int damage) {
  if (RunStatus() == GameStatus::loading || testWudi || relife) return;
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
  curryHp = std::min(maxHP, curryHp + static_cast<int>(static_cast<float>(maxHP) * fraction));
  UpdateHP();
  MLog::Log("Buff回血:" + NumberText::Float(fraction) + "%");
}

void PlayerController::UpdateHP() {
  // BarManager: the hero bar shows curryHp / maxHP once it exists.
}

void PlayerController::End() {
  // BarManager: the bar goes back to the bar manager; here it is only forgotten.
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
  OffLineFx->gameObject()->SetActive(true);
  if (OffLineFx->isStopped() && animator &&
      animator->GetCurrentAnimatorStateInfo(0).IsName("Sit"))
    OffLineFx->Play();
}

void PlayerController::ResetSwords() { moving = false; }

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
  movedir = Vector3(dir.x, 0.0f, dir.y).normalized();
  const Vector3 position = t->position();
  // At the edge only a facing that turns back inwards may move.
  if (cc && (position.magnitude() < maxDistance ||
             Vector3::Angle(t->forward(), position) > kEdgeAngle))
    cc->SimpleMove(movedir * (moveSpeed + testSpeedAdd));
  if (std::fabs(dir.x) + std::fabs(dir.y) > 0.8f)
    if (EnemySpwan* spawner = EnemySpwan::instance) spawner->SetPlayerForward();
  t->LookAt(t->position() + Vector3(dir.x, 0.0f, dir.y));
  if (animator) {
    animator->SetFloat("SpeedX", 1.5f * (t->forward() - movedir).normalized().x);
    animator->SetFloat("SpeedY", 1.0f);
  }
}

void PlayerController::OnTouchEnd() {
  if (flying || isdie || skilling) return;
  moving = false;
  if (animator) {
    animator->SetFloat("SpeedX", 0.0f);
    animator->SetFloat("SpeedY", 0.0f);
  }
}

void PlayerController::TestSpeed(float f) { testSpeedAdd = f; }

void PlayerController::TestWudi(bool b) { testWudi = b; }

void PlayerController::TestWall(float f) {
  if (agent == nullptr) {
    agent = gameObject()->AddComponent<NavMeshAgent>();
    agent->speed(0.0f);
    agent->avoidancePriority(0);
  }
  agent->radius(f);
}

void PlayerController::VideoComplete(int /*videoAd*/) {
  if (RunStatus() == GameStatus::playing && !isdie) ProtectFor(1.0f);
}

void PlayerController::back() {
  relife = false;
  ShowShield(false);
}

void PlayerController::Die() {
  if (GameManager::instance) SetInfo::SetFailCount(GameManager::instance->levelIndex);
  // MagicAttack: PauseAll().
  if (GameManager::instance) GameManager::instance->GameEnd(false);
}

void PlayerController::StartInvincible() {
  StopInvincible();
  invincible_ = StartCoroutine(Invincible());
}

void PlayerController::StopInvincible() {
  if (invincible_) StopCoroutine(invincible_);
  invincible_ = Coroutine{};
}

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
  if (direction == Vector3::zero()) return;
  transform()->rotation(Quaternion::Slerp(transform()->rotation(),
                                          Quaternion::LookRotation(direction), kTurnBlend));
}

void PlayerController::ProtectFor(float seconds) {
  relife = true;
  CancelInvoke();
  Invoke("back", seconds, [this] { back(); });
}

void PlayerController::Unsubscribe() {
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
}

// ---- Skills of the run ------------------------------------------------------------------------

namespace {

// A stat-skill text in the current language (column 0 when that column is missing or empty).
const std::string& InLanguage(const std::vector<std::string>& texts) {
  static const std::string kEmpty;
  if (texts.empty()) return kEmpty;
  const int column = SetInfo::language;
  if (column >= 0 && column < static_cast<int>(texts.size()) &&
      !texts[static_cast<std::size_t>(column)].empty())
    return texts[static_cast<std::size_t>(column)];
  return texts[0];
}

std::vector<std::string> SplitAmp(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find('&', start);
    parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return parts;
    start = at + 1;
  }
}

}  // namespace

void PlayerController::AddMagic(std::shared_ptr<SkillMsg2> skill) {
  if (!skill) return;
  keptRecords_.push_back(skill);
  AddMagic(skill.get());
}

void PlayerController::AddMagic(SkillMsg2* skill) {
  if (skill == nullptr) return;
  total_skill += 1;
  if (skillReleaser.size() == 1 && GameManager::instance)
    GameManager::instance->first_skill = skill->tempName;
  const int id = skill->SkillID;
  if (SkillMsgUI::instance) SkillMsgUI::instance->ShowSkillIcon(id, "");
  if (id == 200) {
    SetInfo::Coin_Count(SetInfo::Coin_Count() + 200);
    return;
  }
  if (id == 113) {
    AddBuff(static_cast<int>(Skilltype::Life_Recover), 0.2f);
    return;
  }
  if (id == 114) {
    AddBuff(static_cast<int>(Skilltype::Life_Range), 0.1f);
    return;
  }
  const std::vector<int> consumed =
      SkillManager::_instance ? SkillManager::_instance->chosed(id) : std::vector<int>{};
  MLog::Log("技能ID==>" + std::to_string(id) + " 列表：" + std::to_string(consumed.size()));
  if (!consumed.empty()) {
    for (int part : consumed)
      if (SkillReleaser* r = GetReleaser(part)) r->StopSkill();
    MLog::Log("添加合成技能" + std::to_string(id));
    for (SkillReleaser* trial : TempReleasers) {
      if (trial && trial->skilldata2 && trial->skilldata2->SkillID == id) {
        trial->AddTryTimer(-3000.0f);
        MLog::Log("移除临时技能");
      }
    }
    OnSkillCombined.Invoke();
  }
  if (SkillReleaser* r = GetReleaser(id)) {
    r->AddLevel(1);
  } else {
    auto* releaser = gameObject()->AddComponent<SkillReleaser>();
    releaser->Init(skill);
    // Entered before launching: the launch of 117 and 118 asks whether the hero owns the skill
    // (rage and fire form), and must see this releaser.
    skillReleaser[id] = releaser;
    releaser->LaunchSkill2();
  }
  currySkills.push_back(skill);
  onSkillChanged.Invoke();
}

void PlayerController::AddMagicTemp(SkillMsg2* skill, float tim) {
  if (skill == nullptr) return;
  const int id = skill->SkillID;
  MLog::Log("添加1" + std::to_string(id));
  for (SkillReleaser* trial : TempReleasers) {
    if (trial && trial->skilldata2 && trial->skilldata2->SkillID == id) {
      trial->AddTryTimer(tim);
      return;
    }
  }
  if (id == 118) skill_118_temp = true;
  if (id == 117) skill_117_temp = true;
  MLog::Log("添加2" + std::to_string(id));
  MLog::Log("添加New");
  auto* releaser = gameObject()->AddComponent<SkillReleaser>();
  releaser->Init(skill);
  TempReleasers.push_back(releaser);
  releaser->LaunchSkillTest(tim, [this](SkillReleaser* r, int index) { TrEnd(r, index); });
}

void PlayerController::TrEnd(SkillReleaser* releaser, int index) {
  if (index == 118) {
    skill_118_temp = false;
    SetDefSwords();
  }
  if (index == 117) {
    skill_117_temp = false;
    if (!skill_117 && revolve) revolve->DoubleAttack(false);
  }
  TempReleasers.erase(std::remove(TempReleasers.begin(), TempReleasers.end(), releaser),
                      TempReleasers.end());
  if (releaser) Object::Destroy(releaser);
}

int PlayerController::GetSkillLevel(int id) const {
  if (SkillReleaser* r = GetReleaser(id)) {
    const int value = r->level + 1;
    MLog::Log("技能等级" + std::to_string(value));
    return value;
  }
  MLog::Log("没有技能");
  return -1;
}

SkillReleaser* PlayerController::GetReleaser(int id) const {
  const auto it = skillReleaser.find(id);
  return it == skillReleaser.end() ? nullptr : it->second;
}

void PlayerController::AddSkill(const SkillData& skill) {
  SkillData d = skill;
  bool merged = false;
  for (SkillData& owned : skills) {
    if (owned.type != skill.type) continue;
    owned.level += skill.level;
    d = owned;
    merged = true;
    break;
  }
  if (!merged) skills.push_back(d);

  const std::vector<std::string> pieces = SplitAmp(InLanguage(skill.describe));
  std::string message;
  if (skill.type == Skilltype::Invincible) {
    message = pieces[0];
    if (isInvincible) message = SplitAmp(InLanguage(skill.describe2))[0] + "5s";
  } else {
    message = pieces[0] + NumberText::Fixed(skill.curryPower * 100.0f, 0);
    if (pieces.size() > 1) message += pieces[1];
  }
  if (SkillMsgUI::instance) SkillMsgUI::instance->ShowSkill(message);

  const int type = static_cast<int>(d.type);
  switch (d.type) {
    case Skilltype::Attack:
      tempattack = PlayerMessage::Default_Attack() * (d.curryPower + 1.0f);
      return;
    case Skilltype::Move_Speed:
      AddSpeed(0.5f);
      return;
    case Skilltype::Swords_Size:
    case Skilltype::HitBack:
    case Skilltype::GroupHurt:
      return;
    case Skilltype::Crit:
      crit += d.initialPower;
      return;
    case Skilltype::Fire_Damage:
      // MagicAttack: fire missile count +1 and Start_Fire() once the elemental missiles exist.
      return;
    default:
      break;
  }
  if (type > 19) {
    // MagicAttack: UpdateLevel(type, d.level) once the elemental missiles exist (its map of
    // releasers is never filled, so it changes nothing).
    return;
  }
  AddBuff(type, 0.0f);
}

void PlayerController::AddBuff(int type, float value) {
  MLog::Log("数量" + std::to_string(swct));
  MLog::Log("升级技能" + std::to_string(type));
  switch (static_cast<Skilltype>(type)) {
    case Skilltype::Attack:
      tempattack = (value + 1.0f) * PlayerMessage::Default_Attack();
      break;
    case Skilltype::Attack_Speed:
      AttackSpeed = std::min(AttackSpeed + 0.1f, 2.0f);
      tempspeed = std::min(tempspeed + 0.1f, 2.0f);
      break;
    case Skilltype::Move_Speed:
      AddSpeed(0.2f);
      break;
    case Skilltype::Swords_Size:
      MLog::Log("增加飞剑");
      if (revolve) revolve->Add(0);
      break;
    case Skilltype::Crit:
      crit += 0.1f;
      break;
    case Skilltype::Life_Recover:
      curryHp = std::min(maxHP, curryHp + static_cast<int>(static_cast<float>(maxHP) * 0.2f));
      UpdateHP();
      break;
    case Skilltype::Life_Range: {
      const int b = static_cast<int>(static_cast<float>(maxHP) * 0.1f);
      maxHP += b;
      curryHp += b;
      UpdateHP();
      break;
    }
    case Skilltype::Fire_Damage:
      bounceSwords = 4;
      if (GetReleaser(118))
        skill_118 = true;
      else
        skill_118_temp = true;
      SetDefSwords();
      break;
    case Skilltype::Ice_Damage:
    case Skilltype::Poison_Damage:
    case Skilltype::Thunder_Damage:
    case Skilltype::WindSize:
      // MagicAttack: that element's missile count +1 and its Start_ routine, once the
      // elemental missiles exist. No catalogue skill grants these types.
      break;
    case Skilltype::PunctureHurt:
      if (puncture_Percent > 1.0f) puncture_Percent -= 1.0f;
      puncture_Hurt_Temp = 0.0f;
      break;
    case Skilltype::ThunderSwords:
      hasThunder = true;
      thunderCount += 1;
      AddThunder();
      break;
    case Skilltype::ThunderRange:
      thunderRange += 0.5f;
      for (const Handle<GameObject>& h : ThunderSwordsList)
        if (GameObject* go = h.get())
          if (auto* t = go->GetComponent<ThunderSwords>())
            t->UpdateSize(static_cast<int>(ThunderSwordsList.size()), thunderRange);
      break;
    case Skilltype::Invincible:
      if (isInvincible) {
        if (invincibleTimer > 5.0f) invincibleTimer -= 5.0f;
      } else {
        isInvincible = true;
        invincibleTimer = 30.0f;
        StartInvincible();
      }
      break;
    case Skilltype::BounceSwords:
      bounceSwords += 1;
      break;
    default:
      break;
  }
}

void PlayerController::AttackAnim(int index) {
  GameObject* target = targetEnemy.get();
  if (swct <= 0 || target == nullptr || isdie) return;
  const bool pierce = puncture_Percent < 6.0f &&
                      std::fmod(puncture_Hurt_Temp, puncture_Percent) == 0.0f;
  Transform* t = transform();
  const Vector3 position = t->position() + Vector3(0.0f, 2.0f, 0.0f);
  const float yaw = t->eulerAngles().y;
  if (currentSword != nullptr) {
    ObjectPool* pool = ObjectPool::Instance();
    for (int i = 0; i < swct; ++i) {
      const Quaternion rotation =
          Quaternion::Euler(0.0f, yaw + static_cast<float>(Random::Range(-60, 60)), 0.0f);
      GameObject* copy = pool->CreateObject(currentSword->name, currentSword, position, rotation);
      if (copy == nullptr) continue;
      auto* sword = copy->GetComponent<SwordsAttack>();
      if (sword == nullptr) continue;
      sword->attack = static_cast<int>(AttatkAddition * tempattack);
      sword->crit = crit;
      sword->huirtCount = bounceSwords;
      sword->PunctureHurt = pierce;
      GameObject* aim = GameManager::instance ? GameManager::instance->GetAttackEnemy(i, true)
                                              : nullptr;
      sword->Init(aim, i, position, rotation);
    }
  }
  if (revolve) revolve->SetLight();
  if (SoundManager::_instance) SoundManager::_instance->Attack(index);
  puncture_Hurt_Temp += 1.0f;
}

void PlayerController::SetDefSwords() {
  if (skill_118 || skill_118_temp)
    currentSword = swords[2];
  else if (skill_117 || skill_117_temp)
    currentSword = swords[1];
  else
    currentSword = swords[0];
}

void PlayerController::ChangeMaterials(bool show) {
  MLog::Log("狂暴状态切换" + NumberText::Bool(show));
  if (show) {
    if (GetReleaser(117))
      skill_117 = true;
    else
      skill_117_temp = true;
    SetDefSwords();
    if (bodyRender && body_Rage) bodyRender->sharedMaterial(body_Rage);
    if (particle_Rage) particle_Rage->Play();
    tempspeed = AttackSpeed;
    if (AttackSpeed < 2.0f) AttackSpeed = 2.0f;
    AttatkAddition = 4.0f;
    return;
  }
  if (GetReleaser(117)) {
    skill_117 = true;
    return;
  }
  skill_117 = false;
  SetDefSwords();
  if (bodyRender && body_Def) bodyRender->sharedMaterial(body_Def);
  if (particle_Rage) particle_Rage->Stop();
  AttackSpeed = tempspeed;
  AttatkAddition = 1.0f;
}

void PlayerController::AddThunder() {
  if (thunderSwords == nullptr) return;
  Transform* t = transform();
  GameObject* copy = Instantiate(thunderSwords, t->position() - t->forward(), t->rotation());
  if (copy == nullptr) return;
  if (auto* sword = copy->GetComponent<ThunderSwords>())
    sword->Init(static_cast<int>(ThunderSwordsList.size()), thunderCount, thunderRange);
  ThunderSwordsList.emplace_back(copy);
  const int count = static_cast<int>(ThunderSwordsList.size());
  for (const Handle<GameObject>& h : ThunderSwordsList)
    if (GameObject* go = h.get())
      if (auto* sword = go->GetComponent<ThunderSwords>()) sword->UpdateSize(count, thunderRange);
}

void PlayerController::CleanThunder() {
  for (const Handle<GameObject>& h : ThunderSwordsList)
    if (GameObject* go = h.get()) Object::Destroy(go);
  ThunderSwordsList.clear();
  StopInvincible();
  isInvincible = false;
  invincibleing = false;
  ShowShield(false);
}

void PlayerController::PlaySkill(Transform* pos, std::function<void()> action) {
  if (RunStatus() == GameStatus::playing) skilling = true;
  GameObject* target = targetEnemy.get();
  boss = target ? target->transform() : transform();
  bossAction = std::move(action);
  if (animator) animator->SetBool("Attack", false);
  if (isdie) return;
  if (CameraFllow::instance && pos) CameraFllow::instance->enemy = pos;
  if (skillFX) skillFX->StartSkill(pos, [this] { SkillEnd(); });
}

void PlayerController::SkillEnd() {
  if (RunStatus() == GameStatus::playing) {
    if (Joystick::instance) Joystick::instance->ActiveJoystick(true);
  } else if (animator) {
    animator->SetBool("Run", false);
  }
  skilling = false;
}

void PlayerController::AddSpeed(float add) {
  if (add > 0.0f) {
    moveSpeed += add;
    swordFly += 1;
  }
  if (animator) animator->SetFloat("Speed", moveSpeed / 10.0f);
}

void PlayerController::AddHp(int add) {
  curryHp += add;
  // BarManager: ShowReHP(add), the green heal number, while curryHp stays below maxHP.
  if (curryHp >= maxHP) curryHp = maxHP;
  UpdateHP();
}

void PlayerController::CleanAllSkill() {
  swct = 0;
  if (revolve) revolve->CLean();
  for (auto& [id, releaser] : skillReleaser)
    if (releaser) Object::Destroy(releaser);
  skillReleaser.clear();
  for (SkillReleaser* trial : TempReleasers)
    if (trial) Object::Destroy(trial);
  TempReleasers.clear();
  onSkillChanged.Invoke();
}

std::string PlayerController::highest_skill() const {
  std::vector<SkillReleaser*> owned;
  for (SkillReleaser* r : GetComponents<SkillReleaser>())
    if (!r->onTrial && r->skilldata2) owned.push_back(r);
  if (owned.empty()) return "";
  std::stable_sort(owned.begin(), owned.end(),
                   [](const SkillReleaser* a, const SkillReleaser* b) { return a->level > b->level; });
  std::string text = owned[0]->skilldata2->tempName;
  for (std::size_t i = 1; i < owned.size(); ++i)
    if (owned[i]->level == owned[0]->level) text += "/" + owned[i]->skilldata2->tempName;
  return text;
}

}  // namespace swarm
