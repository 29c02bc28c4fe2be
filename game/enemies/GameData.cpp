/*
 * Turns level-table text into the shared `levels` vector and hands out entries by index. Init
 * parses into a local table, runs Check over it and only then moves the result in. It also gives
 * SetInfo two callbacks that read `levels` when called, so they follow a later Init or
 * ResetStatics.
 */
#include "game/enemies/GameData.h"

#include <utility>

#include "engine/data/DataError.h"
#include "engine/data/Json.h"
#include "engine/data/TextAsset.h"
#include "game/enemies/GameLevelMsg.h"
#include "game/persist/SetInfo.h"

namespace swarm {

std::vector<LevelData> GameData::levels;

namespace {

// Throws at the first problem found. Positions in the message count from zero, so the second group
// of the first level is "levels[0].monsters[1]".
void Check(const GameLevelMsg& table, const std::string& fileName) {
  if (table.levels.empty())
    throw DataError(fileName, "", "levels", "the level table has no levels");
  for (std::size_t i = 0; i < table.levels.size(); ++i) {
    const LevelData& level = table.levels[i];
    const std::string record = "levels[" + std::to_string(i) + "]";
    if (level.monsters.empty())
      throw DataError(fileName, record, "monsters",
                      "a level needs at least one monster group (the run starts with the first)");
    if (level.Level_Coins.empty())
      throw DataError(fileName, record, "Level_Coins",
                      "empty; its first entry is the coin reward for winning the level");
    for (std::size_t g = 0; g < level.monsters.size(); ++g) {
      const MonsterGroup& group = level.monsters[g];
      const std::string groupRecord = record + ".monsters[" + std::to_string(g) + "]";
      if (group.Monster_Build_Range_Min < 0)
        throw DataError(fileName, groupRecord, "Monster_Build_Range_Min",
                        "negative (" + std::to_string(group.Monster_Build_Range_Min) + ")");
      // Equal bounds pass, for example 5 and 5. With the minimum already known to be non-negative,
      // this also rules out a negative maximum.
      if (group.Monster_Build_Range_Max < group.Monster_Build_Range_Min)
        throw DataError(fileName, groupRecord, "Monster_Build_Range_Max",
                        std::to_string(group.Monster_Build_Range_Max) +
                            " is below Monster_Build_Range_Min (" +
                            std::to_string(group.Monster_Build_Range_Min) + ")");
    }
  }
}

}  // namespace

void GameData::Init(const TextAsset& asset) {
  Init(asset.text, asset.name + ".json");
}

void GameData::Init(const std::string& text, const std::string& fileName) {
  GameLevelMsg table = ReadJson<GameLevelMsg>(text, fileName);
  Check(table, fileName);
  levels = std::move(table.levels);
  SetInfo::UseLevelTable([] { return LevelCount(); },
                         [](int level) {
                           // A level outside the table reports 0 groups instead of dereferencing
                           // null.
                           const LevelData* data = GetLevel(level);
                           return data ? static_cast<int>(data->monsters.size()) : 0;
                         });
}

const LevelData* GameData::GetLevel(int index) {
  // The range test comes before the cast, which would turn -1 into a huge index.
  if (index < 0 || index >= LevelCount()) return nullptr;
  return &levels[static_cast<std::size_t>(index)];
}

// Pointers obtained from GetLevel dangle after this, as they do after a successful Init.
void GameData::ResetStatics() {
  levels.clear();
  levels.shrink_to_fit();
}

}  // namespace swarm
