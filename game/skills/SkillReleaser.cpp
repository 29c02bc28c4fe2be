/*
 * Turns one skill record into effects on the hero or into projectiles in the scene. Launch picks
 * the path: buff records go through AddBuff, two skill IDs only pass the hero a buff, and the
 * other firing skills start the Fire coroutine, which loops until it is stopped. Each cycle of
 * Fire tops up kept-alive projectiles, heals the hero or builds a volley through BuildTest, then
 * waits out the cool-down. The record must be set through Init before a launch, and the level is
 * held both here and in the record, so code that changes one writes the other as well. Trials add
 * a clock in Update that ends in a callback.
 */
#include "game/skills/SkillReleaser.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/math/Vector2.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "game/audio/SoundManager.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameStatus.h"
#include "game/player/PlayerController.h"
#include "game/progression/NewLevelUpPanel.h"
#include "game/progression/SkillMsgUI.h"
#include "game/skills/Bulltes.h"
#include "game/skills/ExistType.h"
#include "game/skills/RevolveManager.h"
#include "game/skills/SkillMsg2.h"
#include "game/skills/Skilltype.h"

namespace swarm {
namespace {

std::string PointText(const Vector3& v) {
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f, %.2f)", v.x, v.y, v.z);
  return buffer;
}

// Rounds instead of cutting off: 9.7 seconds is shown as "10".
std::string Whole(float t) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.0f", t);
  return buffer;
}

// Without a game manager the run counts as not halted, so skills still fire.
bool RunHalted() {
  const GameManager* gm = GameManager::instance;
  if (!gm) return false;
  return gm->mStatus == GameStatus::end || gm->mStatus == GameStatus::loading ||
         gm->mStatus == GameStatus::win;
}

void RaiseSkillChanged() {
  if (PlayerController::instance) PlayerController::instance->onSkillChanged.Invoke();
}

void HeroBuff(Skilltype type, float value) {
  if (PlayerController::instance)
    PlayerController::instance->AddBuff(static_cast<int>(type), value);
}

}  // namespace

void SkillReleaser::Init(SkillMsg2* record) {
  skilldata2 = record;
  level = record ? record->level : 0;
  paused = false;
  bulltes.clear();
  kept_.clear();
  // Forgetting the earlier lookup makes Template load the prefab named by the new record.
  prefabLooked_ = false;
  prefab_ = nullptr;
}

void SkillReleaser::LaunchSkill2() {
  onTrial = false;
  Launch();
}

void SkillReleaser::LaunchSkillTest(float tim, std::function<void(SkillReleaser*, int)> callback) {
  onTrial = true;
  OnTryEnd = std::move(callback);
  Launch();
  tryUsTimer = tim;
  tryUsing = true;
  if (SkillMsgUI::instance && skilldata2)
    SkillMsgUI::instance->ShowSkillIcon(skilldata2->SkillID, "");
  // Raised last, so listeners that read the trial fields find them already set.
  RaiseSkillChanged();
}

void SkillReleaser::Launch() {
  if (!skilldata2) return;
  if (skilldata2->skilltype == Skilltype::Buff) {
    AddBuff();
  } else if (skilldata2->skilltype == Skilltype::Skill) {
    if (skilldata2->SkillID == 118) {
      HeroBuff(Skilltype::Fire_Damage, 1.0f);
    } else if (skilldata2->SkillID == 100) {
      HeroBuff(Skilltype::Swords_Size, 1.0f);
    } else {
      paused = false;
      // Stopping the earlier routine first keeps a second launch from leaving two firing loops,
      // which would double the rate of fire.
      StopCoroutine(firing_);
      firing_ = StartCoroutine(Fire());
    }
  }
}

// The argument is not read: each call is worth one level. With maxLevel 6 the level climbs from 0
// to 5 and stays there, but the sword buff, the top-up and the buff effect below still run at the
// top level.
void SkillReleaser::AddLevel(int) {
  if (!skilldata2) return;
  MLog::Log("升级技能" + std::to_string(skilldata2->SkillID));
  if (skilldata2->SkillID == 100) HeroBuff(Skilltype::Swords_Size, 1.0f);
  if (skilldata2->level < skilldata2->maxLevel - 1) {
    skilldata2->level += 1;
    level = skilldata2->level;
  }
  // The level is already raised here, so both branches work with the new level's values.
  if (skilldata2->existType == ExistType::always) {
    KeepAlive();
  } else if (skilldata2->skilltype == Skilltype::Buff) {
    AddBuff();
  }
}

