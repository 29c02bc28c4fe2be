/*
 * Parses the monster table, checks it and keeps it in one static map, from which lookups hand out
 * pointers to the stored records. For four reserved IDs a lookup also recomputes the level-1 hit
 * points from the run's current level index or attack, so the same ID can give different values
 * over time. Only default_Hp is refreshed there: Hp keeps its old value until the caller runs
 * Monster::Level on the record.
 */
#include "game/enemies/MonsterInfo.h"

#include <climits>
#include <cmath>
#include <utility>

#include "engine/data/DataError.h"
#include "engine/data/Json.h"
#include "engine/data/TextAsset.h"
#include "game/enemies/MonsterList.h"
#include "game/persist/SetInfo.h"

namespace swarm {

std::map<int, Monster> MonsterInfo::MonsterDic;
std::function<int()> MonsterInfo::levelIndexSource;
std::function<float()> MonsterInfo::defaultAttackSource;

namespace {

constexpr int kOrdinary = 10000;
constexpr int kBoss = 10001;
constexpr int kElite = 10002;
constexpr int kSpecial = 10003;

int TruncateAttack(float attack) {
  if (std::isnan(attack)) return 0;
  // The bound is 2^31 because INT_MAX has no exact float form; casting a float at or beyond it
  // would be undefined.
  if (attack >= 2147483648.0f) return INT_MAX;
  if (attack <= -2147483648.0f) return INT_MIN;
  return static_cast<int>(attack);
}

// Products of a stored attack can leave the int range; saturate instead of overflowing.
int SaturatingTimes(int value, int factor) {
  const long long product = static_cast<long long>(value) * factor;
  if (product > INT_MAX) return INT_MAX;
  if (product < INT_MIN) return INT_MIN;
  return static_cast<int>(product);
}

}  // namespace

void MonsterInfo::Init(const TextAsset& asset) {
  Init(asset.text, asset.name + ".json");
}

void MonsterInfo::Init(const std::string& text, const std::string& fileName) {
  MonsterList table = ReadJson<MonsterList>(text, fileName);
  std::map<int, Monster> dic;
  // Remembers each ID's first position, so the duplicate error can name both records.
  std::map<int, std::size_t> firstAt;
  for (std::size_t i = 0; i < table.monsters.size(); ++i) {
    Monster& record = table.monsters[i];
    const auto [it, added] = firstAt.emplace(record.ID, i);
    if (!added) {
      throw DataError(fileName, "monsters[" + std::to_string(i) + "]", "ID",
                      "ID " + std::to_string(record.ID) + " occurs twice; first at monsters[" +
                          std::to_string(it->second) + "]");
    }
    dic.emplace(record.ID, std::move(record));
  }
  for (const auto& [id, role] : {std::pair<int, const char*>{kOrdinary, "ordinary monster"},
                                 {kBoss, "boss"},
                                 {kElite, "elite"}}) {
    if (dic.count(id) == 0) {
      throw DataError(
          fileName, "monsters", "ID",
          "no record with ID " + std::to_string(id) + " (the " + role + " of every run)");
    }
  }
  // Replaces the table only after every check has passed. Pointers from earlier lookups dangle
  // from here on.
  MonsterDic = std::move(dic);
}

Monster* MonsterInfo::GetMonsterByID(int id) {
  const auto it = MonsterDic.find(id);
  if (it == MonsterDic.end()) return nullptr;
  Monster& monster = it->second;
  switch (id) {
    case kOrdinary:
      // The division comes first, so hit points rise every second level: index 4 and 5 both give 2
      // * 9 + 90 = 108.
      monster.default_Hp = RunLevelIndex() / 2 * 9 + 90;
      break;
    case kBoss:
      // The fraction is dropped before multiplying: an attack of 25.9 gives 25 * 120 = 3000, not
      // 3108.
      monster.default_Hp = SaturatingTimes(TruncateAttack(BaseAttack()), 120);
      break;
    case kElite:
      monster.default_Hp = SaturatingTimes(TruncateAttack(BaseAttack()), 30);
      break;
    case kSpecial:
      monster.default_Hp = 80;
      break;
    default:
      break;
  }
  return &monster;
}

int MonsterInfo::RunLevelIndex() {
  return levelIndexSource ? levelIndexSource() : 0;
}

float MonsterInfo::BaseAttack() {
  if (defaultAttackSource) return defaultAttackSource();
  return SetInfo::PlayerAttack() + 10.0f * static_cast<float>(SetInfo::Skill_Power_Level());
}

void MonsterInfo::ResetStatics() {
  MonsterDic.clear();
  levelIndexSource = nullptr;
  defaultAttackSource = nullptr;
}

}  // namespace swarm
