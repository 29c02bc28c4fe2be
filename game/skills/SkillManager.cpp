/*
 * Keeps the run's skill records and decides which skills are offered, combined and consumed. Init
 * must run before the first offer, since it builds `skillDic` and the lists the other methods
 * edit. GetSkills works on a copy of `ids`, rebuilds it when nearly used up, reserves a place for
 * an ingredient of the front entry of `combineTarget`, and stores the list back for the next call.
 * CombineSkill and chosed are told what the player took and narrow later offers through
 * `removedID`, `combineTarget` and `combineskill`.
 */
#include "game/skills/SkillManager.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Random.h"
#include "engine/math/RandomGenerator.h"
#include "engine/time/WallClock.h"
#include "game/frame/GameManager.h"
#include "game/persist/SetInfo.h"
#include "game/player/PlayerController.h"
#include "game/skills/SkillMessage.h"

namespace swarm {

SkillManager* SkillManager::_instance = nullptr;
std::function<int(int)> SkillManager::skillLevelSource;
std::function<std::vector<SkillMsg2*>()> SkillManager::magicSkillsSource;
std::function<void(SkillMsg2*, float)> SkillManager::addMagicTempSource;
std::function<int()> SkillManager::seedSource;

namespace {

constexpr int kFirstCatalogueID = 100;
constexpr int kLastCopiedID = 123;
constexpr int kCoinSkill = 200;
constexpr int kCoilSkill = 105;
constexpr int kCoilRangeSkill = 108;
constexpr int kThunderboltSkill = 116;
constexpr int kSuperFormSkill = 117;
constexpr int kSwordRainSkill = 121;
constexpr int kSwordsSkill = 100;
constexpr int kReLifeSkill = 113;
constexpr float kTestTrialSeconds = 20.0f;

bool Contains(const std::vector<int>& list, int id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

// Removes the first occurrence only, as a list's Remove does.
void EraseFirst(std::vector<int>& list, int id) {
  const auto it = std::find(list.begin(), list.end(), id);
  if (it != list.end()) list.erase(it);
}

void AddOnce(std::vector<int>& list, int id) {
  if (!Contains(list, id)) list.push_back(id);
}

std::string Str(int value) {
  return std::to_string(value);
}

// The hero's life above half; without a hero the life counts as full.
bool LifeAboveHalf() {
  const PlayerController* player = PlayerController::instance;
  if (player == nullptr) return true;
  // Answered before the division, which a maximum of 0 would spoil. Exactly half is not above
  // half: 50 of 100 gives false.
  if (player->maxHP <= 0) return false;
  return static_cast<float>(player->curryHp) / static_cast<float>(player->maxHP) > 0.5f;
}

int RunLevel() {
  return GameManager::instance != nullptr ? GameManager::instance->level : 0;
}

int ClockSeed() {
  const std::int64_t ms = WallClock::Current().UtcNow().Ticks() / 10000;
  return static_cast<int>(static_cast<std::int32_t>(static_cast<std::uint32_t>(ms)));
}

}  // namespace

void SkillManager::Awake() {
  _instance = this;
}

void SkillManager::Update() {
  if (Input::GetKeyDown(KeyCode::A)) AddTempSkill(testID, kTestTrialSeconds);
}

SkillManager::~SkillManager() {
  // A newer manager may already have registered itself, and its pointer must survive this one's
  // destruction.
  if (_instance == this) _instance = nullptr;
}

void SkillManager::BuildCatalogue() {
  for (int id = kFirstCatalogueID; id <= kLastCopiedID; ++id) {
    const SkillMsg2* table = SkillMessage::GetMagicBuyID(id);
    if (table == nullptr) {
      // The loader refuses a table without it; this only happens when no table was loaded.
      Debug::LogError("SkillManager: the skill table has no record " + Str(id));
      continue;
    }
    // Noted while the catalogue is built, because the clone shares its range list with the table
    // and Init needs the starting value to undo later growth.
    if (id == kCoilSkill) attackrange = table->AttackRange.At(0, 0.0f);
    skillDic[id] = std::make_shared<SkillMsg2>(table->Clone());
  }
  // The coin skill never gains a level, so the run uses the table's own record.
  if (std::shared_ptr<SkillMsg2> coins = SkillMessage::GetShared(kCoinSkill)) {
    // The shared record itself goes into the catalogue, so Init's level reset writes to the
    // table's record too.
    skillDic[kCoinSkill] = std::move(coins);
  } else {
    Debug::LogError("SkillManager: the skill table has no record " + Str(kCoinSkill));
  }
}

void SkillManager::Init() {
  if (skillDic.empty()) BuildCatalogue();
  for (auto& entry : skillDic) entry.second->level = 0;
  if (SkillMsg2* coil = GetSkillByID(kCoilSkill)) {
    // The list is the table record's too: this also undoes the range growth of an earlier run.
    for (float& r : coil->AttackRange) r = attackrange;
  }
  SetInfo::ABTest_Type();
  removedID.clear();
  skillIds.clear();
  range.clear();
  combineskill.clear();
  tempList.clear();

  const int gameLevel = SetInfo::Game_Level();
  ids = {100, 101, 102};
  if (gameLevel <= 0) {
    ids.insert(ids.end(), {104, 105});
  } else {
    ids.insert(ids.end(), {103, 104, 105, 106});
  }
  ids.push_back(122);

  std::vector<int> queue;
  if (gameLevel > 1) queue.push_back(121);
  if (gameLevel >= 0) queue.push_back(116);
  if (gameLevel > 1) queue.push_back(120);
  if (gameLevel >= 0) queue.push_back(118);
  if (gameLevel > 1) queue.push_back(119);
  queue = DisorderItems(queue);
  // 117 goes in after the shuffle so that its place holds: with five IDs queued it draws a
  // position from 1 to 4, leaving at least one ID on either side.
  if (gameLevel > 1) {
    const int count = static_cast<int>(queue.size());
    // Never first and never last: a position from 1 to count - 1.
    const int at = count >= 2 ? Random::Range(1, count) : count;
    queue.insert(queue.begin() + at, kSuperFormSkill);
  }
  combineTarget = queue;
}

// Refills a used-up rotation from fixed IDs, narrowed by game level, hero life and owned skills:
// 113 stays only at half life or less, and 108 needs 105 owned without 116. IDs in `removedID` can
// still be present here; GetSkills filters them out afterwards.
void SkillManager::RebuildIds(std::vector<int>& list) {
  const int gameLevel = SetInfo::Game_Level();
  list = {100, 105, 107, 109, 110, 111, 112, 113, 114, 122, 123};
  if (gameLevel >= 0) list.insert(list.end(), {104, 103, 101, 102, 106});
  if (PlayerSkillLevel(kCoilSkill) > 0 && PlayerSkillLevel(kThunderboltSkill) <= 0) {
    list.push_back(kCoilRangeSkill);
  }
  if (LifeAboveHalf()) EraseFirst(list, kReLifeSkill);
  if (gameLevel <= 1) {
    for (int id : {109, 111, 112}) EraseFirst(list, id);
    if (gameLevel < 1) {
      for (int id : {103, 106, 108}) EraseFirst(list, id);
    }
  }
  std::vector<int> kept;
  kept.reserve(list.size());
  for (int id : list) {
    const SkillMsg2* record = GetSkillByID(id);
    // Record levels count from 0, so a skill with maxLevel 5 is full at level 4. An ID without a
    // record is kept here and skipped by TakeWindow.
    if (record != nullptr && record->level >= record->maxLevel - 1) {
      MLog::Log("移除满级技能" + Str(id) + "===>" + "False" + "=>" + Str(record->level) + "=>" +
                Str(record->maxLevel));
      AddOnce(skillIds, id);
      continue;
    }
    kept.push_back(id);
  }
  list = DisorderItems(kept);
}

int SkillManager::Recommend(std::vector<int>& list, int& places) {
  if (combineTarget.empty()) return 0;
  const int target = combineTarget.front();
  std::vector<int> candidates;
  if (const SkillMsg2* combined = GetSkillByID(target)) {
    for (int term : combined->termID) {
      EraseFirst(list, term);
      const SkillMsg2* record = GetSkillByID(term);
      // An ingredient still below its combine level is worth recommending.
      if (record != nullptr && record->level < record->combinesLevel - 1) {
        candidates.push_back(term);
      }
    }
  }
  const int count = static_cast<int>(candidates.size());
  MLog::Log("添加推荐技能" + Str(count) + "==>" + Str(target) + "==Level==>" +
            Str(PlayerSkillLevel(kSwordsSkill)));
  // Either no ingredient needs more levels or the target has no record. The target is dropped and
  // the offer goes back to three regular places.
  if (candidates.empty()) {
    MLog::Log("放弃推荐" + Str(0));
    combineTarget.erase(combineTarget.begin());
    places = 3;
    return 0;
  }
  // For 121 the choice is fixed to 100 until the hero has it at level 3; not owning it counts too,
  // as -1 is below 3.
  if (target == kSwordRainSkill && PlayerSkillLevel(kSwordsSkill) < 3) {
    MLog::Log("指定推荐飞剑" + Str(count));
    return kSwordsSkill;
  }
  MLog::Log("随机推荐" + Str(count));
  return candidates[static_cast<std::size_t>(Random::Range(0, count))];
}

void SkillManager::TakeWindow(const std::vector<int>& list, int places) {
  const int n = static_cast<int>(list.size());
  MLog::Log("添加索引" + Str(skillindex) + "==>" + Str(places) + "==>" + Str(n));
  // `list` must hold at least `places` IDs, which GetSkills ensures: an empty one would divide by
  // zero and a shorter one would repeat cards. With 7 IDs, 3 places and page 2, positions 6, 7 and
  // 8 wrap to 6, 0 and 1.
  for (int k = places * skillindex; k < places * skillindex + places; ++k) range.push_back(k % n);
  MLog::Log("索引完成" + Str(static_cast<int>(range.size())));

  std::vector<SkillMsg2*> owned;
  if (magicSkillsSource) owned = magicSkillsSource();
  skillList.clear();
  for (int p : range) {
    SkillMsg2* record = GetSkillByID(list[static_cast<std::size_t>(p)]);
    if (record == nullptr) continue;
    for (const SkillMsg2* m : owned) {
      if (m != nullptr && m->SkillID == record->SkillID) ++record->level;
    }
    skillList.push_back(record);
  }
}

std::vector<SkillMsg2*> SkillManager::GetSkills() {
  std::vector<int> list = ids;
  if (list.size() <= 2) RebuildIds(list);

  combineTarget.erase(std::remove_if(combineTarget.begin(), combineTarget.end(),
                                     [this](int id) { return Contains(combineskill, id); }),
                      combineTarget.end());
  int places = 3;
  if (!combineTarget.empty()) {
    places = 2;
    MLog::Log("推荐");
  }
  list.erase(
      std::remove_if(list.begin(), list.end(), [this](int id) { return Contains(removedID, id); }),
      list.end());
  auto fallBackWhenShort = [&list](std::size_t needed) {
    if (list.size() < needed) {
      MLog::Log("小于3了");
      list = {113, 114, 200};
    }
  };
  fallBackWhenShort(3);
  for (std::size_t i = 0; i < list.size(); ++i)
    MLog::Log("当前技能列表===>" + Str(static_cast<int>(i)));

  range.clear();
  const int reserved = Recommend(list, places);
  // The recommendation takes ingredients (and the reserved card) out of the list after the
  // count was checked; check again, or the window would wrap onto a card it already holds. Only
  // the regular places need filling: two left for two places is a full offer.
  if (reserved != 0) EraseFirst(list, reserved);
  fallBackWhenShort(static_cast<std::size_t>(places));

  const int n = static_cast<int>(list.size());
  TakeWindow(list, places);
  // After an abandoned target the offer already has three cards, so nothing is inserted even if
  // another target is queued. Otherwise the reserved card lands before, between or after the two
  // regular ones; the clamp covers an offer shortened by IDs without a record.
  if (!combineTarget.empty() && skillList.size() <= 2) {
    if (SkillMsg2* recommended = GetSkillByID(reserved)) {
      const int at = std::min(Random::Range(0, 3), static_cast<int>(skillList.size()));
      skillList.insert(skillList.begin() + at, recommended);
    }
  }

  // Rounded up so that a partly filled last page counts: 7 IDs at 3 places give (7 + 2) / 3 = 3
  // pages. The modulo also brings `skillindex` back in range when the list or `places` changed
  // since the last call.
  const int pages = (n + places - 1) / places;
  skillindex = (skillindex + 1) % pages;
  if (skillindex == 0) {
    for (int id : list) MLog::Log("列表即将重置===>" + Str(id));
    // After the last page, run level 4 and up empties the list, so the next call rebuilds and
    // reshuffles it; below that the same list goes round again.
    if (RunLevel() >= 4) list.clear();
  }
  for (const SkillMsg2* record : skillList) MLog::Log("列表即将重置===>" + Str(record->SkillID));
  MLog::Log("返回技能列表===>" + Str(static_cast<int>(skillList.size())));
  ids = std::move(list);
  return skillList;
}

std::optional<std::vector<SkillMsg2*>> SkillManager::CombineSkill(int skillid) {
  CombineTemp.clear();
  const SkillMsg2* taken = GetSkillByID(skillid);
  if (taken == nullptr) return std::nullopt;
  MLog::Log("查询的技能等级==>" + Str(taken->level));
  // Erasing from `ids` affects the current rotation, while `removedID` keeps the skill out after a
  // rebuild.
  if (taken->level >= taken->maxLevel - 1) {
    EraseFirst(ids, skillid);
    AddOnce(skillIds, skillid);
    AddOnce(removedID, skillid);
    EraseFirst(combineTarget, skillid);
  }
  if (skillid == kThunderboltSkill) {
    if (!Contains(removedID, kCoilRangeSkill)) {
      removedID.push_back(kCoilRangeSkill);
      MLog::Log("移除108");
    }
    EraseFirst(ids, kCoilRangeSkill);
  }
  const int rules = taken->combines.Count();
  MLog::Log("查询合成列表==>" + Str(rules));
  if (rules == 0) return std::nullopt;
  MLog::Log("实际合成列表==>" + Str(rules));
  for (const CombineData& rule : taken->combines) {
    MLog::Log("查询合成条件==>");
    // The two level scales differ: a record counts from 0, the hero's levels from 1. With
    // combinesLevel 3 the record must have reached 2, while a termLevel of 3 needs hero level 3.
    if (taken->level < taken->combinesLevel - 1) continue;
    MLog::Log("当前等级符合合成条件==>" + Str(taken->level) + "    " + Str(taken->combinesLevel));
    if (PlayerSkillLevel(rule.termID) < rule.termLevel) continue;
    MLog::Log("材料等级符合合成条件==>" + Str(rule.termID) + "    " + Str(rule.termLevel));
    // The hero may not have received the combined skill yet, so `combineskill` is checked as well;
    // otherwise a second call could unlock it twice.
    if (PlayerSkillLevel(rule.combineId) > 0 || Contains(combineskill, rule.combineId)) continue;
    SkillMsg2* combined = GetSkillByID(rule.combineId);
    if (combined == nullptr) continue;
    CombineTemp.push_back(combined);
    combineskill.push_back(rule.combineId);
    MLog::Log("添加技能==>" + Str(rule.combineId));
  }
  return CombineTemp;
}

std::vector<int> SkillManager::chosed(int id) {
  std::vector<int> result;
  if (const SkillMsg2* record = GetSkillByID(id)) {
    result.assign(record->termID.begin(), record->termID.end());
  }
  // 108 may stay in `ids` here, because GetSkills filters by `removedID` before it draws an offer.
  if (id == kThunderboltSkill) AddOnce(removedID, kCoilRangeSkill);
  EraseFirst(combineTarget, id);
  if (!result.empty()) tempList.push_back(id);
  return result;
}

void SkillManager::AddTempSkill(int id, float tim) {
  SkillMsg2* record = GetSkillByID(id);
  if (record == nullptr) return;
  if (addMagicTempSource) {
    addMagicTempSource(record, tim);
  } else {
    MLog::Log("试用技能" + Str(id) + ": no hero takes trial skills");
  }
}

SkillMsg2* SkillManager::GetSkillByID(int id) const {
  // Uses find rather than operator[], which would insert a null record that Init would then
  // dereference.
  const auto it = skillDic.find(id);
  return it == skillDic.end() ? nullptr : it->second.get();
}

std::vector<int> SkillManager::DisorderItems(const std::vector<int>& list) const {
  std::vector<int> items = list;
  const int n = static_cast<int>(items.size());
  RandomGenerator generator(seedSource ? seedSource() : ClockSeed());
  for (int i = 0; i < n; ++i) {
    // One draw per position over the whole list, so a fixed seed gives a repeatable order;
    // changing the number or bounds of the draws would change the result for that seed.
    const int j = generator.Range(0, n);
    std::swap(items[static_cast<std::size_t>(i)], items[static_cast<std::size_t>(j)]);
  }
  return items;
}

int SkillManager::PlayerSkillLevel(int id) {
  return skillLevelSource ? skillLevelSource(id) : -1;
}

void SkillManager::ResetStatics() {
  _instance = nullptr;
  skillLevelSource = nullptr;
  magicSkillsSource = nullptr;
  addMagicTempSource = nullptr;
  seedSource = nullptr;
}

}  // namespace swarm