// Moves the limit and leaves the elapsed time alone: a 30 second trial with 12 seconds used that
// gains 10 ends when the clock reaches 40. Only a gain is announced on screen.
void SkillReleaser::AddTryTimer(float t) {
  tryUsTimer += t;
  if (t > 0.0f && SkillMsgUI::instance && skilldata2)
    SkillMsgUI::instance->ShowSkill(NewLevelUpPanel::GetSkillMsg(skilldata2->SkillID) + " +" +
                                    Whole(t) + "s");
}

void SkillReleaser::Recover() {
  paused = false;
}

void SkillReleaser::StopSkill() {
  // The routine is ended here, not just held by the flag, so a later Recover clears `paused`
  // without bringing the firing back.
  StopCoroutine(firing_);
  firing_ = Coroutine{};
  paused = true;
  DestroyKept();
  MLog::Log("停止技能==>" + std::to_string(skilldata2 ? skilldata2->SkillID : 0));
}

void SkillReleaser::AddBuff() {
  if (!skilldata2) return;
  PlayerController* hero = PlayerController::instance;
  switch (skilldata2->SkillID) {
    case 107:
      if (hero) hero->bounceSwords += 1;
      break;
    case 108:
      if (SkillReleaser* target = hero ? hero->GetReleaser(skilldata2->targetID) : nullptr)
        if (target->skilldata2)
          for (float& range : target->skilldata2->AttackRange) range += 0.5f;
      break;
    case 109:
      // The step grows with the level, which counts from 0: 0.1 at level 0, 0.3 at level 2. The
      // buffs below pass the same amount at every level.
      HeroBuff(Skilltype::Attack, 0.1f * static_cast<float>(level + 1));
      break;
    case 110:
      HeroBuff(Skilltype::Attack_Speed, 0.1f);
      break;
    case 111:
      HeroBuff(Skilltype::Move_Speed, 0.1f);
      break;
    case 112:
      HeroBuff(Skilltype::Crit, 0.1f);
      break;
    case 113:
      HeroBuff(Skilltype::Life_Recover, 0.2f);
      // Record and releaser go back to level 0 together, so this skill never reaches its top level
      // however often it is taken. Skills 114 and 200 do the same.
      skilldata2->level = level = 0;
      break;
    case 114:
      HeroBuff(Skilltype::Life_Range, 0.1f);
      skilldata2->level = level = 0;
      break;
    case 115:
      HeroBuff(Skilltype::Invincible, 0.1f);
      break;
    case 117:
      if (hero && hero->revolve) hero->revolve->DoubleAttack(true);
      break;
    case 200:
      if (hero) hero->Coin_Count(hero->Coin_Count() + 200);
      skilldata2->level = level = 0;
      break;
    default:
      break;
  }
}

void SkillReleaser::Update() {
  if (!tryUsing) return;
  tempTimer += Time::deltaTime();
  if (tryUsTimer > tempTimer) return;
  // Cleared before the callback so that the trial ends once, even if the handler leaves this
  // releaser in place.
  tryUsing = false;
  const int id = skilldata2 ? skilldata2->SkillID : 0;
  if (SkillMsgUI::instance) SkillMsgUI::instance->ShowSkillIcon(id, "Expire");
  if (OnTryEnd) {
    // The hero's handler removes this releaser; keep the callback alive through the call.
    auto callback = OnTryEnd;
    // Nothing may follow this call that uses the releaser's members, since the handler can remove
    // it.
    callback(this, id);
  }
}

void SkillReleaser::OnDestroy() {
  DestroyKept();
  RaiseSkillChanged();
}

// Goes through the handles because the raw pointers in `bulltes` may belong to projectiles already
// destroyed. Both lists are emptied together, as KeepAlive relies on them having the same length.
void SkillReleaser::DestroyKept() {
  for (const Handle<Bulltes>& b : kept_)
    if (Bulltes* live = b.get()) Destroy(live->gameObject());
  kept_.clear();
  bulltes.clear();
}

