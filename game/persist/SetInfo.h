#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace swarm {

// The player's progress and settings, each a property over the stored-preference store
// (PlayerPrefs). A read goes to the store every time and a write goes to it at once; only the two
// per-level counter lists are kept in memory once loaded. Main thread only.
//
// Encodings: a bool is an int (true when > 0; a write stores 1 or 0); an integer list is text,
// the decimal integers joined by "," ("3,0,1"). A stored value of the wrong kind reads as the
// property's default (the store logs it once) and stays stored until the property is written.
//
// The store is the player's and may hold anything. Where the game computes with a stored value
// (currencies, counters, upgrade levels, hero stats) a read takes it
// within the bounds below: a value outside reads as the nearest bound (a NaN as the property's
// default), with one warning per key, and the stored value stays as it was until the game
// writes the property. Writes store what they are given.
class SetInfo {
 public:
  // The most the hero-upgrade rows sell, so the most any upgrade level or the hero rank reads.
  static constexpr int kMaxUpgradeLevel = 1000000;
  // Currencies, counters and each per-level count: far beyond any play, and far enough below
  // the int range that adding a reward or counting one more never overflows.
  static constexpr int kMaxCount = 1000000000;
  // What start-up derives from the top attack level.
  static constexpr float kMaxAttack = 100.0f + 10.0f * kMaxUpgradeLevel;
  static constexpr int kMaxSwords = 100;
  static constexpr float kMinSpeed = 0.1f;
  static constexpr float kMaxSwordsSpeed = 1000.0f;
  // The hero never attacks faster than twice the normal speed.
  static constexpr float kMaxAnimSpeed = 2.0f;
  static constexpr int kCounterLevels = 25;

  // Raised after every write of Coin_Count: (count read back from the store, value written).
  static Event<int, int> OnCoinChanged;
  // Raised after every write of Gem_Count, with the same two arguments.
  static Event<int, int> OnGemChanged;
  // Raised after every write of a hero-upgrade level or of HeroLevel.
  static Event<> OnPlayerLevelChanged;

  // Memory copies of the plays-per-level and deaths-per-level lists; empty until first used.
  static std::vector<int> rePlayCounts;
  static std::vector<int> failCounts;
  // Boss weapon template names, used by GetEnemyWeapon.
  static std::vector<std::string> weapons;
  // Column of the current language (chosen at start-up, not stored).
  static int language;
  // Share flag behind Share (not stored).
  static bool shareVideo;

  // Currencies. A write raises OnCoinChanged / OnGemChanged, even for the value already held.
  // No write checks its value: a negative count is stored as it is (and reads as 0).
  static int Coin_Count();
  static void Coin_Count(int value);
  static int Gem_Count();  // 50 for a new player
  static void Gem_Count(int value);

  // Index from 0 of the furthest unlocked level. A write is clamped to the last level of the
  // level table (no lower bound) and draws a fresh level model for the level written.
  static int Game_Level();
  static void Game_Level(int value);
  // One draw in 0..5 per monster group of level Game_Level, then one draw in 0..2. A stored
  // model shorter than 3 characters, or one that is not a list of integers, is drawn afresh and
  // stored.
  static std::vector<int> LevelModel();
  static bool Unlock1();
  static void Unlock1(bool value);
  static bool Unlock2();
  static void Unlock2(bool value);

  // Hero-upgrade levels; each write raises OnPlayerLevelChanged.
  static int Skill_Power_Level();
  static void Skill_Power_Level(int value);
  static int Skill_Speed_Level();
  static void Skill_Speed_Level(int value);
  static int Skill_Life_Level();
  static void Skill_Life_Level(int value);
  static int Skill_PickRange_Level();
  static void Skill_PickRange_Level(int value);
  static int Skill_Offline_Level();
  static void Skill_Offline_Level(int value);
  static int Skill_Count_Level();
  static void Skill_Count_Level(int value);
  // Skill_Power_Level + Skill_Speed_Level + Skill_Life_Level.
  static int PlayerLevel();
  // Hero rank; a write raises OnPlayerLevelChanged.
  static int HeroLevel();
  static void HeroLevel(int value);
  static int HeroLevel_Plan();
  static void HeroLevel_Plan(int value);
  static float PlayerAttack();  // 100
  static void PlayerAttack(float value);
  static int SwordsCount();  // 2
  static void SwordsCount(int value);
  static float SwordsSpeed();  // 10
  static void SwordsSpeed(float value);
  static float AnimSpeed();  // 1
  static void AnimSpeed(float value);
  static float SkillLife();
  static void SkillLife(float value);
  static int Skill_Power_Plan();
  static void Skill_Power_Plan(int value);
  static int Skill_Speed_Plan();
  static void Skill_Speed_Plan(int value);
  static int Skill_Count_Plan();
  static void Skill_Count_Plan(int value);
  static int Skill_Life_Plan();
  static void Skill_Life_Plan(int value);

