// The skill half of the hero: the run's skills, their releasers, the stat effects, the sword
// throws, the thunder swords, the rage looks and the ultimate skill. Movement, life, death and
// revive are in PlayerController.cpp.

#include "game/player/PlayerController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Renderer.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/NumberText.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/resources/Instantiate.h"
#include "game/audio/SoundManager.h"
#include "game/frame/GameManager.h"
#include "game/frame/ObjectPool.h"
#include "game/persist/SetInfo.h"
#include "game/player/CameraFllow.h"
#include "game/player/Joystick.h"
#include "game/progression/SkillMsgUI.h"
#include "game/skills/PlayerMessage.h"
#include "game/skills/RevolveManager.h"
#include "game/skills/SkillFX.h"
#include "game/skills/SkillManager.h"
#include "game/skills/SkillMsg2.h"
#include "game/skills/SkillReleaser.h"
#include "game/skills/SwordsAttack.h"
#include "game/skills/ThunderSwords.h"

namespace swarm {
namespace {

// False when no GameManager exists, so callers need no null check of their own.
bool InPlay() {
  return GameManager::instance && GameManager::instance->mStatus == GameStatus::playing;
}

// A stat-skill text in the current language (column 0 when that column is missing or empty).
const std::string& InLanguage(const std::vector<std::string>& texts) {
  // Static because the function returns a reference, which must stay valid after an empty list was
  // passed in.
  static const std::string kEmpty;
  if (texts.empty()) return kEmpty;
  const int column = SetInfo::language;
  if (column >= 0 && column < static_cast<int>(texts.size()) &&
      !texts[static_cast<std::size_t>(column)].empty())
    return texts[static_cast<std::size_t>(column)];
  return texts[0];
}

// Yields at least one part, which is why AddSkill may read element 0 unchecked: "" gives one empty
// part, "a&b" gives "a" and "b", and a trailing '&' adds an empty last part.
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

// Keeps a share of the record before handing on the raw pointer, because currySkills goes on
// holding that pointer after the caller's own share is gone.
void PlayerController::AddMagic(std::shared_ptr<SkillMsg2> skill) {
  if (!skill) return;
  keptRecords_.push_back(skill);
  AddMagic(skill.get());
}

// Coins and the two life skills take effect at once and return early: they count in total_skill
// and show an icon, but get no releaser, no currySkills entry and no onSkillChanged call. Other
// ids are first checked for a combination, then levelled up or launched.
void PlayerController::AddMagic(SkillMsg2* skill) {
  if (skill == nullptr) return;
  total_skill += 1;
  // Tested before this pick can enter the map, so the name stored belongs to a pick made while
  // exactly one releaser is owned.
  if (skillReleaser.size() == 1 && GameManager::instance)
    GameManager::instance->first_skill = skill->tempName;
  const int id = skill->SkillID;
  if (SkillMsgUI::instance) SkillMsgUI::instance->ShowSkillIcon(id, "");
  if (id == 200) {
    // The run's coins, paid out with the rest at the run's end, as the releaser's route pays.
    Coin_Count(Coin_Count() + 200);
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
  // A non-empty list means this id is a combined skill, and the ids in it are the parts whose
  // releasers must stop. A running trial of the same skill is cut short through its timer. Its
  // entry in TempReleasers is left alone here, since TrEnd is what erases it.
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
  // An owned skill gains a level on its existing releaser, so the map holds at most one releaser
  // per id.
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
  // Runs for level-ups too, so a skill picked three times is listed three times.
  currySkills.push_back(skill);
  onSkillChanged.Invoke();
}

// Lends a skill for a limited time. Trial releasers live in TempReleasers and not in
// skillReleaser, so GetReleaser and GetSkillLevel do not see them. Asking again for a skill
// already on trial passes the time to the running releaser and adds no second one.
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
  // Set before the launch below, so that code asking for the fire or rage form during the launch
  // already finds the flag on.
  if (id == 118) skill_118_temp = true;
  if (id == 117) skill_117_temp = true;
  MLog::Log("添加2" + std::to_string(id));
  MLog::Log("添加New");
  auto* releaser = gameObject()->AddComponent<SkillReleaser>();
  releaser->Init(skill);
  TempReleasers.push_back(releaser);
  releaser->LaunchSkillTest(tim, [this](SkillReleaser* r, int index) { TrEnd(r, index); });
}

// The callback given to LaunchSkillTest. It drops the trial flag, so only an owned skill can keep
// its form: double attack is switched off unless skill_117 is set, and for 118 the sword is chosen
// again from the remaining flags.
void PlayerController::TrEnd(SkillReleaser* releaser, int index) {
  if (index == 118) {
    skill_118_temp = false;
    SetDefSwords();
  }
  if (index == 117) {
    skill_117_temp = false;
    if (!skill_117 && revolve) revolve->DoubleAttack(false);
  }
  // The pointer leaves the list before the component is destroyed, so later loops over
  // TempReleasers cannot meet it.
  TempReleasers.erase(std::remove(TempReleasers.begin(), TempReleasers.end(), releaser),
                      TempReleasers.end());
  if (releaser) Object::Destroy(releaser);
}

// The releaser's level counts from 0 and the result from 1: a newly owned skill at level 0 gives
// 1. A skill that is not owned, or only on trial, gives -1.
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
  // Uses find and not operator[], which would insert a null releaser for each id merely asked
  // about.
  const auto it = skillReleaser.find(id);
  return it == skillReleaser.end() ? nullptr : it->second;
}

void PlayerController::AddSkill(const SkillData& skill) {
  SkillData d = skill;
  bool merged = false;
  // A repeated type raises the stored entry's level and adds no second entry; d then becomes a
  // copy of the merged entry.
  for (SkillData& owned : skills) {
    if (owned.type != skill.type) continue;
    owned.level += skill.level;
    d = owned;
    merged = true;
    break;
  }
  if (!merged) skills.push_back(d);

  // The '&' marks where the number goes. With the text "+&%" and a curryPower of 0.2 the pieces
  // are "+" and "%", and the message reads "+20%".
  const std::vector<std::string> pieces = SplitAmp(InLanguage(skill.describe));
  std::string message;
  // This must be read before AddBuff below sets isInvincible: the first pick shows the plain text,
  // and later ones show the second text with the 5 seconds that AddBuff takes off the timer.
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
      // Computed from the default attack and not from the current tempattack, so repeated picks do
      // not compound. A curryPower of 0.5 gives 1.5 times the default.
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
  // The zero is harmless: Attack, the one case of AddBuff that reads the value, has already
  // returned above.
  AddBuff(type, 0.0f);
}

// Applies one step of a stat effect. Only Attack reads `value`; the other cases use fixed steps,
// so passing a different number for them changes nothing.
void PlayerController::AddBuff(int type, float value) {
  MLog::Log("数量" + std::to_string(swct));
  MLog::Log("升级技能" + std::to_string(type));
  switch (static_cast<Skilltype>(type)) {
    case Skilltype::Attack:
      tempattack = (value + 1.0f) * PlayerMessage::Default_Attack();
      break;
    // Both speeds rise because ChangeMaterials restores AttackSpeed from tempspeed when rage ends.
    // If rage holds 2.0 over a saved 1.2, a pick leaves AttackSpeed at 2.0 and lifts the saved
    // speed to 1.3, so the upgrade survives the rage.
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
    // Heals a fifth of the maximum, cut to a whole number and capped. At 130 of 150 the 30 points
    // would reach 160, so the hero stops at 150.
    case Skilltype::Life_Recover:
      curryHp = std::min(maxHP, curryHp + static_cast<int>(static_cast<float>(maxHP) * 0.2f));
      UpdateHP();
      break;
    // Adds the same amount to both values, so the missing health stays equal: 60 of 100 becomes 70
    // of 110.
    case Skilltype::Life_Range: {
      const int b = static_cast<int>(static_cast<float>(maxHP) * 0.1f);
      maxHP += b;
      curryHp += b;
      UpdateHP();
      break;
    }
    case Skilltype::Fire_Damage:
      // Assigned and not added, unlike the BounceSwords case, so running this again does not raise
      // the count beyond 4.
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
    // puncture_Percent is the number of volleys from one piercing volley to the next, so lowering
    // it makes them more frequent. Resetting the counter to 0 lets the next volley pierce if the
    // interval is below 6.
    case Skilltype::PunctureHurt:
      if (puncture_Percent > 1.0f) puncture_Percent -= 1.0f;
      puncture_Hurt_Temp = 0.0f;
      break;
    case Skilltype::ThunderSwords:
      hasThunder = true;
      // Raised before AddThunder, which passes the new count to the sword it creates.
      thunderCount += 1;
      AddThunder();
      break;
    case Skilltype::ThunderRange:
      // Kept in a field as well as sent to the living swords, because AddThunder gives it to
      // swords created later. Handles whose object is gone resolve to null and are skipped.
      thunderRange += 0.5f;
      for (const Handle<GameObject>& h : ThunderSwordsList)
        if (GameObject* go = h.get())
          if (auto* t = go->GetComponent<ThunderSwords>())
            t->UpdateSize(static_cast<int>(ThunderSwordsList.size()), thunderRange);
      break;
    // The first pick starts the effect with a timer of 30. Repeats take off 5 while it is above 5,
    // so from 30 five repeats reach 5 and a sixth changes nothing.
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

// Throws one volley of swct swords. With no swords, no target or a dead hero it returns before the
// sound and before the puncture counter moves.
void PlayerController::AttackAnim(int index) {
  GameObject* target = targetEnemy.get();
  if (swct <= 0 || target == nullptr || isdie) return;
  // Decided once, so all swords of a volley pierce or none do. With an interval of 3 the volleys
  // at counter 0, 3 and 6 pierce; an interval of 6 or more turns piercing off.
  const bool pierce =
      puncture_Percent < 6.0f && std::fmod(puncture_Hurt_Temp, puncture_Percent) == 0.0f;
  Transform* t = transform();
  const Vector3 position = t->position() + Vector3(0.0f, 2.0f, 0.0f);
  const float yaw = t->eulerAngles().y;
  if (currentSword != nullptr) {
    ObjectPool* pool = ObjectPool::Instance();
    for (int i = 0; i < swct; ++i) {
      // Each sword gets its own random yaw, up to 60 degrees to either side of the hero's facing.
      const Quaternion rotation =
          Quaternion::Euler(0.0f, yaw + static_cast<float>(Random::Range(-60, 60)), 0.0f);
      GameObject* copy = pool->CreateObject(currentSword->name, currentSword, position, rotation);
      if (copy == nullptr) continue;
      auto* sword = copy->GetComponent<SwordsAttack>();
      if (sword == nullptr) continue;
      // A pooled copy may carry values from an earlier throw, so all four are written afresh
      // before Init. The product is cut to a whole number only after multiplying: 12.5 with the
      // rage factor 4 gives 50, not 48.
      sword->attack = static_cast<int>(AttatkAddition * tempattack);
      sword->crit = crit;
      sword->huirtCount = bounceSwords;
      sword->PunctureHurt = pierce;
      GameObject* aim =
          GameManager::instance ? GameManager::instance->GetAttackEnemy(i, true) : nullptr;
      sword->Init(aim, i, position, rotation);
    }
  }
  if (revolve) revolve->SetLight();
  if (SoundManager::_instance) SoundManager::_instance->Attack(index);
  // Counts volleys, not swords, and moves only after this volley's pierce test, so a counter of 0
  // belongs to the coming volley.
  puncture_Hurt_Temp += 1.0f;
}

// Picks the sword prefab by priority: 118 wins over 117, and the default comes last. Owned and
// trial flags weigh the same. Call it after changing any of the four flags, as currentSword is not
// updated otherwise; `swords` must hold three entries.
void PlayerController::SetDefSwords() {
  if (skill_118 || skill_118_temp)
    currentSword = swords[2];
  else if (skill_117 || skill_117_temp)
    currentSword = swords[1];
  else
    currentSword = swords[0];
}

// Switches rage on or off: sword, body material, particles, attack speed and the damage factor
// AttackAnim multiplies in.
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
    // Saved before the raise, so that the end of rage can put it back: 1.3 becomes 2.0 and later
    // 1.3 again.
    tempspeed = AttackSpeed;
    if (AttackSpeed < 2.0f) AttackSpeed = 2.0f;
    AttatkAddition = 4.0f;
    return;
  }
  // Once 117 is owned the rage is permanent: a request to end it only confirms the flag and leaves
  // looks, speed and damage as they are.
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
  // Subtracting the forward vector places the new sword behind the hero.
  GameObject* copy = Instantiate(thunderSwords, t->position() - t->forward(), t->rotation());
  if (copy == nullptr) return;
  // The list size before the append serves as the zero-based index, and the size after it as the
  // total. The third sword gets index 2, and then all three are updated with a count of 3.
  if (auto* sword = copy->GetComponent<ThunderSwords>())
    sword->Init(static_cast<int>(ThunderSwordsList.size()), thunderCount, thunderRange);
  ThunderSwordsList.emplace_back(copy);
  const int count = static_cast<int>(ThunderSwordsList.size());
  for (const Handle<GameObject>& h : ThunderSwordsList)
    if (GameObject* go = h.get())
      if (auto* sword = go->GetComponent<ThunderSwords>()) sword->UpdateSize(count, thunderRange);
}

// Ends the invincibility along with the thunder swords, shield included, so it is more than a list
// clean-up.
void PlayerController::CleanThunder() {
  for (const Handle<GameObject>& h : ThunderSwordsList)
    if (GameObject* go = h.get()) Object::Destroy(go);
  ThunderSwordsList.clear();
  StopInvincible();
  isInvincible = false;
  invincibleing = false;
  ShowShield(false);
}

// Starts the ultimate skill's effect, with SkillEnd as its completion callback. `action` is only
// stored in bossAction here, not run.
void PlayerController::PlaySkill(Transform* pos, std::function<void()> action) {
  if (InPlay()) skilling = true;
  GameObject* target = targetEnemy.get();
  // Without a living target the hero's own transform stands in, so boss is not null.
  boss = target ? target->transform() : transform();
  bossAction = std::move(action);
  if (animator) animator->SetBool("Attack", false);
  if (isdie) return;
  if (CameraFllow::instance && pos) CameraFllow::instance->enemy = pos;
  if (skillFX) skillFX->StartSkill(pos, [this] { SkillEnd(); });
}

// Gives the joystick back only if the run is still being played; otherwise it just stops the
// running animation. The skilling flag is cleared either way.
void PlayerController::SkillEnd() {
  if (InPlay()) {
    if (Joystick::instance) Joystick::instance->ActiveJoystick(true);
  } else if (animator) {
    animator->SetBool("Run", false);
  }
  skilling = false;
}

// Zero or less leaves the speed alone and only refreshes the animator, which takes a tenth of
// moveSpeed: 5.5 is sent as 0.55. swordFly rises by 1 whatever the size of `add`.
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
  // With no swords left AttackAnim returns at once.
  swct = 0;
  if (revolve) revolve->CLean();
  for (auto& [id, releaser] : skillReleaser)
    if (releaser) Object::Destroy(releaser);
  skillReleaser.clear();
  for (SkillReleaser* trial : TempReleasers)
    if (trial) Object::Destroy(trial);
  TempReleasers.clear();
  // Sent once, after both containers are empty, so listeners do not see destroyed releasers in
  // them.
  onSkillChanged.Invoke();
}

// Names the owned skills that share the top level, leaving out trials. Levels 2, 1 and 2 for A, B
// and C give "A/C"; the stable sort keeps ties in component order. With nothing owned the text is
// empty.
std::string PlayerController::highest_skill() const {
  std::vector<SkillReleaser*> owned;
  for (SkillReleaser* r : GetComponents<SkillReleaser>())
    if (!r->onTrial && r->skilldata2) owned.push_back(r);
  if (owned.empty()) return "";
  std::stable_sort(owned.begin(), owned.end(), [](const SkillReleaser* a, const SkillReleaser* b) {
    return a->level > b->level;
  });
  std::string text = owned[0]->skilldata2->tempName;
  for (std::size_t i = 1; i < owned.size(); ++i)
    if (owned[i]->level == owned[0]->level) text += "/" + owned[i]->skilldata2->tempName;
  return text;
}

}  // namespace swarm