const Prefab* SkillReleaser::Template() {
  if (!prefabLooked_ && skilldata2) {
    // Set before the load and kept apart from the pointer, so a template that was not found is not
    // looked up again for every shot.
    prefabLooked_ = true;
    prefab_ = Resources::LoadPrefab("Skill/Bullets/" + skilldata2->prefabName.value_or(""));
  }
  return prefab_;
}

float SkillReleaser::PlayerYaw() const {
  const Transform* t =
      PlayerController::instance ? PlayerController::instance->transform() : transform();
  return t->eulerAngles().y;
}

Routine SkillReleaser::Fire() {
  for (;;) {
    // Recheck all three together: a pause that begins while the run is halted still holds.
    while (paused || RunHalted() || Time::timeScale() < 1.0f) co_await NextFrame();

    SkillMsg2* record = skilldata2;
    const auto L = static_cast<std::size_t>(level < 0 ? 0 : level);
    if (record->existType == ExistType::always) {
      KeepAlive();
    } else if (record->SkillID == 123) {
      PlayerController* hero = PlayerController::instance;
      // Heals only while the hero stands still; a moving hero gets nothing and the cool-down is
      // spent anyway. The fraction is cut off: 0.05 of 130 health gives 6.
      if (hero && !hero->moving)
        hero->AddHp(
            static_cast<int>(record->HurtPercent.At(L, 0.0f) * static_cast<float>(hero->maxHP)));
    } else {
      const int n = record->bulletsSize.At(L, 0);
      // Read once per volley, so projectiles spread over several frames share one heading even if
      // the hero turns meanwhile.
      const float yaw = PlayerYaw();
      const bool spaced = record->SkillID == 102 || record->SkillID == 103;
      for (int i = 0; i < n; ++i) {
        // The first projectile leaves at once and each later one a frame after the one before, so
        // a volley of 5 takes 4 waits.
        if (spaced && i > 0) co_await NextFrame();
        BuildTest(i, yaw);
      }
      PlayVolleySound();
    }
    // The level is read again because it may have risen while a spaced volley was waiting for
    // frames.
    co_await WaitForSeconds(
        record->cooltimer.At(static_cast<std::size_t>(level < 0 ? 0 : level), 0.0f));
  }
}

void SkillReleaser::KeepAlive() {
  if (!skilldata2) return;
  const auto L = static_cast<std::size_t>(level < 0 ? 0 : level);
  // A negative count is raised to 0 first; cast directly to an unsigned type it would become huge
  // and the loop would keep spawning.
  const auto want = static_cast<std::size_t>(std::max(0, skilldata2->bulletsSize.At(L, 0)));
  while (bulltes.size() < want) {
    GameObject* go = Instantiate(Template(), transform()->position(), Quaternion::identity());
    Bulltes* b = go ? go->GetComponent<Bulltes>() : nullptr;
    if (!b) {
      // A template without a projectile would be made again every cycle.
      if (go) Destroy(go);
      break;
    }
    b->Init(skilldata2);
    bulltes.push_back(b);
    kept_.push_back(b);
  }
  // Destroyed projectiles still count and keep their index, so the rest hold their places: with
  // the second of 3 gone, the others are updated as 0 of 3 and 2 of 3.
  const int count = static_cast<int>(bulltes.size());
  const float range = skilldata2->AttackRange.At(L, 0.0f);
  for (std::size_t i = 0; i < kept_.size(); ++i)
    if (Bulltes* live = kept_[i].get()) live->UpdateSize(static_cast<int>(i), count, range);
}

void SkillReleaser::PlayVolleySound() const {
  SoundManager* sound = SoundManager::_instance;
  if (!sound) return;
  switch (skilldata2->SkillID) {
    case 104:
      sound->MagicHit();
      break;
    case 101:
    case 120:
      sound->IceHit();
      break;
    case 102:
      sound->FireHit();
      break;
    case 103:
      sound->PoisonHit();
      break;
    case 106:
    case 119:
      sound->PlayWind();
      break;
    case 121:
      sound->RingDown();
      break;
    default:
      break;
  }
}

