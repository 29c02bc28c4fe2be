#pragma once

#include <functional>
#include <map>
#include <string>

#include "game/enemies/Monster.h"

namespace swarm {

struct TextAsset;

// The monster table, loaded once at start-up: monster ID -> its record. The records are shared:
// every caller gets the same object and GetMonsterByID and Monster::Level change it in place.
// Main thread only.
class MonsterInfo {
 public:
  static std::map<int, Monster> MonsterDic;

  // Where the special hit points of GetMonsterByID come from. The scene installs
  // `levelIndexSource` (the run controller's levelIndex) and `defaultAttackSource` (the
  // player-stat table's Default_Attack) as it builds them. Without them the level index reads 0
  // and the attack reads what the player-stat table derives it from: SetInfo's PlayerAttack +
  // 10 × Skill_Power_Level.
  // An empty function falls back to these defaults.
  static std::function<int()> levelIndexSource;
  static std::function<float()> defaultAttackSource;

  // Reads the monster table (a MonsterList) into a new MonsterDic, each record under its ID in
  // file order. Throws DataError naming the file, record and field, with MonsterDic left as it
  // was, for malformed text, an ID that occurs twice, or a table without the ordinary monster
  // (10000), the boss (10001) or the elite (10002) that every run needs. The asset's file is
  // named "<asset.name>.json" in messages.
  static void Init(const TextAsset& asset);
  static void Init(const std::string& text, const std::string& fileName);

  // The shared record of `id`, or null for an unknown ID. For the four special IDs it first
  // rewrites default_Hp, which stays in the record:
  //   10000 (ordinary)  (levelIndex / 2) × 9 + 90, integer division
  //   10001 (boss)      truncated Default_Attack × 120
  //   10002 (elite)     truncated Default_Attack × 30
  //   10003             80
  static Monster* GetMonsterByID(int id);

  // The sources' current values (the defaults above when none is installed).
  static int RunLevelIndex();
  static float BaseAttack();

  // Empties the table and removes the installed sources (tests and the headless harness).
  static void ResetStatics();

  MonsterInfo() = delete;
};

}  // namespace swarm
