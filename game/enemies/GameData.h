#pragma once

#include <string>
#include <vector>

#include "game/enemies/LevelData.h"

namespace swarm {

struct TextAsset;

// The level table, loaded once at start-up. A level's position in `levels` is its level index
// (the stored Game_Level, the run's levelIndex). Main thread only.
class GameData {
 public:
  static std::vector<LevelData> levels;

  // Reads the level table (a GameLevelMsg) and replaces `levels` with its levels, in file
  // order; then tells SetInfo the table's size for its level-model draws. The asset's file is
  // named "<asset.name>.json" in messages.
  //
  // Throws DataError naming the file, the record and the field, with `levels` left as it was,
  // for malformed text and for a table the game cannot run: no levels, a level without monster
  // groups or without Level_Coins (its first entry is the win reward), or a group whose spawn
  // range is not 0 <= Monster_Build_Range_Min <= Monster_Build_Range_Max.
  static void Init(const TextAsset& asset);
  static void Init(const std::string& text, const std::string& fileName);

  // The level at `index`, or null outside the table.
  static const LevelData* GetLevel(int index);
  static int LevelCount() { return static_cast<int>(levels.size()); }

  // Empties the table (tests and the headless harness, which start many games per process).
  static void ResetStatics();

  GameData() = delete;
};

}  // namespace swarm
