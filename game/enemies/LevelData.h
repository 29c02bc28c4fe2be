#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/enemies/LevelProp.h"
#include "game/enemies/MonsterGroup.h"

namespace swarm {

// One level of the level table. Its place in GameData::levels is the level index; LevelID is
// only the level editor's number.
struct LevelData {
  int LevelID = 0;
  // The level's monster groups in the order they are fought; never empty in a loaded table.
  std::vector<MonsterGroup> monsters;
  // The first entry, times the coin-buff factor, is the coin reward for winning the level.
  std::vector<int> Level_Coins{-1, 0, 0, 1, 1};
  std::optional<std::vector<LevelProp>> Level_Props;

  // Level_Coins in its text form (MonsterGroup::CoinText / ReadCoinText); a text that does not
  // read leaves the list as it was and gives false.
  std::string GetLevelCoins() const { return MonsterGroup::CoinText(Level_Coins); }
  bool SetLevelCoins(const std::string& text) {
    return MonsterGroup::ReadCoinText(text, Level_Coins);
  }

  template <class V>
  void Fields(V& v) {
    v("LevelID", LevelID);
    v("monsters", monsters);
    v("Level_Coins", Level_Coins);
    v("Level_Props", Level_Props);
  }
};

}  // namespace swarm
