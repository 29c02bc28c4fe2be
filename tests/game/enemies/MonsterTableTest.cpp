/*
 * Checks how a monster record scales with its level and how the shared monster table is loaded,
 * looked up and rejected. Scaling tests use a default record on its own. Table tests load a small
 * JSON table into static state before each test and then look records up by ID, which rewrites the
 * base hit points of some IDs from the level index and the attack value. The bad-table cases load
 * a second, faulty table over the good one and expect the good one to survive.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/data/DataError.h"
#include "engine/store/PlayerPrefs.h"
#include "game/enemies/Monster.h"
#include "game/enemies/MonsterInfo.h"
#include "game/persist/SetInfo.h"

namespace swarm {
namespace {

struct ScalingCase {
  int level;
  // What Level() reads back; it differs from the requested level only for requests below 1, which
  // are stored as 1.
  int storedLevel;
  int hp;
  int exp;
  float speed;
  int coins;
};

class MonsterScaling : public ::testing::TestWithParam<ScalingCase> {};

// Fractions are cut off, not rounded: level 10 gives 3095.96 hit points, stored as 3095, and level
// 3 gives 14.4 experience, stored as 14.
TEST_P(MonsterScaling, DefaultRecordScalesByRepeatedSinglePrecisionSteps) {
  const ScalingCase c = GetParam();
  Monster m;
  m.Level(c.level);
  EXPECT_EQ(m.Level(), c.storedLevel);
  EXPECT_EQ(m.level, c.storedLevel);
  EXPECT_EQ(m.Hp, c.hp);
  EXPECT_EQ(m.Exp, c.exp);
  EXPECT_NEAR(m.Move_Speed, c.speed, 5e-4f);  // the speeds are given to four digits
  EXPECT_EQ(m.Coin_Count, c.coins);
}

INSTANTIATE_TEST_SUITE_P(Levels, MonsterScaling,
                         ::testing::Values(ScalingCase{1, 1, 600, 10, 1.5f, 1},
                                           ScalingCase{2, 2, 720, 12, 1.575f, 1},
                                           ScalingCase{3, 3, 864, 14, 1.65375f, 2},
                                           ScalingCase{10, 10, 3095, 51, 2.327f, 38},
                                           ScalingCase{0, 1, 600, 10, 1.5f, 1},
                                           ScalingCase{-7, 1, 600, 10, 1.5f, 1}));

TEST(MonsterScalingEdges, LevelTenIsTheSinglePrecisionProductNotThePowerFunction) {
  // 600 × 1.2^9 is 3095.96 either way, but speed shows the rounding: each step rounds to float.
  float speed = 1.5f;
  for (int i = 0; i < 9; ++i) speed *= 1.05f;
  Monster m;
  m.Level(10);
  // Compared exactly, so the record has to multiply step by step in float, nine times for level
  // 10.
  EXPECT_EQ(m.Move_Speed, speed);
}

TEST(MonsterScalingEdges, LoweringTheLevelRecomputesFromTheLevelOneValues) {
  Monster m;
  m.Level(10);
  // 600 × 1.2 = 720. Scaling on from the level 10 value would give 3095 × 1.2 = 3714 instead.
  m.Level(2);
  EXPECT_EQ(m.Hp, 720);
  EXPECT_EQ(m.Coin_Count, 1);
}

TEST(MonsterScalingEdges, HugeGrowthSaturatesInsteadOfOverflowing) {
  Monster m;
  // Percent_Hp is the whole factor per level, unlike Percent_Exp, whose default of 0.2 stands for
  // growth by 1.2.
  m.Percent_Hp = 10.0f;
  m.Level(60);  // 600 × 10^59 is beyond float, let alone int
  EXPECT_EQ(m.Hp, 2147483647);
  m.Percent_Hp = -1.0f;  // alternating sign, magnitude stays 600
  // Three steps from level 1: 600, -600, 600, -600.
  m.Level(4);
  EXPECT_EQ(m.Hp, -600);
}

// The first four IDs carry a placeholder of 1, so any other base value seen after a lookup was
// written by the lookup. 20000 keeps its own number.
const char* const kTable = R"({"monsters": [
  {"ID": 10000, "default_Hp": 1},
  {"ID": 10001, "default_Hp": 1},
  {"ID": 10002, "default_Hp": 1},
  {"ID": 10003, "default_Hp": 1},
  {"ID": 20000, "default_Hp": 1234, "Percent_Hp": 2.0}
]})";

class MonsterInfoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PlayerPrefs::UseMemory();
    SetInfo::ResetStatics();
    MonsterInfo::ResetStatics();
    MonsterInfo::Init(kTable, "monsters.json");
  }
  // The sources are static and one test installs a lambda that refers to its own local variable,
  // so they must not outlive the test.
  void TearDown() override {
    MonsterInfo::ResetStatics();
    PlayerPrefs::UseMemory();
  }
};

TEST_F(MonsterInfoTest, SpecialHitPointsFollowTheInstalledSources) {
  MonsterInfo::levelIndexSource = [] { return 5; };
  // The attack is cut to a whole number before multiplying: 12 × 120 = 1440, whereas 12.9 × 120
  // would be 1548.
  MonsterInfo::defaultAttackSource = [] { return 12.9f; };
  EXPECT_EQ(MonsterInfo::GetMonsterByID(10000)->default_Hp, 108);   // 5 / 2 × 9 + 90
  EXPECT_EQ(MonsterInfo::GetMonsterByID(10001)->default_Hp, 1440);  // 12 × 120
  EXPECT_EQ(MonsterInfo::GetMonsterByID(10002)->default_Hp, 360);   // 12 × 30
  EXPECT_EQ(MonsterInfo::GetMonsterByID(10003)->default_Hp, 80);
  EXPECT_EQ(MonsterInfo::GetMonsterByID(20000)->default_Hp, 1234);
}

TEST_F(MonsterInfoTest, RecordsAreSharedAndRewrittenAtEveryLookup) {
  int levelIndex = 0;
  MonsterInfo::levelIndexSource = [&] { return levelIndex; };
  Monster* first = MonsterInfo::GetMonsterByID(10000);
  first->Level(2);
  levelIndex = 9;
  Monster* again = MonsterInfo::GetMonsterByID(10000);
  EXPECT_EQ(first, again);
  EXPECT_EQ(again->default_Hp, 126);  // 9 / 2 × 9 + 90
  EXPECT_EQ(again->Level(), 2);
  // A lookup rewrites default_Hp but leaves Hp and the level alone, so Hp is stale until Level is
  // set again.
  EXPECT_EQ(again->Hp, 108);  // scaled from 90 before the lookup; Level recomputes it
  again->Level(2);
  EXPECT_EQ(again->Hp, 151);  // 126 × 1.2
}

TEST_F(MonsterInfoTest, UnknownIdGivesNothing) {
  EXPECT_EQ(MonsterInfo::GetMonsterByID(10004), nullptr);
  EXPECT_EQ(MonsterInfo::GetMonsterByID(-1), nullptr);
}

TEST_F(MonsterInfoTest, WithoutSourcesTheLevelIndexIsZeroAndTheAttackComesFromTheStore) {
  SetInfo::PlayerAttack(130.0f);
  SetInfo::Skill_Power_Level(3);
  EXPECT_EQ(MonsterInfo::GetMonsterByID(10000)->default_Hp, 90);
  // The stored attack of 130 becomes 160 with power level 3.
  EXPECT_EQ(MonsterInfo::GetMonsterByID(10001)->default_Hp, 160 * 120);
  EXPECT_EQ(MonsterInfo::GetMonsterByID(10002)->default_Hp, 160 * 30);
}

TEST_F(MonsterInfoTest, AbsentKeysKeepTheRecordDefaults) {
  const Monster* m = MonsterInfo::GetMonsterByID(20000);
  EXPECT_FLOAT_EQ(m->Percent_Exp, 0.2f);
  EXPECT_FLOAT_EQ(m->default_Move_Speed, 1.5f);
  EXPECT_EQ(m->level, 1);
  EXPECT_FALSE(m->Prefab_Name.has_value());
  EXPECT_EQ(m->type, EnemyType::def);
}

struct BadTable {
  const char* name;
  const char* text;
  const char* record;
  // Empty for a syntax error, where no record or field can be named.
  const char* field;
};

class BadMonsterTable : public MonsterInfoTest, public ::testing::WithParamInterface<BadTable> {};

// The fixture has already loaded the good table, so its five records must still be there after the
// failed Init.
TEST_P(BadMonsterTable, ThrowsNamingTheFileRecordAndFieldAndKeepsTheTable) {
  const BadTable c = GetParam();
  try {
    MonsterInfo::Init(c.text, "monsters.json");
    FAIL() << "no DataError for " << c.name;
  } catch (const DataError& e) {
    EXPECT_EQ(e.file(), "monsters.json");
    EXPECT_EQ(e.record(), c.record) << e.what();
    EXPECT_EQ(e.field(), c.field) << e.what();
  }
  EXPECT_EQ(MonsterInfo::MonsterDic.size(), 5u);
  EXPECT_NE(MonsterInfo::GetMonsterByID(20000), nullptr);
}

// A duplicate is reported at its second appearance, index 3 here, while a missing required ID is
// reported against the whole list.
INSTANTIATE_TEST_SUITE_P(
    Tables, BadMonsterTable,
    ::testing::Values(
        BadTable{"wrong type",
                 R"({"monsters": [{"ID": 10000}, {"ID": 10001, "default_Hp": "lots"}]})",
                 "monsters[1]", "default_Hp"},
        BadTable{"duplicate id",
                 R"({"monsters": [{"ID": 10000}, {"ID": 10001}, {"ID": 10002}, {"ID": 10001}]})",
                 "monsters[3]", "ID"},
        BadTable{"no boss", R"({"monsters": [{"ID": 10000}, {"ID": 10002}]})", "monsters", "ID"},
        BadTable{"syntax", R"({"monsters": [{"ID": 10000,]})", "", ""}),
    [](const ::testing::TestParamInfo<BadTable>& info) {
      // GoogleTest allows only letters, digits and underscores in these names, so spaces are
      // replaced.
      std::string name = info.param.name;
      for (char& ch : name)
        if (ch == ' ') ch = '_';
      return name;
    });

}  // namespace
}  // namespace swarm