  // Counters reported to analytics.
  static int PlayCount();
  static void PlayCount(int value);
  static int MinusCoins();
  static void MinusCoins(int value);
  static int MagnetCount();
  static void MagnetCount(int value);
  static int DoubleCoinCount();
  static void DoubleCoinCount(int value);
  static int RandoBoxCount();
  static void RandoBoxCount(int value);

  // Ads.
  static int RewardedAdTotalSize();
  static void RewardedAdTotalSize(int value);
  static int IntersAdTotalSize();
  static void IntersAdTotalSize(int value);
  // RewardedAdTotalSize + IntersAdTotalSize.
  static int AdTotalSize();
  static int AdCount();
  static void AdCount(int value);
  static int FreeGemCount();
  static void FreeGemCount(int value);
  // These three always read false without asking the store; a write stores the key.
  static bool Shop_RemoveAD();
  static void Shop_RemoveAD(bool value);
  static bool Shop_VIP();
  static void Shop_VIP(bool value);
  static bool Buyer();
  static void Buyer(bool value);

  // Settings and flags.
  // The sound manager reads the two switches within 0 to 1 itself.
  static float GameVolume();  // music: 1 on, 0 off
  static void GameVolume(float value);
  static float GameSound();  // sound effects: 1 on, 0 off
  static void GameSound(float value);
  static int Language_ID();  // the static language
  static void Language_ID(int value);
  static bool Share();  // the static shareVideo
  static void Share(bool value);
  static int ShowNewSkill();
  static void ShowNewSkill(int value);
  static int ABTest_Type();
  static void ABTest_Type(int value);
  static int ReviewCount();
  static void ReviewCount(int value);
  static bool IsFollowDouyin();
  static void IsFollowDouyin(bool value);

  // Per-level counters. Entry i of each list belongs to level index i; a new player's lists hold
  // kCounterLevels zeros, so the level table holds at most that many levels. The first call on a
  // list loads it from the store (stored text that is not a list of integers counts as the default,
  // with a warning, and is kept until the next Set call rewrites the key; entries outside [0,
  // kMaxCount] count as the nearest bound, with a warning); later calls use the memory copy. An
  // index outside the loaded list is ignored with a warning: Get gives 0 and Set changes nothing.
  //
  // Repeat plays of level `index`: its play count minus 1, at least 0.
  static int GetRePlayCount(int index);
  // Adds one play of level `index` and stores the list.
  static void SetRePlayCount(int index);
  // Deaths in level `index`.
  static int GetFailCount(int index);
  // Adds one death in level `index` and stores the list.
  static void SetFailCount(int index);

  // Template name of the boss weapon of level index `lv`: "Near_5" below 3, else weapons[lv % 12].
  static const std::string& GetEnemyWeapon(int lv);

  // The level table as the level model needs it: the number of levels and the number of monster
  // groups of a level. The level table registers these when it loads; until then the table has
  // no levels, Game_Level writes are not clamped (with a warning) and every model holds one draw.
  // A level outside the table counts as having no groups.
  static void UseLevelTable(std::function<int()> levelCount, std::function<int(int)> groupCount);
  static int LevelCount();
  static int GroupCount(int level);

  // Puts the static state back as a new process starts: no subscribers, counter lists not
  // loaded, language 0, share off, the boss-weapon table. The store and the registered level
  // table are left alone. For tests and the headless harness, which run many games per process.
  static void ResetStatics();

  SetInfo() = delete;
};

}  // namespace swarm
