/*
 * Holds the steps that RandomBoxPanel and RandomBoxGuide run in the same order: Draw on entering,
 * Open for the box, Grant once the opening has ended. Nothing is stored here, so the page keeps
 * the drawn skill between Draw and Grant. Draw filters the catalogue's offer, lets Pick choose
 * from a random index and labels the result.
 */
#include "game/home/RandomBoxDraw.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Text.h"
#include "game/battle_ui/GamePanel.h"
#include "game/player/PlayerController.h"
#include "game/progression/NewLevelUpPanel.h"
#include "game/skills/SkillItem.h"
#include "game/skills/SkillManager.h"
#include "game/skills/SkillMsg2.h"

namespace swarm {
namespace {

constexpr int kHeal = 113;
constexpr int kMaxLife = 114;
constexpr int kCoins = 200;

}  // namespace

// Both percentages are twice those of CardLabel, as the button stands for the gain of two grants.
const char* RandomBoxDraw::ButtonLabel(int id) {
  if (id == kMaxLife) return "+20%";
  if (id == kHeal) return "+40%";
  return "LV +2";
}

std::string RandomBoxDraw::CardLabel(int id, int level) {
  if (id == kMaxLife) return "+10%";
  if (id == kHeal) return "+20%";
  if (id == kCoins) return "+200";
  // A level of 2 reads "Lv.3", while -1 and 0 both read "Lv.1".
  return level < 0 ? "Lv.1" : "Lv." + std::to_string(level + 1);
}

SkillMsg2* RandomBoxDraw::Pick(const std::vector<SkillMsg2*>& offer, int a) {
  const int n = std::min(3, static_cast<int>(offer.size()));
  if (n == 0) return nullptr;
  a = std::clamp(a, 0, n - 1);
  SkillMsg2* skill = offer[static_cast<std::size_t>(a)];
  // With three entries and the heal at index 2, (2 + 1) % 3 leads to entry 0. A heal that is the
  // sole entry is kept, since (0 + 1) % 1 is 0 again.
  if (skill != nullptr && skill->SkillID == kHeal)
    skill = offer[static_cast<std::size_t>((a + 1) % n)];
  return skill;
}

SkillMsg2* RandomBoxDraw::Draw(SkillItem* item, Text* text_Button) {
  SkillManager* catalogue = SkillManager::_instance;
  std::vector<SkillMsg2*> offer;
  // Null entries are dropped before the count is taken, so the pick below can be used without a
  // check.
  if (catalogue != nullptr)
    for (SkillMsg2* s : catalogue->GetSkills())
      if (s != nullptr) offer.push_back(s);
  const int n = std::min(3, static_cast<int>(offer.size()));
  if (n == 0) {
    Debug::LogWarning("RandomBoxDraw: the skill offer is empty; the box holds nothing");
    return nullptr;
  }
  SkillMsg2* skill = Pick(offer, Random::Range(0, n));
  const int id = skill->SkillID;
  const PlayerController* hero = PlayerController::instance;
  const int level = hero != nullptr ? hero->GetSkillLevel(id) : -1;
  if (text_Button != nullptr) text_Button->text(ButtonLabel(id));
  if (item != nullptr) {
    item->Init(skill->IconName(), NewLevelUpPanel::GetSkillMsg(id, level), id,
               CardLabel(id, level));
    item->ShowGroup(skill->combines, skill->combinesLevel, skill->IconName());
  }
  return skill;
}

void RandomBoxDraw::Grant(SkillMsg2* skill) {
  if (skill == nullptr) return;
  PlayerController* hero = PlayerController::instance;
  if (hero != nullptr) hero->AddMagic(skill);
  SkillManager* catalogue = SkillManager::_instance;
  if (catalogue == nullptr) return;
  // Asked after AddMagic, so the lookup happens when the hero already has the new level.
  const auto combined = catalogue->CombineSkill(skill->SkillID);
  if (!combined || combined->empty()) return;
  for (SkillMsg2* c : *combined) {
    if (hero != nullptr) hero->AddMagic(c);
    MLog::Log("添加合成技能到玩家");
  }
  GamePanel::ShowAnim();
}

void RandomBoxDraw::Open(Transform* box, std::function<void()> done) {
  // Without a box to animate, `done` still runs, so the page's AnimEnd grants the skill all the
  // same.
  if (box == nullptr) {
    if (done) done();
    return;
  }
  // A tween left from an earlier opening would keep writing the same scale.
  Tween::Kill(box);
  box->localScale(Vector3(0.6f, 0.6f, 0.6f));
  DOScale(box, 1.15f, 0.45f).SetEase(Ease::OutBack).SetUpdate(true).OnComplete(std::move(done));
}

}  // namespace swarm
