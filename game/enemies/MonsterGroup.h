#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/enemies/LevelMonster.h"
#include "game/enemies/LevelProp.h"

namespace swarm {

// One monster group (wave) of a level, as the level table holds it.
struct MonsterGroup {
  int Monster_Count = 50;            // level editor only
  float Monster_Build_Cycle = 2.0f;  // level editor only
  // A spawn tick creates a whole number of monsters drawn from 2 × min (included) to
  // 2 × max (excluded); equal bounds give 2 × min.
  int Monster_Build_Range_Min = 1;
  int Monster_Build_Range_Max = 1;
  // The group's monster IDs with their weights; the IDs of one group are unique.
  std::vector<LevelMonster> Monsters;
  // Coin draws when an ordinary monster of the group dies; Monster_Coins' length bounds them.
  int Monster_Drop_Count = 0;
  std::vector<int> Monster_Coins{-1, 0, 0, 1, 1};
  std::optional<std::vector<LevelProp>> Monster_Props;
  std::optional<LevelMonster> Boss;
  // Coin draws when the group's boss dies (the key is spelled "Boos"), drawn from Boss_Coins.
  int Boos_Drop_Count = 0;
  std::vector<int> Boss_Coins{-1, 0, 0, 1, 1};
  std::optional<std::vector<LevelProp>> Boss_Props;

  // The coin lists in their text form for the level editor: see CoinText and ReadCoinText.
  std::string GetMonsterCoins() const { return CoinText(Monster_Coins); }
  bool SetMonsterCoins(const std::string& text) { return ReadCoinText(text, Monster_Coins); }
  std::string GetBossCoins() const { return CoinText(Boss_Coins); }
  bool SetBossCoins(const std::string& text) { return ReadCoinText(text, Boss_Coins); }

  // The integers in decimal joined by "," with no spaces and nothing after the last; an empty
  // list is the empty text.
  static std::string CoinText(const std::vector<int>& coins);
  // Reads a coin-list text into `coins`, replacing the whole list: full-width commas (U+FF0C)
  // count as ",", each piece is a decimal integer (blanks around it allowed), and the empty text
  // is the empty list. False, with `coins` left as it was, when a piece is not an integer.
  static bool ReadCoinText(const std::string& text, std::vector<int>& coins);

  template <class V>
  void Fields(V& v) {
    v("Monster_Count", Monster_Count);
    v("Monster_Build_Cycle", Monster_Build_Cycle);
    v("Monster_Build_Range_Min", Monster_Build_Range_Min);
    v("Monster_Build_Range_Max", Monster_Build_Range_Max);
    v("Monsters", Monsters);
    v("Monster_Drop_Count", Monster_Drop_Count);
    v("Monster_Coins", Monster_Coins);
    v("Monster_Props", Monster_Props);
    v("Boss", Boss);
    v("Boos_Drop_Count", Boos_Drop_Count);
    v("Boss_Coins", Boss_Coins);
    v("Boss_Props", Boss_Props);
  }
};

}  // namespace swarm
