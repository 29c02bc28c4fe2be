#pragma once

#include <optional>
#include <string>

namespace swarm {

// What kind of monster a record of the monster table describes (an int in the JSON). Kept with
// the record it belongs to: a header of its own would sit next to enemyType.h, the enemy
// component's kind, and the two names differ only in case.
enum class EnemyType { def = 0, elite = 1, boss = 2 };

// A record of the monster table: a monster's values at level 1 and how they grow per level.
// The records in MonsterInfo::MonsterDic are shared, so setting Level rescales the one record
// every caller sees: set it and read Hp and Move_Speed at once.
struct Monster {
  int ID = 0;
  EnemyType type = EnemyType::def;
  // The values at the current level, written by Level(value).
  int Hp = 0;
  int Exp = 0;
  float Move_Speed = 0.0f;
  int Coin_Count = 0;
  float Coin_Percent = 0.0f;
  std::optional<std::string> Prefab_Name;
  float Model_Scal = 0.0f;
  // Per-level growth: hit points are multiplied by Percent_Hp per level step, the other three
  // by 1 + their percent.
  float Percent_Hp = 1.2f;
  float Percent_Exp = 0.2f;
  float Percent_Move_Speed = 0.05f;
  float Percent_Coin_Count = 0.5f;
  // The values at level 1.
  int default_Hp = 600;
  int default_Exp = 10;
  float default_Move_Speed = 1.5f;
  int default_Coin_Count = 1;
  int level = 1;

  int Level() const { return level; }
  // Stores max(value, 1) in `level` and recomputes Hp, Exp, Move_Speed and Coin_Count from the
  // level-1 values, multiplying by each factor level − 1 times in single precision and
  // truncating the integers toward zero (values beyond the int range saturate).
  // With the defaults: level 1 gives 600 / 10 / 1.5 / 1, level 10 gives 3095 / 51 / 2.327 / 38.
  void Level(int value);

  template <class V>
  void Fields(V& v) {
    v("ID", ID);
    v("type", type);
    v("Hp", Hp);
    v("Exp", Exp);
    v("Move_Speed", Move_Speed);
    v("Coin_Count", Coin_Count);
    v("Coin_Percent", Coin_Percent);
    v("Prefab_Name", Prefab_Name);
    v("Model_Scal", Model_Scal);
    v("Percent_Hp", Percent_Hp);
    v("Percent_Exp", Percent_Exp);
    v("Percent_Move_Speed", Percent_Move_Speed);
    v("Percent_Coin_Count", Percent_Coin_Count);
    v("default_Hp", default_Hp);
    v("default_Exp", default_Exp);
    v("default_Move_Speed", default_Move_Speed);
    v("default_Coin_Count", default_Coin_Count);
    v("level", level);
  }
};

}  // namespace swarm
