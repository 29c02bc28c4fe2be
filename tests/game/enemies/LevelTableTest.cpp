/*
 * Checks how coin lists and the level table are read from text, and that the shipped data keeps
 * its design rules. The coin tests convert lists to text and back through MonsterGroup and
 * LevelData. The table tests feed JSON to GameData::Init and look at the static table it fills, at
 * the counts SetInfo then reports, and at the DataError thrown for bad input. As those tables are
 * static, the tests reset them so that nothing leaks from one to the next.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/data/AssetFiles.h"
#include "engine/data/DataError.h"
#include "engine/store/PlayerPrefs.h"
#include "game/enemies/GameData.h"
#include "game/enemies/LevelData.h"
#include "game/enemies/MonsterGroup.h"
#include "game/enemies/MonsterInfo.h"
#include "game/persist/SetInfo.h"

namespace swarm {
namespace {

using Ints = std::vector<int>;

// Written as escaped bytes, so the test does not depend on the encoding of the source. It is three
// bytes long, which means that splitting on a single char cannot find it.
const std::string kFullWidthComma = "\xEF\xBC\x8C";

TEST(CoinText, FullWidthCommasReadAsCommas) {
  MonsterGroup group;
  EXPECT_TRUE(group.SetMonsterCoins("5" + kFullWidthComma + "10" + kFullWidthComma + "20"));
  EXPECT_EQ(group.Monster_Coins, (Ints{5, 10, 20}));
  EXPECT_TRUE(group.SetBossCoins("1,2" + kFullWidthComma + "-3"));
  EXPECT_EQ(group.Boss_Coins, (Ints{1, 2, -3}));
}

TEST(CoinText, WritesDecimalsJoinedByCommasWithNothingAfterTheLast) {
  LevelData level;
  EXPECT_EQ(level.GetLevelCoins(), "-1,0,0,1,1");
  level.Level_Coins = {7};
  EXPECT_EQ(level.GetLevelCoins(), "7");
  level.Level_Coins = {};
  EXPECT_EQ(level.GetLevelCoins(), "");
}

TEST(CoinText, TextRoundTripsIncludingTheEmptyList) {
  for (const Ints& coins : {Ints{}, Ints{7}, Ints{-1, 0, 0, 1, 1}, Ints{250, 0, 30}}) {
    LevelData level;
    // The list starts with a value that occurs in none of the cases, so the empty text has to
    // clear it; a call that merely left the list alone would fail here.
    level.Level_Coins = {99};
    ASSERT_TRUE(level.SetLevelCoins(MonsterGroup::CoinText(coins)));
    EXPECT_EQ(level.Level_Coins, coins);
  }
}

// Parsing is all or nothing: in "1,x,3" the valid 1 is not kept. A comma at the end leaves an
// empty piece and fails too, although a wholly empty text is a valid empty list.
TEST(CoinText, APieceThatIsNoIntegerLeavesTheListAsItWas) {
  for (const std::string& text :
       std::vector<std::string>{"1,x,3", "1,,3", "1,2,", "1.5", "1" + kFullWidthComma}) {
    MonsterGroup group;
    EXPECT_FALSE(group.SetBossCoins(text)) << text;
    EXPECT_EQ(group.Boss_Coins, (Ints{-1, 0, 0, 1, 1})) << text;
  }
}

class LevelTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PlayerPrefs::UseMemory();
    SetInfo::ResetStatics();
    GameData::ResetStatics();
  }
  void TearDown() override {
    GameData::ResetStatics();
    // Loading a table also makes it the one SetInfo counts levels and groups from, so SetInfo is
    // detached here along with the reset of GameData.
    SetInfo::UseLevelTable(nullptr, nullptr);
    PlayerPrefs::UseMemory();
  }
};

TEST_F(LevelTableTest, KeysLeftOutKeepTheRecordDefaults) {
  GameData::Init(R"({"levels": [{"monsters": [{}]}, {"LevelID": 7, "monsters": [{}, {}]}]})",
                 "levels.json");
  ASSERT_EQ(GameData::LevelCount(), 2);
  const LevelData& first = GameData::levels[0];
  EXPECT_EQ(first.LevelID, 0);
  EXPECT_EQ(first.Level_Coins, (Ints{-1, 0, 0, 1, 1}));
  // An optional with no value tells a key that was left out from one that was given.
  EXPECT_FALSE(first.Level_Props.has_value());
  const MonsterGroup& g = first.monsters[0];
  EXPECT_EQ(g.Monster_Count, 50);
  EXPECT_FLOAT_EQ(g.Monster_Build_Cycle, 2.0f);
  EXPECT_EQ(g.Monster_Build_Range_Min, 1);
  EXPECT_EQ(g.Monster_Build_Range_Max, 1);
  EXPECT_TRUE(g.Monsters.empty());
  EXPECT_EQ(g.Monster_Drop_Count, 0);
  EXPECT_EQ(g.Boos_Drop_Count, 0);
  EXPECT_EQ(g.Boss_Coins, (Ints{-1, 0, 0, 1, 1}));
  EXPECT_FALSE(g.Boss.has_value());
  EXPECT_FALSE(g.Monster_Props.has_value());
  EXPECT_EQ(GameData::levels[1].LevelID, 7);
}

TEST_F(LevelTableTest, TheLevelModelDrawsOneNumberPerGroupOfTheLoadedTable) {
  GameData::Init(R"({"levels": [{"monsters": [{}]}, {"monsters": [{}, {}, {}]}]})", "levels.json");
  EXPECT_EQ(SetInfo::LevelCount(), 2);
  EXPECT_EQ(SetInfo::GroupCount(1), 3);
  SetInfo::Game_Level(5);  // clamped to the last level
  EXPECT_EQ(SetInfo::Game_Level(), 1);
  // One number per group over all levels: 1 for the first level plus 3 for the second.
  EXPECT_EQ(SetInfo::LevelModel().size(), 4u);
}

TEST_F(LevelTableTest, GetLevelIsNullOutsideTheTable) {
  GameData::Init(R"({"levels": [{"monsters": [{}]}]})", "levels.json");
  EXPECT_NE(GameData::GetLevel(0), nullptr);
  EXPECT_EQ(GameData::GetLevel(1), nullptr);
  EXPECT_EQ(GameData::GetLevel(-1), nullptr);
}

// One faulty table and the place the error must name. `record` is the path of the object at fault
// with indexes from 0, such as levels[1].monsters[1], and is empty when the fault lies in the
// whole table. `name` becomes part of the gtest name, so it must be unique and hold only letters,
// digits and underscores.
struct BadTable {
  const char* name;
  std::string text;
  const char* record;
  const char* field;
};

class BadLevelTable : public LevelTableTest, public ::testing::WithParamInterface<BadTable> {};

TEST_P(BadLevelTable, ThrowsNamingTheFileRecordAndFieldAndKeepsTheTable) {
  // A good table goes in first, with LevelID 42 as its mark. Finding one level with that ID after
  // the throw shows that the failed Init replaced nothing, not even with the valid levels that
  // precede the faulty one.
  GameData::Init(R"({"levels": [{"LevelID": 42, "monsters": [{}]}]})", "levels.json");
  const BadTable c = GetParam();
  try {
    GameData::Init(c.text, "levels.json");
    FAIL() << "no DataError for " << c.name;
  } catch (const DataError& e) {
    EXPECT_EQ(e.file(), "levels.json");
    EXPECT_EQ(e.record(), c.record) << e.what();
    EXPECT_EQ(e.field(), c.field) << e.what();
  }
  ASSERT_EQ(GameData::LevelCount(), 1);
  EXPECT_EQ(GameData::levels[0].LevelID, 42);
}

// Apart from the syntax case, these are well-formed JSON with a fault in type or range. A minimum
// of 3 over a maximum of 2 is blamed on the maximum, and text that does not parse has neither
// record nor field to name.
INSTANTIATE_TEST_SUITE_P(
    Tables, BadLevelTable,
    ::testing::Values(
        BadTable{
            "wrong_type",
            R"({"levels": [{"monsters": [{}]}, {"monsters": [{}, {"Boos_Drop_Count": 2.5}]}]})",
            "levels[1].monsters[1]", "Boos_Drop_Count"},
        BadTable{"no_levels", R"({"levels": []})", "", "levels"},
        BadTable{"level_without_groups", R"({"levels": [{"monsters": [{}]}, {"monsters": []}]})",
                 "levels[1]", "monsters"},
        BadTable{"empty_reward", R"({"levels": [{"monsters": [{}], "Level_Coins": []}]})",
                 "levels[0]", "Level_Coins"},
        BadTable{
            "range_upside_down",
            R"({"levels": [{"monsters": [{"Monster_Build_Range_Min": 3, "Monster_Build_Range_Max": 2}]}]})",
            "levels[0].monsters[0]", "Monster_Build_Range_Max"},
        BadTable{"spawn_range_past_its_bounds",
                 R"({"levels": [{"monsters": [{"Monster_Build_Range_Max": 1500000000}]}]})",
                 "levels[0].monsters[0]", "Monster_Build_Range_Max"},
        BadTable{"more_levels_than_the_store_counts",
                 R"({"levels": [)" +
                     [] {
                       // Builds 26 minimal levels, with a comma before each but the first, so that
                       // their number is the sole fault.
                       std::string levels;
                       for (int i = 0; i < 26; ++i)
                         levels += (i ? "," : "") + std::string(R"({"monsters": [{}]})");
                       return levels;
                     }() +
                     "]}",
                 "", "levels"},
        BadTable{"coin_draws_past_their_bounds",
                 R"({"levels": [{"monsters": [{"Monster_Drop_Count": -1}]}]})",
                 "levels[0].monsters[0]", "Monster_Drop_Count"},
        BadTable{"syntax", R"({"levels": [)", "", ""}),
    [](const ::testing::TestParamInfo<BadTable>& info) { return std::string(info.param.name); });

// The shipped tables, as a designer edits them: the checks a broken edit would trip.
TEST(ShippedTables, LevelsFollowTheDesignRules) {
  PlayerPrefs::UseMemory();
  GameData::Init(AssetFiles::Load("data/levels.json"));
  ASSERT_EQ(GameData::LevelCount(), 20);
  // Starting from 0 makes the first reward positive. Rewards must then rise strictly from level to
  // level, while the spawn minimum below may stay the same but not fall.
  int previousReward = 0;
  int previousSpawn = 0;
  for (int i = 0; i < GameData::LevelCount(); ++i) {
    const LevelData& level = GameData::levels[static_cast<std::size_t>(i)];
    SCOPED_TRACE("level index " + std::to_string(i));
    EXPECT_GE(level.monsters.size(), 1u);
    EXPECT_LE(level.monsters.size(), 6u);  // the first boss wins a level of up to six groups
    EXPECT_GT(level.Level_Coins[0], previousReward);
    previousReward = level.Level_Coins[0];
    EXPECT_GE(level.monsters[0].Monster_Build_Range_Min, previousSpawn);
    previousSpawn = level.monsters[0].Monster_Build_Range_Min;
    for (const MonsterGroup& group : level.monsters) {
      EXPECT_GE(group.Monster_Build_Range_Min, 1);
      EXPECT_GT(group.Monster_Build_Range_Max, group.Monster_Build_Range_Min);
      EXPECT_GE(group.Monster_Drop_Count, 1);
      EXPECT_EQ(group.Monster_Coins.size(), 5u);  // the ordinary drop draws from five values
      EXPECT_FALSE(group.Boss_Coins.empty());
      std::set<int> ids;
      for (const LevelMonster& m : group.Monsters) {
        EXPECT_TRUE(m.ID == 10000 || m.ID == 10002) << m.ID;
        // insert().second is false when the ID is already in the set, so a monster listed twice in
        // one group fails here. The set is made anew for each group, and the same ID may return in
        // the next.
        EXPECT_TRUE(ids.insert(m.ID).second) << "ID " << m.ID << " twice in a group";
      }
      // ASSERT rather than EXPECT, because the next line dereferences the optional.
      ASSERT_TRUE(group.Boss.has_value());
      EXPECT_EQ(group.Boss->ID, 10001);
    }
  }
  // This test runs without the fixture, so it clears the shared tables itself.
  GameData::ResetStatics();
  SetInfo::UseLevelTable(nullptr, nullptr);
}

// The boss and the elite take their base hit points from the hero's attack and grow by their
// own, smaller step a monster level: the quick-kill rule raises the monster level of a strong
// player, and with the ordinary step the boss of a late level outlasts the level's time.
TEST(ShippedTables, MonstersHoldTheRunRolesAndTheirHitPointSteps) {
  MonsterInfo::Init(AssetFiles::Load("data/monsters.json"));
  // A default-made Monster is the yardstick: comparing with it, and not with written-out numbers,
  // keeps the test valid when the defaults change.
  const Monster defaults;
  for (int id : {10000, 10001, 10002, 10003}) {
    SCOPED_TRACE(id);
    const auto it = MonsterInfo::MonsterDic.find(id);
    ASSERT_NE(it, MonsterInfo::MonsterDic.end());
    const Monster& m = it->second;
    // 10001 is the boss and 10002 the elite. Their hit point step must lie strictly between 1 and
    // the default, while the other two monsters keep the default itself.
    if (id == 10001 || id == 10002) {
      EXPECT_GT(m.Percent_Hp, 1.0f);  // still harder level by level
      EXPECT_LT(m.Percent_Hp, defaults.Percent_Hp);
    } else {
      EXPECT_EQ(m.Percent_Hp, defaults.Percent_Hp);
    }
    // The remaining steps and base values must equal the defaults for all four, so the hit point
    // step is the one growth value in which boss and elite may differ.
    EXPECT_EQ(m.Percent_Exp, defaults.Percent_Exp);
    EXPECT_EQ(m.Percent_Move_Speed, defaults.Percent_Move_Speed);
    EXPECT_EQ(m.Percent_Coin_Count, defaults.Percent_Coin_Count);
    EXPECT_EQ(m.default_Exp, defaults.default_Exp);
    EXPECT_EQ(m.default_Move_Speed, defaults.default_Move_Speed);
    EXPECT_EQ(m.default_Coin_Count, defaults.default_Coin_Count);
  }
  // The boss grows more slowly than the elite, so the three steps are ordered: boss, elite,
  // ordinary monster.
  EXPECT_LT(MonsterInfo::MonsterDic.at(10001).Percent_Hp,
            MonsterInfo::MonsterDic.at(10002).Percent_Hp);
  EXPECT_EQ(MonsterInfo::MonsterDic.at(10001).type, EnemyType::boss);
  EXPECT_EQ(MonsterInfo::MonsterDic.at(10002).type, EnemyType::elite);
  MonsterInfo::ResetStatics();
}

}  // namespace
}  // namespace swarm
