/*
 * Checks SetInfo, the typed front for saved settings and progress, against the raw PlayerPrefs
 * entries beneath it. Tables pair each simple property with its key, fresh value and bounds, so
 * the same checks run over them all. Reads bring a value into its bounds without changing the
 * store, while writes store what they are given, apart from the game level, which has an upper
 * limit. Counter lists are loaded once into static memory, so a test must place their text before
 * the first use or call ResetStatics. Writing the game level also draws and stores a random level
 * model.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/data/NumberText.h"
#include "engine/math/Random.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/PrefValue.h"
#include "game/persist/SetInfo.h"
#include "tests/game/persist/PersistFixture.h"

namespace swarm {
namespace {

using SetInfoTest = test::PersistFixture;

// One row holds an accessor pair and what is expected of it. Bounds left out cover the whole int
// range, so such a property reads back whatever int is stored.
struct IntProperty {
  const char* name;
  const char* key;
  int freshValue;
  int (*get)();
  void (*set)(int);
  // What a read accepts from the store.
  int lo = INT_MIN;
  int hi = INT_MAX;
};
struct FloatProperty {
  const char* name;
  const char* key;
  float freshValue;
  float (*get)();
  void (*set)(float);
  // Infinite bounds mean that the property has no limit to check.
  float lo = -INFINITY;
  float hi = INFINITY;
};
struct BoolProperty {
  const char* name;
  const char* key;
  bool (*get)();
  void (*set)(bool);
};

// clang-format off
#define SWARM_PROP(P, KEY, FRESH) {#P, KEY, FRESH, [] { return SetInfo::P(); }, [](auto v) { SetInfo::P(v); }}
// #P turns the property name into the text used in failure messages. The getter and setter share
// one name, so lambdas choose between them by argument; they capture nothing and therefore convert
// to the plain function pointers of the row.
#define SWARM_RANGED(P, KEY, FRESH, LO, HI) {#P, KEY, FRESH, [] { return SetInfo::P(); }, [](auto v) { SetInfo::P(v); }, LO, HI}
#define SWARM_BOOL(P, KEY) {#P, KEY, [] { return SetInfo::P(); }, [](bool v) { SetInfo::P(v); }}
// clang-format on

const IntProperty kInts[] = {
    SWARM_RANGED(Coin_Count, "Torvane_Coin_Count", 0, 0, SetInfo::kMaxCount),
    SWARM_RANGED(Gem_Count, "Torvane_Gem_Count", 50, 0, SetInfo::kMaxCount),
    SWARM_RANGED(Skill_Power_Level, "Torvane_Skill_Power_Level", 0, 0, SetInfo::kMaxUpgradeLevel),
    SWARM_RANGED(Skill_Speed_Level, "Torvane_Skill_Speed_Level", 0, 0, SetInfo::kMaxUpgradeLevel),
    SWARM_RANGED(Skill_Life_Level, "Torvane_Skill_Life_Level", 0, 0, SetInfo::kMaxUpgradeLevel),
    SWARM_RANGED(Skill_PickRange_Level, "Torvane_Skill_PickRange_Level", 0, 0,
                 SetInfo::kMaxUpgradeLevel),
    SWARM_RANGED(Skill_Offline_Level, "Torvane_Skill_Offline_Level", 0, 0,
                 SetInfo::kMaxUpgradeLevel),
    SWARM_RANGED(Skill_Count_Level, "Torvane_Skill_Count_Level", 0, 0, SetInfo::kMaxUpgradeLevel),
    SWARM_RANGED(HeroLevel, "Torvane_Hero_Level", 0, 0, SetInfo::kMaxUpgradeLevel),
    SWARM_RANGED(HeroLevel_Plan, "Torvane_Hero_Level_Plan", 0, 0, SetInfo::kMaxCount),
    SWARM_RANGED(SwordsCount, "Torvane_Swords_Count", 2, 0, SetInfo::kMaxSwords),
    SWARM_PROP(Skill_Power_Plan, "Torvane_Skill_Power_Plan", 0),
    SWARM_PROP(Skill_Speed_Plan, "Torvane_Skill_Speed_Plan", 0),
    SWARM_PROP(Skill_Count_Plan, "Torvane_Skill_Count_Plan", 0),
    SWARM_PROP(Skill_Life_Plan, "Torvane_Skill_Life_Plan", 0),
    SWARM_RANGED(PlayCount, "Torvane_PlayCount", 0, 0, SetInfo::kMaxCount),
    SWARM_RANGED(MinusCoins, "Torvane_MinusCoins", 0, 0, SetInfo::kMaxCount),
    SWARM_RANGED(MagnetCount, "Torvane_MagnetCount", 0, 0, SetInfo::kMaxCount),
    SWARM_RANGED(DoubleCoinCount, "Torvane_DoubleCoinCount", 0, 0, SetInfo::kMaxCount),
    SWARM_RANGED(RandoBoxCount, "Torvane_RandoBoxCount", 0, 0, SetInfo::kMaxCount),
    SWARM_RANGED(RewardedAdTotalSize, "Torvane_RewardedAdTotalSize", 0, 0, SetInfo::kMaxCount),
    SWARM_RANGED(IntersAdTotalSize, "Torvane_IntersAdTotalSize", 0, 0, SetInfo::kMaxCount),
    SWARM_RANGED(AdCount, "Torvane_Play_Ads_Count", 0, 0, SetInfo::kMaxCount),
    SWARM_RANGED(FreeGemCount, "Torvane_Free_Gem_Count", 0, 0, SetInfo::kMaxCount),
    SWARM_PROP(ShowNewSkill, "Torvane_NewSkill_Attack", 0),
    SWARM_PROP(ABTest_Type, "Torvane_ABTest_Type", 0),
    SWARM_PROP(ReviewCount, "Torvane_ReviewCount", 0),
};

// Saved values are found by key alone, so a key has to stay as it is even where it differs from
// the property's name; renaming one would make the saved value read as fresh.
const FloatProperty kFloats[] = {
    SWARM_RANGED(PlayerAttack, "Torvane_Player_Attack", 100.0f, 0.0f, SetInfo::kMaxAttack),
    SWARM_RANGED(SwordsSpeed, "Torvane_Swords_Speed", 10.0f, SetInfo::kMinSpeed,
                 SetInfo::kMaxSwordsSpeed),
    SWARM_RANGED(AnimSpeed, "Torvane_Anim_Speed", 1.0f, SetInfo::kMinSpeed, SetInfo::kMaxAnimSpeed),
    SWARM_RANGED(SkillLife, "Torvane_Skill_Life", 0.0f, 0.0f, 1e9f),
    SWARM_PROP(GameVolume, "Torvane_Is_SilentMode", 1.0f),
    SWARM_PROP(GameSound, "Ostrel_Sound", 1.0f),
};

const BoolProperty kBools[] = {
    SWARM_BOOL(Unlock1, "Torvane_Unlock_Lv1"),
    SWARM_BOOL(Unlock2, "Torvane_Unlock_Lv2"),
    SWARM_BOOL(IsFollowDouyin, "Torvane_IsFollowDouyin"),
};

// Text for a counter list of the default 25 entries, all zero but one: CounterText(4, 1) begins
// "0,0,0,0,1,0".
std::string CounterText(int index, int value) {
  std::vector<int> list(25, 0);
  list[static_cast<std::size_t>(index)] = value;
  return NumberText::JoinInts(list);
}

TEST_F(SetInfoTest, FreshStoreShowsTheNewPlayerValues) {
  for (const auto& p : kInts) EXPECT_EQ(p.get(), p.freshValue) << p.name;
  for (const auto& p : kFloats) EXPECT_EQ(p.get(), p.freshValue) << p.name;
  for (const auto& p : kBools) EXPECT_FALSE(p.get()) << p.name;
  // These are not in the tables because they are derived, kept in memory or have a setter that
  // does more than store.
  EXPECT_EQ(SetInfo::Game_Level(), 0);
  EXPECT_EQ(SetInfo::PlayerLevel(), 0);
  EXPECT_EQ(SetInfo::AdTotalSize(), 0);
  EXPECT_EQ(SetInfo::Language_ID(), 0);
  EXPECT_FALSE(SetInfo::Share());
  // Reading never writes: a fresh store stays empty.
  EXPECT_EQ(PlayerPrefs::PendingCount(), 0);
}

TEST_F(SetInfoTest, EveryPropertyUsesItsOwnKeyAndKind) {
  for (const auto& p : kInts) {
    // Written through the property and read by raw key, which proves the key. The default -1 would
    // show if the value had gone elsewhere.
    p.set(7);
    EXPECT_EQ(PlayerPrefs::GetInt(p.key, -1), 7) << p.name;
    // Now the other way round: -9 comes back as 0 from a property with lower bound 0, and as -9
    // from one without bounds.
    PlayerPrefs::SetInt(p.key, -9);
    EXPECT_EQ(p.get(), std::max(-9, p.lo)) << p.name;
  }
  for (const auto& p : kFloats) {
    // 0.25 and 3.5 are exact in binary, so plain equality is enough.
    p.set(0.25f);
    EXPECT_EQ(PlayerPrefs::GetFloat(p.key, -1.0f), 0.25f) << p.name;
    PlayerPrefs::SetFloat(p.key, 3.5f);
    EXPECT_EQ(p.get(), std::min(3.5f, p.hi)) << p.name;
  }
  // Every key is distinct, so no two properties share a value.
  std::set<std::string> keys;
  for (const auto& p : kInts) keys.insert(p.key);
  for (const auto& p : kFloats) keys.insert(p.key);
  for (const auto& p : kBools) keys.insert(p.key);
  EXPECT_EQ(keys.size(), std::size(kInts) + std::size(kFloats) + std::size(kBools));
  // Stored by raw key because the setter would also draw a level model.
  PlayerPrefs::SetInt("Torvane_Game_Level", 4);
  EXPECT_EQ(SetInfo::Game_Level(), 4);
}

// Whatever a tampered or damaged store holds, the game computes with values in bounds: each is
// read as the nearest bound with one warning, and the store keeps it until the game writes.
TEST_F(SetInfoTest, AbsurdStoredValuesReadWithinBoundsAndStayStored) {
  // Put goes to the store behind PlayerPrefs, as if the values came from an earlier session, so
  // Reload has to follow before they can be read.
  store->Put("Torvane_Skill_Power_Level", PrefValue::Int(999999999));
  store->Put("Torvane_Skill_Life_Level", PrefValue::Int(INT_MAX));
  store->Put("Torvane_PlayCount", PrefValue::Int(INT_MAX));
  store->Put("Torvane_Coin_Count", PrefValue::Int(-5));
  store->Put("Torvane_Swords_Count", PrefValue::Int(INT_MAX));
  store->Put("Torvane_Swords_Speed", PrefValue::Float(0.0f));
  store->Put("Torvane_Anim_Speed", PrefValue::Float(-3.0f));
  store->Put("Torvane_Player_Attack", PrefValue::Float(NAN));
  store->Put("Torvane_rePlayCounts", PrefValue::String("2147483647,-4,0"));
  PlayerPrefs::Reload();
  // The second pass shows that reading again gives the same values and no further warnings: eight
  // properties are out of bounds, and eight warnings are counted after both passes.
  for (int pass = 0; pass < 2; ++pass) {
    EXPECT_EQ(SetInfo::Skill_Power_Level(), SetInfo::kMaxUpgradeLevel);
    EXPECT_EQ(SetInfo::Skill_Life_Level(), SetInfo::kMaxUpgradeLevel);
    // The speed level is absent and counts 0, so the sum is that of two levels at their limit.
    EXPECT_EQ(SetInfo::PlayerLevel(), 2 * SetInfo::kMaxUpgradeLevel);
    EXPECT_EQ(SetInfo::PlayCount(), SetInfo::kMaxCount);
    EXPECT_EQ(SetInfo::Coin_Count(), 0);
    EXPECT_EQ(SetInfo::SwordsCount(), SetInfo::kMaxSwords);
    EXPECT_EQ(SetInfo::SwordsSpeed(), SetInfo::kMinSpeed);
    EXPECT_EQ(SetInfo::AnimSpeed(), SetInfo::kMinSpeed);
    // NaN has no nearest bound, so it reads as the fresh value 100.
    EXPECT_EQ(SetInfo::PlayerAttack(), 100.0f);
  }
  EXPECT_EQ(Warnings(), 8);
  EXPECT_EQ(LinesWith({"\"Torvane_Coin_Count\" holds -5, outside [0, 1000000000]; playing with 0"}),
            1);
  // Nothing waits to be written, so the reads have not repaired the store on their own.
  EXPECT_EQ(PlayerPrefs::PendingCount(), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("Torvane_Swords_Count"), INT_MAX);
  EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("Torvane_Player_Attack")));

  // Counting on from a saturated count stays in the int range.
  EXPECT_EQ(SetInfo::GetRePlayCount(0), SetInfo::kMaxCount - 1);
  // The stored -4 is raised to 0, and the first play does not count as a repeat, which gives 0 and
  // not a negative number.
  EXPECT_EQ(SetInfo::GetRePlayCount(1), 0);
  EXPECT_EQ(PlayerPrefs::GetString("Torvane_rePlayCounts"), "2147483647,-4,0");
  // The entry was limited to 1000000000 on loading, so one more play gives 1000000001 where adding
  // to the stored 2147483647 would overflow. The whole list is written back, and so the -4 becomes
  // 0 as well.
  SetInfo::SetRePlayCount(0);
  EXPECT_EQ(PlayerPrefs::GetString("Torvane_rePlayCounts"), "1000000001,0,0");
  // The setter stores one more than the limit, and the read brings it back down.
  SetInfo::PlayCount(SetInfo::PlayCount() + 1);
  EXPECT_EQ(SetInfo::PlayCount(), SetInfo::kMaxCount);
}

TEST_F(SetInfoTest, BoolsAreIntsThatReadTrueAboveZero) {
  for (const auto& p : kBools) {
    p.set(true);
    EXPECT_EQ(PlayerPrefs::GetInt(p.key, -1), 1) << p.name;
    EXPECT_TRUE(p.get()) << p.name;
    p.set(false);
    EXPECT_EQ(PlayerPrefs::GetInt(p.key, -1), 0) << p.name;
    // A value of 2 reads as true and -1 as false, so the test is "above zero", not "not zero".
    for (int stored : {2, 0, -1}) {
      PlayerPrefs::SetInt(p.key, stored);
      EXPECT_EQ(p.get(), stored > 0) << p.name << " holding " << stored;
    }
  }
}

TEST_F(SetInfoTest, ShopFlagsReadFalseWhateverIsStored) {
  SetInfo::Shop_RemoveAD(true);
  SetInfo::Shop_VIP(true);
  SetInfo::Buyer(true);
  // The raw entries show that the writes did arrive, so the false results below come from the
  // getters.
  EXPECT_EQ(PlayerPrefs::GetInt("Torvane_Shop_RemoveAD", -1), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("Torvane_Shop_VIP", -1), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("Torvane_Shop_Buyer", -1), 1);
  EXPECT_FALSE(SetInfo::Shop_RemoveAD());
  EXPECT_FALSE(SetInfo::Shop_VIP());
  EXPECT_FALSE(SetInfo::Buyer());
}

TEST_F(SetInfoTest, MemoryOnlyValuesNeverTouchTheStore) {
  SetInfo::Language_ID(3);
  SetInfo::Share(true);
  EXPECT_EQ(SetInfo::language, 3);
  EXPECT_TRUE(SetInfo::shareVideo);
  EXPECT_EQ(PlayerPrefs::PendingCount(), 0);
  // ResetStatics acts here as a new process: what was not stored is gone.
  SetInfo::ResetStatics();
  EXPECT_EQ(SetInfo::Language_ID(), 0);
  EXPECT_FALSE(SetInfo::Share());
}

TEST_F(SetInfoTest, StoredValueOfAnotherKindReadsAsDefaultAndIsKept) {
  // One entry holds text where an int is expected, the other an int where a float is expected.
  // Neither is converted, so 120 is not read as 120.0 and the fresh value 100 is used.
  PlayerPrefs::SetString("Torvane_Gem_Count", "lots");
  PlayerPrefs::SetInt("Torvane_Player_Attack", 120);
  EXPECT_EQ(SetInfo::Gem_Count(), 50);
  EXPECT_EQ(SetInfo::PlayerAttack(), 100.0f);
  EXPECT_EQ(LinesWith({"Torvane_Gem_Count"}), 1);
  EXPECT_EQ(LinesWith({"Torvane_Player_Attack"}), 1);
  EXPECT_EQ(PlayerPrefs::GetString("Torvane_Gem_Count"), "lots");
  EXPECT_EQ(PlayerPrefs::GetInt("Torvane_Player_Attack"), 120);
  // A write replaces the entry with one of the right kind, and from then on it reads normally.
  SetInfo::Gem_Count(60);
  EXPECT_EQ(SetInfo::Gem_Count(), 60);
}

TEST_F(SetInfoTest, CurrencyWritesNotifyWithStoredAndWrittenValue) {
  std::vector<std::pair<int, int>> coins, gems;
  SetInfo::OnCoinChanged += [&](int stored, int written) { coins.emplace_back(stored, written); };
  SetInfo::OnGemChanged += [&](int stored, int written) { gems.emplace_back(stored, written); };
  SetInfo::Coin_Count(120);
  SetInfo::Coin_Count(120);  // the same value still notifies
  SetInfo::Coin_Count(-30);  // stored unchecked, read back within bounds
  // A fresh store has 50 gems, so this writes 20.
  SetInfo::Gem_Count(SetInfo::Gem_Count() - 30);
  // The first number is what a read gives after the write, the second what the caller passed; they
  // differ for -30, which reads as 0.
  EXPECT_EQ(coins, (std::vector<std::pair<int, int>>{{120, 120}, {120, 120}, {0, -30}}));
  EXPECT_EQ(gems, (std::vector<std::pair<int, int>>{{20, 20}}));
  EXPECT_EQ(PlayerPrefs::GetInt("Torvane_Coin_Count"), -30);
  EXPECT_EQ(SetInfo::Coin_Count(), 0);
}

TEST_F(SetInfoTest, UpgradeLevelWritesNotifyAndPlanWritesDoNot) {
  int raised = 0;
  SetInfo::OnPlayerLevelChanged += [&] { ++raised; };
  SetInfo::Skill_Power_Level(1);
  SetInfo::Skill_Speed_Level(2);
  SetInfo::Skill_Life_Level(3);
  // 1 + 2 + 3 from the power, speed and life levels, the three that make up the player level.
  EXPECT_EQ(SetInfo::PlayerLevel(), 6);
  SetInfo::Skill_PickRange_Level(4);
  SetInfo::Skill_Offline_Level(5);
  SetInfo::Skill_Count_Level(6);
  SetInfo::HeroLevel(1);
  // Seven level writes so far, three above the sum and four below it, with one call each.
  EXPECT_EQ(raised, 7);
  EXPECT_EQ(SetInfo::PlayerLevel(), 6) << "pick-up range, offline and count levels do not count";
  SetInfo::HeroLevel_Plan(10);
  SetInfo::Skill_Power_Plan(1);
  SetInfo::Skill_Speed_Plan(1);
  SetInfo::Skill_Count_Plan(1);
  SetInfo::Skill_Life_Plan(1);
  SetInfo::Coin_Count(5);
  // The five plan writes and the coin write have added no call.
  EXPECT_EQ(raised, 7);
}

TEST_F(SetInfoTest, AdTotalIsTheSumOfBothCounters) {
  SetInfo::RewardedAdTotalSize(4);
  SetInfo::IntersAdTotalSize(9);
  EXPECT_EQ(SetInfo::AdTotalSize(), 13);
}

TEST_F(SetInfoTest, RepeatPlaysCountFromTheSecondPlay) {
  // The store counts plays and the getter gives plays after the first, not below zero: 0 and 1
  // play give 0, and 2 plays give 1.
  EXPECT_EQ(SetInfo::GetRePlayCount(4), 0);
  SetInfo::SetRePlayCount(4);
  EXPECT_EQ(SetInfo::GetRePlayCount(4), 0);
  EXPECT_EQ(PlayerPrefs::GetString("Torvane_rePlayCounts"), CounterText(4, 1));
  SetInfo::SetRePlayCount(4);
  EXPECT_EQ(SetInfo::GetRePlayCount(4), 1);
  EXPECT_EQ(PlayerPrefs::GetString("Torvane_rePlayCounts"), CounterText(4, 2));

  // Failures have no free first time: two recorded failures are reported as 2.
  SetInfo::SetFailCount(0);
  SetInfo::SetFailCount(0);
  EXPECT_EQ(SetInfo::GetFailCount(0), 2);
  EXPECT_EQ(SetInfo::GetFailCount(1), 0);
  EXPECT_EQ(PlayerPrefs::GetString("Torvane_failCounts"), CounterText(0, 2));
  EXPECT_EQ(Warnings(), 0);
}

TEST_F(SetInfoTest, CounterListsLoadOncePerProcess) {
  // Placed before the first counter call, because that call loads the list. Five plays read as 4
  // repeats.
  store->Put("Torvane_rePlayCounts", PrefValue::String("0,0,5"));
  EXPECT_EQ(SetInfo::GetRePlayCount(2), 4);
  // Later calls use the memory copy, not the store.
  PlayerPrefs::SetString("Torvane_rePlayCounts", "9,9,9");
  EXPECT_EQ(SetInfo::GetRePlayCount(2), 4);
  // The write starts from the list in memory, so "0,0,5" becomes "1,0,5" and the "9,9,9" put in
  // the store meanwhile is overwritten.
  SetInfo::SetRePlayCount(0);
  EXPECT_EQ(PlayerPrefs::GetString("Torvane_rePlayCounts"), "1,0,5") << "the stored length is kept";
  EXPECT_EQ(SetInfo::rePlayCounts, (std::vector<int>{1, 0, 5}));
}

TEST_F(SetInfoTest, UnreadableCounterTextCountsFromZerosAndIsKeptUntilRewritten) {
  for (const char* bad : {"1,x,3", "1,,2", "", "7,"}) {
    SCOPED_TRACE(bad);
    // Drops the list in memory so that each bad text is really loaded, and the log is emptied so
    // that the count of 1 holds for this text alone.
    SetInfo::ResetStatics();
    logs.clear();
    PlayerPrefs::SetString("Torvane_failCounts", bad);
    EXPECT_EQ(SetInfo::GetFailCount(0), 0);
    // 24 is the last index of the default list, so this read shows that the full list took the
    // place of the bad text.
    EXPECT_EQ(SetInfo::GetFailCount(24), 0);
    EXPECT_EQ(LinesWith({"Torvane_failCounts", "not a list of integers"}), 1);
    EXPECT_EQ(PlayerPrefs::GetString("Torvane_failCounts"), bad);
    // Counting is what finally replaces the unreadable text, starting from zeros.
    SetInfo::SetFailCount(3);
    EXPECT_EQ(PlayerPrefs::GetString("Torvane_failCounts"), CounterText(3, 1));
  }
  // Text of another kind is the store's business: the default list, logged once by the store.
  SetInfo::ResetStatics();
  logs.clear();
  // An int in place of text does not reach the list parser, so the zeros come from the default.
  PlayerPrefs::SetInt("Torvane_rePlayCounts", 3);
  EXPECT_EQ(SetInfo::GetRePlayCount(0), 0);
  EXPECT_EQ(SetInfo::rePlayCounts.size(), 25u);
  EXPECT_EQ(LinesWith({"Torvane_rePlayCounts"}), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("Torvane_rePlayCounts"), 3);
}

TEST_F(SetInfoTest, LevelIndexOutsideTheCounterListIsIgnored) {
  // Just two entries, so index 2 is the first one past the end even though a default list would
  // have it.
  store->Put("Torvane_rePlayCounts", PrefValue::String("3,4"));
  SetInfo::SetRePlayCount(2);
  SetInfo::SetRePlayCount(-1);
  EXPECT_EQ(SetInfo::GetRePlayCount(2), 0);
  EXPECT_EQ(SetInfo::GetFailCount(25), 0);
  EXPECT_EQ(SetInfo::GetFailCount(-3), 0);
  SetInfo::SetFailCount(25);
  EXPECT_EQ(SetInfo::rePlayCounts, (std::vector<int>{3, 4}));
  EXPECT_EQ(SetInfo::failCounts, std::vector<int>(25, 0));
  // The ignored write must not create the entry either.
  EXPECT_FALSE(PlayerPrefs::HasKey("Torvane_failCounts"));
  EXPECT_EQ(PlayerPrefs::GetString("Torvane_rePlayCounts"), "3,4");
  // Six calls above used a bad index, three on each list, and reads are logged just like writes.
  EXPECT_EQ(LinesWith({"outside"}), 6);
}

// Checks a stored level model: `groups` draws in 0..5, then one in 0..2.
void ExpectModel(const std::vector<int>& model, int groups) {
  // The fatal check keeps the loop and back() within the list; it leaves this helper but not the
  // calling test.
  ASSERT_EQ(model.size(), static_cast<std::size_t>(groups) + 1);
  for (int i = 0; i < groups; ++i) {
    EXPECT_GE(model[static_cast<std::size_t>(i)], 0);
    EXPECT_LE(model[static_cast<std::size_t>(i)], 5);
  }
  EXPECT_GE(model.back(), 0);
  EXPECT_LE(model.back(), 2);
}

std::vector<int> StoredModel() {
  std::vector<int> model;
  // "none" is not a list of integers, so an absent model fails here instead of passing for an
  // empty one.
  EXPECT_TRUE(
      NumberText::ParseIntList(PlayerPrefs::GetString("Torvane_LevelModel", "none"), model));
  return model;
}

TEST_F(SetInfoTest, GameLevelWriteIsClampedToTheLastLevelAndDrawsItsModel) {
  std::vector<int> groups;
  // Group counts run 3, 4, 5, 6 and repeat. Levels 19 and 7 both leave 3 when divided by 4, so
  // each has 6 groups and a model of 7 values.
  for (int i = 0; i < 20; ++i) groups.push_back(3 + i % 4);
  UseLevels(groups);
  SetInfo::Game_Level(1000);
  // Twenty levels are numbered 0 to 19, so 1000 is stored as 19.
  EXPECT_EQ(SetInfo::Game_Level(), 19);
  ExpectModel(StoredModel(), groups[19]);

  SetInfo::Game_Level(7);
  EXPECT_EQ(SetInfo::Game_Level(), 7);
  ExpectModel(StoredModel(), groups[7]);

  // No lower bound: a negative level is stored, and has no groups of its own.
  SetInfo::Game_Level(-2);
  EXPECT_EQ(SetInfo::Game_Level(), -2);
  ExpectModel(StoredModel(), 0);
}

TEST_F(SetInfoTest, LevelModelDrawsGroupValuesFirstThenTheLastValue) {
  UseLevels({4, 5});
  // Seeding twice with the same number lets the test repeat the setter's draws by hand. One more
  // draw in the setter, or another order, would give a different list. Range leaves out its upper
  // end, so 0 to 6 gives 0..5 and 0 to 3 gives 0..2.
  Random::InitState(77);
  SetInfo::Game_Level(1);
  Random::InitState(77);
  std::vector<int> expected;
  for (int i = 0; i < 5; ++i) expected.push_back(Random::Range(0, 6));
  expected.push_back(Random::Range(0, 3));
  EXPECT_EQ(StoredModel(), expected);
  // Reading returns the stored model and does not draw again.
  EXPECT_EQ(SetInfo::LevelModel(), expected);

  // Over many draws every allowed value comes up, and nothing else.
  std::set<int> groupValues, lastValues;
  // 300 rounds make 1500 group draws and 300 last ones, enough for each value to turn up, and the
  // fixed seed above makes the outcome repeatable.
  for (int n = 0; n < 300; ++n) {
    SetInfo::Game_Level(1);
    const std::vector<int> model = StoredModel();
    ExpectModel(model, 5);
    groupValues.insert(model.begin(), model.end() - 1);
    lastValues.insert(model.back());
  }
  EXPECT_EQ(groupValues, (std::set<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(lastValues, (std::set<int>{0, 1, 2}));
}

TEST_F(SetInfoTest, ReadingTheLevelModelDrawsOneWhenTheStoredTextIsMissingOrBroken) {
  UseLevels({2, 6, 3});
  // The raw key is used so that no model is drawn yet and the read below has to do it. Level 1 has
  // 6 groups, so 7 values are due.
  PlayerPrefs::SetInt("Torvane_Game_Level", 1);
  EXPECT_EQ(SetInfo::LevelModel().size(), 7u) << "absent";
  ExpectModel(StoredModel(), 6);

  PlayerPrefs::SetString("Torvane_LevelModel", "1,");
  const std::vector<int> drawn = SetInfo::LevelModel();
  ExpectModel(drawn, 6);
  // Without storing it, the next read would draw another model and the level would change between
  // reads.
  EXPECT_EQ(StoredModel(), drawn) << "the new model is stored";
  EXPECT_EQ(Warnings(), 0) << "a short model is simply missing";

  // Long enough to be a model but with a part that is not a number, so a new one is drawn and the
  // bad text is named in one warning.
  PlayerPrefs::SetString("Torvane_LevelModel", "4,x,1");
  ExpectModel(SetInfo::LevelModel(), 6);
  EXPECT_EQ(LinesWith({"Torvane_LevelModel", "4,x,1"}), 1);

  // A readable model is returned as it is, even one shorter than the level needs (start-up
  // decides about that).
  PlayerPrefs::SetString("Torvane_LevelModel", "5,0,2");
  // Level 1 would need 7 values, yet these 3 come back unchanged.
  EXPECT_EQ(SetInfo::LevelModel(), (std::vector<int>{5, 0, 2}));
  EXPECT_EQ(PlayerPrefs::GetString("Torvane_LevelModel"), "5,0,2");
}

TEST_F(SetInfoTest, LevelBeyondAShorterTableHasAModelOfOneDraw) {
  UseLevels({3, 3});
  // The setter would have limited the level to 1, so the raw key is the way to get a level past
  // the table. It has no groups, which leaves the one final draw.
  PlayerPrefs::SetInt("Torvane_Game_Level", 9);
  ExpectModel(SetInfo::LevelModel(), 0);
  EXPECT_EQ(LinesWith({"level 9", "outside the level table"}), 1);
}

TEST_F(SetInfoTest, GameLevelWrittenBeforeTheTableLoadsIsNotClamped) {
  // UseLevels has not been called, so there is no last level to limit to; the level is kept as
  // given and a warning is logged.
  SetInfo::Game_Level(5);
  EXPECT_EQ(SetInfo::Game_Level(), 5);
  ExpectModel(StoredModel(), 0);
  EXPECT_EQ(LinesWith({"Game_Level 5", "level table"}), 1);
}

TEST_F(SetInfoTest, BossWeaponByLevel) {
  // Levels up to 2, negative ones included, share one weapon. From level 3 on the 12 weapons take
  // turns: level 27 comes 24 levels later, two full rounds, and gets the same one as level 3.
  const std::pair<int, const char*> cases[] = {
      {-1, "Near_5"}, {0, "Near_5"},    {2, "Near_5"},    {3, "Boss_2"},  {4, "Boss_3"},
      {11, "Boss_4"}, {12, "Remote_2"}, {13, "Remote_4"}, {14, "Boss_1"}, {27, "Boss_2"},
  };
  for (const auto& [lv, weapon] : cases) EXPECT_EQ(SetInfo::GetEnemyWeapon(lv), weapon) << lv;
  EXPECT_EQ(SetInfo::weapons.size(), 12u);
}

}  // namespace
}  // namespace swarm