Vector3 SkillReleaser::BasePoint(int index, int n) const {
  const Vector3 here = transform()->position();
  GameManager* gm = GameManager::instance;
  switch (skilldata2->shotType) {
    case ShotType::curryPoint:
      return here;
    case ShotType::randomPoint: {
      if (GameObject* enemy = gm ? gm->GetRandomEnemy(n) : nullptr)
        return enemy->transform()->position();
      Vector2 p = Random::insideUnitCircle() * 3.0f;
      const float r = p.magnitude();
      // The centre itself has no direction; it goes out along the first axis.
      const Vector2 dir = r > 1e-6f ? p / r : Vector2(1.0f, 0.0f);
      // Pushes the point out by 2, so it lands 2 to 5 units from the releaser and never on top of
      // it: a draw at 1.5 ends at 3.5. The flat y becomes the world's z.
      p = dir * (r + 2.0f);
      const Vector3 point = here + Vector3(p.x, 0.0f, p.y);
      MLog::Log("随机位置==>" + PointText(point));
      return point;
    }
    case ShotType::targetPoint: {
      GameObject* enemy = gm ? gm->GetAttackEnemy(index, false) : nullptr;
      const Vector3 point = enemy ? enemy->transform()->position() : here;
      MLog::Log("当前位置==>" + PointText(point) + "==>" + std::to_string(index));
      return point;
    }
  }
  return Vector3::zero();
}

// The fan is centred on `yaw`: 3 projectiles with a gap of 15 leave at -15, 0 and +15 degrees from
// it, and a single one goes straight. `appoint` ignores the hero and counts from world zero, while
// the random kinds stay within half a gap either side of their centre.
float SkillReleaser::Heading(int index, int n, float yaw) const {
  const float g = skilldata2->angleGap;
  const float i = static_cast<float>(index);
  switch (skilldata2->angelType) {
    case AngelType::player:
      return yaw + g * i - g * static_cast<float>(n - 1) * 0.5f;
    case AngelType::appoint:
      return g * i;
    case AngelType::random:
      return skilldata2->angleDef + Random::Range(0.0f, g) - g * 0.5f;
    case AngelType::playerRandom:
      return yaw + Random::Range(0.0f, g) - g * 0.5f;
    case AngelType::target:
      return static_cast<float>(Random::Range(0, 360));
  }
  return 0.0f;
}

Bulltes* SkillReleaser::BuildTest(int index, float yaw) {
  if (!skilldata2) return nullptr;
  const auto L = static_cast<std::size_t>(level < 0 ? 0 : level);
  const int n = skilldata2->bulletsSize.At(L, 0);
  Vector3 spawn = BasePoint(index, n) + Vector3(0.0f, skilldata2->bulletHeight, 0.0f);
  float heading = Heading(index, n, yaw);
  bool turned = true;
  switch (skilldata2->angelType) {
    case AngelType::player:
    case AngelType::appoint:
    case AngelType::random:
    case AngelType::playerRandom:
    case AngelType::target:
      break;
    default:
      turned = false;  // a heading outside the list: no rotation
  }
  if (skilldata2->parallel) {
    const float g = skilldata2->angleGap;
    // Side by side instead of fanned: 3 projectiles with a gap of 0.5 start at -0.5, 0 and +0.5
    // along the releaser's right. The heading worked out above is dropped for the hero's current
    // yaw.
    spawn = spawn + transform()->right() *
                        (g * static_cast<float>(index) - g * static_cast<float>(n - 1) * 0.5f);
    heading = PlayerYaw();
    turned = true;
  }
  const Quaternion rotation =
      turned ? Quaternion::Euler(0.0f, heading, 0.0f) : Quaternion::identity();
  GameObject* go = Instantiate(Template(), spawn, rotation);
  if (!go) return nullptr;
  const float scale = skilldata2->SkillID == 101 ? 0.7f : skilldata2->SkillID == 104 ? 0.8f : 1.0f;
  // Multiplies the template's own scale, so a resized prefab keeps its proportions.
  if (scale != 1.0f) go->transform()->localScale(go->transform()->localScale() * scale);
  // With an enemy to aim at, this replaces the rotation given at the spawn; the random heading
  // remains only when there is none.
  if (skilldata2->angelType == AngelType::target && GameManager::instance)
    if (GameObject* enemy = GameManager::instance->GetAttackEnemy(index, false))
      go->transform()->LookAt(enemy->transform()->position());
  Bulltes* b = go->GetComponent<Bulltes>();
  // Runs last, once position, scale and rotation are final.
  if (b) b->Init(skilldata2);
  return b;
}

}  // namespace swarm
