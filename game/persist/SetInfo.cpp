/*
 * Holds the player's saved state behind pairs of getters and setters. Most pairs go straight to
 * PlayerPrefs under a fixed key, while the language and the share flag live in memory only and the
 * two counter lists are loaded once and written back at each count. Getters with a range bound
 * what they return but leave the store alone. The coin, gem and upgrade setters store first and
 * raise their event afterwards. Writing Game_Level also draws a new level model, whose length
 * comes from the table given to UseLevelTable.
 */
#include "game/persist/SetInfo.h"

#include <cmath>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/data/NumberText.h"
#include "engine/math/Random.h"
#include "engine/store/PlayerPrefs.h"

namespace swarm {

namespace {

// These names are part of the save format: after a change the getter no longer finds the old value
// and returns its default.
const char* const kCoinCount = "Torvane_Coin_Count";
const char* const kGemCount = "Torvane_Gem_Count";
const char* const kGameLevel = "Torvane_Game_Level";
const char* const kLevelModel = "Torvane_LevelModel";
const char* const kRePlayCounts = "Torvane_rePlayCounts";
const char* const kFailCounts = "Torvane_failCounts";

// Order and repeats both count, because GetEnemyWeapon picks by position: a name listed twice
// comes up for twice as many places in the cycle. ResetStatics calls this again to restore the
// list.
std::vector<std::string> BossWeapons() {
  return {"Remote_2", "Remote_4", "Boss_1", "Boss_2",   "Boss_3", "Boss_4",
          "Boss_1",   "Remote_2", "Boss_3", "Remote_4", "Boss_2", "Boss_4"};
}

}  // namespace

Event<int, int> SetInfo::OnCoinChanged;
Event<int, int> SetInfo::OnGemChanged;
Event<> SetInfo::OnPlayerLevelChanged;
std::vector<int> SetInfo::rePlayCounts;
std::vector<int> SetInfo::failCounts;
std::vector<std::string> SetInfo::weapons = BossWeapons();
int SetInfo::language = 0;
bool SetInfo::shareVideo = false;

namespace {

// The level table as seen from here: two callbacks, one for the number of levels and one for the
// monster groups of a level index. Both are empty until UseLevelTable runs, and calling an empty
// std::function throws, so LevelCount and GroupCount test them first.
struct LevelTable {
  std::function<int()> levelCount;
  std::function<int(int)> groupCount;
};

// Created at the first call, so it is ready for a caller that runs while other statics are still
// being set up.
LevelTable& Table() {
  static LevelTable table;
  return table;
}

// The read without a range: the stored number is handed on as it is, so callers of getters built
// on it must cope with odd values themselves.
int ReadInt(const char* key, int defaultValue) {
  return PlayerPrefs::GetInt(key, defaultValue);
}
float ReadFloat(const char* key, float defaultValue) {
  return PlayerPrefs::GetFloat(key, defaultValue);
}

// Keys whose stored value has been reported as out of range in this process; the keys are the
// literals above, so their addresses tell them apart and the check allocates nothing.
std::vector<const char*>& Reported() {
  static std::vector<const char*> keys;
  return keys;
}

void ReportOnce(const char* key, const std::string& stored, const std::string& range,
                const std::string& used) {
  for (const char* k : Reported())
    if (k == key) return;
  Reported().push_back(key);
  Debug::LogWarning(std::string("SetInfo: stored \"") + key + "\" holds " + stored + ", outside " +
                    range + "; playing with " + used +
                    " (the stored value stays until the game writes this key)");
}

// A value from the player's store, which may hold anything: outside [lo, hi] it reads as the
// nearest bound, with one warning per key, and the store keeps what it has.
int ReadInt(const char* key, int defaultValue, int lo, int hi) {
  const int value = PlayerPrefs::GetInt(key, defaultValue);
  if (value >= lo && value <= hi) return value;
  // The bound is used, not the default: a gem count stored as -7 reads as 0, while the default of
  // 50 is only for a key that is absent.
  const int used = value < lo ? lo : hi;
  ReportOnce(key, std::to_string(value), "[" + std::to_string(lo) + ", " + std::to_string(hi) + "]",
             std::to_string(used));
  return used;
}

// The same for floats; a NaN reads as the default.
float ReadFloat(const char* key, float defaultValue, float lo, float hi) {
  const float value = PlayerPrefs::GetFloat(key, defaultValue);
  // A NaN fails both comparisons and so reaches the line below, where it must be tested before the
  // bounds; an infinity ends at the nearer bound.
  if (value >= lo && value <= hi) return value;
  const float used = std::isnan(value) ? defaultValue : value < lo ? lo : hi;
  ReportOnce(key, NumberText::Float(value),
             "[" + NumberText::Float(lo) + ", " + NumberText::Float(hi) + "]",
             NumberText::Float(used));
  return used;
}

int StoredCount(const char* key) {
  return ReadInt(key, 0, 0, SetInfo::kMaxCount);
}
int UpgradeLevel(const char* key) {
  return ReadInt(key, 0, 0, SetInfo::kMaxUpgradeLevel);
}
// Reads any positive number as true, although WriteBool stores only 0 and 1; an absent key is
// false.
bool ReadBool(const char* key) {
  return PlayerPrefs::GetInt(key, 0) > 0;
}
void WriteBool(const char* key, bool value) {
  PlayerPrefs::SetInt(key, value ? 1 : 0);
}

// Shared by the upgrade setters. The value is stored before the event, so a listener that reads
// the level back gets the new one. No range is applied here; the getters apply it when reading.
void WriteLevel(const char* key, int value) {
  PlayerPrefs::SetInt(key, value);
  if (!SetInfo::OnPlayerLevelChanged.empty()) SetInfo::OnPlayerLevelChanged.Invoke();
}

// Builds the text that stands in for an absent key, one zero per counted level; three levels would
// give "0,0,0". Counters then parses it like a stored list.
std::string DefaultCounterText() {
  std::string text;
  for (int i = 0; i < SetInfo::kCounterLevels; ++i) text += i == 0 ? "0" : ",0";
  return text;
}

// Loads a counter list unless its memory copy already holds entries.
std::vector<int>& Counters(std::vector<int>& list, const char* key) {
  // An empty list stands for "not loaded yet". Once filled, the memory copy is the one in use, and
  // a change made to the stored text by other means goes unseen until the list is cleared.
  if (!list.empty()) return list;
  const std::string text = PlayerPrefs::GetString(key, DefaultCounterText());
  std::vector<int> parsed;
  // An empty result is treated like unreadable text, since keeping an empty list would make each
  // later call load it again.
  if (NumberText::ParseIntList(text, parsed) && !parsed.empty()) {
    list = std::move(parsed);
    bool clamped = false;
    for (int& count : list) {
      if (count >= 0 && count <= SetInfo::kMaxCount) continue;
      count = count < 0 ? 0 : SetInfo::kMaxCount;
      clamped = true;
    }
    if (clamped) {
      Debug::LogWarning(std::string("SetInfo: stored \"") + key + "\" holds counts outside [0, " +
                        std::to_string(SetInfo::kMaxCount) +
                        "]; counting from the nearest bound (the stored text stays until the "
                        "next count rewrites it)");
    }
  } else {
    // The stored text stays as it is until the next count rewrites the key, so nothing is lost
    // before the game has something better to store.
    Debug::LogWarning(std::string("SetInfo: stored \"") + key + "\" holds \"" + text +
                      "\", which is not a list of integers; counting from " +
                      std::to_string(SetInfo::kCounterLevels) + " zeros");
    list.assign(SetInfo::kCounterLevels, 0);
  }
  return list;
}

// Refuses an index beyond the list rather than growing it, so a level past the loaded entries is
// not counted. The operation name only tells the warning which call was refused.
bool InList(const std::vector<int>& list, int index, const char* key, const char* operation) {
  if (index >= 0 && index < static_cast<int>(list.size())) return true;
  Debug::LogWarning(std::string("SetInfo: ") + operation + "(" + std::to_string(index) +
                    ") is outside the " + std::to_string(list.size()) + " levels counted under \"" +
                    key + "\"; ignored");
  return false;
}

// Adds one to a level's count, for both SetRePlayCount and SetFailCount. The list has to be loaded
// before the index is checked, or each index would be outside an empty list. The whole list is
// written back, which also replaces stored text that was out of range or unreadable.
void Count(std::vector<int>& memory, const char* key, int index, const char* operation) {
  std::vector<int>& list = Counters(memory, key);
  if (!InList(list, index, key, operation)) return;
  ++list[static_cast<std::size_t>(index)];
  PlayerPrefs::SetString(key, NumberText::JoinInts(list));
}

// g draws in 0..5, one per monster group, then one draw in 0..2.
std::vector<int> DrawLevelModel(int groups) {
  std::vector<int> model;
  // The sign is tested before the cast, as a negative count would become a huge size. With no
  // groups the loop draws nothing and the model is the closing number alone; three groups give
  // four numbers, such as 4,0,5,2.
  model.reserve(static_cast<std::size_t>(groups > 0 ? groups : 0) + 1);
  for (int i = 0; i < groups; ++i) model.push_back(Random::Range(0, 6));
  model.push_back(Random::Range(0, 3));
  return model;
}

// Replaces the stored model with a fresh draw for the given level. For a level outside the table
// GroupCount returns 0, so a single number is stored.
void StoreLevelModel(int level) {
  PlayerPrefs::SetString(kLevelModel,
                         NumberText::JoinInts(DrawLevelModel(SetInfo::GroupCount(level))));
}

}  // namespace

int SetInfo::Coin_Count() {
  return StoredCount(kCoinCount);
}
void SetInfo::Coin_Count(int value) {
  PlayerPrefs::SetInt(kCoinCount, value);
  // The count is read back after the write, so listeners get the bounded count first and the value
  // as given second: writing -5 raises (0, -5). The gem setter works the same way.
  if (!OnCoinChanged.empty()) OnCoinChanged.Invoke(Coin_Count(), value);
}

int SetInfo::Gem_Count() {
  return ReadInt(kGemCount, 50, 0, kMaxCount);
}
void SetInfo::Gem_Count(int value) {
  PlayerPrefs::SetInt(kGemCount, value);
  if (!OnGemChanged.empty()) OnGemChanged.Invoke(Gem_Count(), value);
}

// Returns the index as stored, without holding it against the level table; GroupCount deals with
// an index the table does not have.
int SetInfo::Game_Level() {
  return ReadInt(kGameLevel, 0);
}
void SetInfo::Game_Level(int value) {
  const int levels = LevelCount();
  if (levels > 0) {
    // Keeps the index on the last level: with 20 levels, writing 20 stores 19, so finishing the
    // last level does not lead past the table.
    if (value >= levels) value = levels - 1;
  } else {
    // Clamping to an empty table would store -1; keep the value until a table is there.
    Debug::LogWarning("SetInfo: Game_Level " + std::to_string(value) +
                      " written before the level table was loaded; stored unclamped");
  }
  PlayerPrefs::SetInt(kGameLevel, value);
  // Uses the clamped level, so the model fits the level just stored. Each write draws again, even
  // when the level stays the same.
  StoreLevelModel(value);
}

std::vector<int> SetInfo::LevelModel() {
  const std::string text = PlayerPrefs::GetString(kLevelModel, "");
  // The shortest model with a group, such as "4,1", has three characters. Shorter text is an
  // absent key or the lone number stored when no groups were known, and is drawn again; a level
  // written before the table was loaded thus gets its groups here later.
  if (text.size() >= 3) {
    std::vector<int> model;
    if (NumberText::ParseIntList(text, model)) return model;
    Debug::LogWarning("SetInfo: stored \"" + std::string(kLevelModel) + "\" holds \"" + text +
                      "\", which is not a list of integers; drawing a new level model");
  }
  const std::vector<int> model = DrawLevelModel(GroupCount(Game_Level()));
  // Stored at once, so the next read returns this model and not another random one.
  PlayerPrefs::SetString(kLevelModel, NumberText::JoinInts(model));
  return model;
}

bool SetInfo::Unlock1() {
  return ReadBool("Torvane_Unlock_Lv1");
}
void SetInfo::Unlock1(bool value) {
  WriteBool("Torvane_Unlock_Lv1", value);
}
bool SetInfo::Unlock2() {
  return ReadBool("Torvane_Unlock_Lv2");
}
void SetInfo::Unlock2(bool value) {
  WriteBool("Torvane_Unlock_Lv2", value);
}

int SetInfo::Skill_Power_Level() {
  return UpgradeLevel("Torvane_Skill_Power_Level");
}
void SetInfo::Skill_Power_Level(int value) {
  WriteLevel("Torvane_Skill_Power_Level", value);
}
int SetInfo::Skill_Speed_Level() {
  return UpgradeLevel("Torvane_Skill_Speed_Level");
}
void SetInfo::Skill_Speed_Level(int value) {
  WriteLevel("Torvane_Skill_Speed_Level", value);
}
int SetInfo::Skill_Life_Level() {
  return UpgradeLevel("Torvane_Skill_Life_Level");
}
void SetInfo::Skill_Life_Level(int value) {
  WriteLevel("Torvane_Skill_Life_Level", value);
}
int SetInfo::Skill_PickRange_Level() {
  return UpgradeLevel("Torvane_Skill_PickRange_Level");
}
void SetInfo::Skill_PickRange_Level(int value) {
  WriteLevel("Torvane_Skill_PickRange_Level", value);
}
int SetInfo::Skill_Offline_Level() {
  return UpgradeLevel("Torvane_Skill_Offline_Level");
}
void SetInfo::Skill_Offline_Level(int value) {
  WriteLevel("Torvane_Skill_Offline_Level", value);
}
int SetInfo::Skill_Count_Level() {
  return UpgradeLevel("Torvane_Skill_Count_Level");
}
void SetInfo::Skill_Count_Level(int value) {
  WriteLevel("Torvane_Skill_Count_Level", value);
}
// Derived from three upgrades and stored nowhere: levels 3, 2 and 4 give 9. Pick range, offline
// and count levels do not add to it. Each part is bounded before the sum is made.
int SetInfo::PlayerLevel() {
  return Skill_Power_Level() + Skill_Speed_Level() + Skill_Life_Level();
}
int SetInfo::HeroLevel() {
  return UpgradeLevel("Torvane_Hero_Level");
}
void SetInfo::HeroLevel(int value) {
  WriteLevel("Torvane_Hero_Level", value);
}
int SetInfo::HeroLevel_Plan() {
  return StoredCount("Torvane_Hero_Level_Plan");
}
// Raises no event, unlike the HeroLevel setter, so a display of this value has to be refreshed by
// whoever writes it.
void SetInfo::HeroLevel_Plan(int value) {
  PlayerPrefs::SetInt("Torvane_Hero_Level_Plan", value);
}
float SetInfo::PlayerAttack() {
  return ReadFloat("Torvane_Player_Attack", 100.0f, 0.0f, kMaxAttack);
}
void SetInfo::PlayerAttack(float value) {
  PlayerPrefs::SetFloat("Torvane_Player_Attack", value);
}
int SetInfo::SwordsCount() {
  return ReadInt("Torvane_Swords_Count", 2, 0, kMaxSwords);
}
void SetInfo::SwordsCount(int value) {
  PlayerPrefs::SetInt("Torvane_Swords_Count", value);
}
float SetInfo::SwordsSpeed() {
  return ReadFloat("Torvane_Swords_Speed", 10.0f, kMinSpeed, kMaxSwordsSpeed);
}
void SetInfo::SwordsSpeed(float value) {
  PlayerPrefs::SetFloat("Torvane_Swords_Speed", value);
}
float SetInfo::AnimSpeed() {
  return ReadFloat("Torvane_Anim_Speed", 1.0f, kMinSpeed, kMaxAnimSpeed);
}
void SetInfo::AnimSpeed(float value) {
  PlayerPrefs::SetFloat("Torvane_Anim_Speed", value);
}
float SetInfo::SkillLife() {
  return ReadFloat("Torvane_Skill_Life", 0.0f, 0.0f, static_cast<float>(kMaxCount));
}
void SetInfo::SkillLife(float value) {
  PlayerPrefs::SetFloat("Torvane_Skill_Life", value);
}
// This and the other three skill plan getters return the stored number without a range, whereas
// HeroLevel_Plan is bounded to the count range.
int SetInfo::Skill_Power_Plan() {
  return ReadInt("Torvane_Skill_Power_Plan", 0);
}
void SetInfo::Skill_Power_Plan(int value) {
  PlayerPrefs::SetInt("Torvane_Skill_Power_Plan", value);
}
int SetInfo::Skill_Speed_Plan() {
  return ReadInt("Torvane_Skill_Speed_Plan", 0);
}
void SetInfo::Skill_Speed_Plan(int value) {
  PlayerPrefs::SetInt("Torvane_Skill_Speed_Plan", value);
}
int SetInfo::Skill_Count_Plan() {
  return ReadInt("Torvane_Skill_Count_Plan", 0);
}
void SetInfo::Skill_Count_Plan(int value) {
  PlayerPrefs::SetInt("Torvane_Skill_Count_Plan", value);
}
int SetInfo::Skill_Life_Plan() {
  return ReadInt("Torvane_Skill_Life_Plan", 0);
}
void SetInfo::Skill_Life_Plan(int value) {
  PlayerPrefs::SetInt("Torvane_Skill_Life_Plan", value);
}

int SetInfo::PlayCount() {
  return StoredCount("Torvane_PlayCount");
}
void SetInfo::PlayCount(int value) {
  PlayerPrefs::SetInt("Torvane_PlayCount", value);
}
int SetInfo::MinusCoins() {
  return StoredCount("Torvane_MinusCoins");
}
void SetInfo::MinusCoins(int value) {
  PlayerPrefs::SetInt("Torvane_MinusCoins", value);
}
int SetInfo::MagnetCount() {
  return StoredCount("Torvane_MagnetCount");
}
void SetInfo::MagnetCount(int value) {
  PlayerPrefs::SetInt("Torvane_MagnetCount", value);
}
int SetInfo::DoubleCoinCount() {
  return StoredCount("Torvane_DoubleCoinCount");
}
void SetInfo::DoubleCoinCount(int value) {
  PlayerPrefs::SetInt("Torvane_DoubleCoinCount", value);
}
int SetInfo::RandoBoxCount() {
  return StoredCount("Torvane_RandoBoxCount");
}
void SetInfo::RandoBoxCount(int value) {
  PlayerPrefs::SetInt("Torvane_RandoBoxCount", value);
}

int SetInfo::RewardedAdTotalSize() {
  return StoredCount("Torvane_RewardedAdTotalSize");
}
void SetInfo::RewardedAdTotalSize(int value) {
  PlayerPrefs::SetInt("Torvane_RewardedAdTotalSize", value);
}
int SetInfo::IntersAdTotalSize() {
  return StoredCount("Torvane_IntersAdTotalSize");
}
void SetInfo::IntersAdTotalSize(int value) {
  PlayerPrefs::SetInt("Torvane_IntersAdTotalSize", value);
}
// Computed from the two totals at each call, so it has no setter or key; AdCount is a separate
// number under its own key.
int SetInfo::AdTotalSize() {
  return RewardedAdTotalSize() + IntersAdTotalSize();
}
int SetInfo::AdCount() {
  return StoredCount("Torvane_Play_Ads_Count");
}
void SetInfo::AdCount(int value) {
  PlayerPrefs::SetInt("Torvane_Play_Ads_Count", value);
}
int SetInfo::FreeGemCount() {
  return StoredCount("Torvane_Free_Gem_Count");
}
void SetInfo::FreeGemCount(int value) {
  PlayerPrefs::SetInt("Torvane_Free_Gem_Count", value);
}
// Purchases are never completed, so these flags are fixed: ads always run.
bool SetInfo::Shop_RemoveAD() {
  return false;
}
// The value reaches the store, but the getter does not consult it: after writing true,
// Shop_RemoveAD() still returns false. Shop_VIP and Buyer follow the same pattern.
void SetInfo::Shop_RemoveAD(bool value) {
  WriteBool("Torvane_Shop_RemoveAD", value);
}
bool SetInfo::Shop_VIP() {
  return false;
}
void SetInfo::Shop_VIP(bool value) {
  WriteBool("Torvane_Shop_VIP", value);
}
bool SetInfo::Buyer() {
  return false;
}
void SetInfo::Buyer(bool value) {
  WriteBool("Torvane_Shop_Buyer", value);
}

// Despite the key's name the stored value is a float volume, 1 when absent, and not a switch. The
// key has to stay as it is for saved settings to be found.
float SetInfo::GameVolume() {
  return ReadFloat("Torvane_Is_SilentMode", 1.0f);
}
void SetInfo::GameVolume(float value) {
  PlayerPrefs::SetFloat("Torvane_Is_SilentMode", value);
}
// The key has another prefix than the rest; bringing it into line would lose the player's saved
// setting.
float SetInfo::GameSound() {
  return ReadFloat("Ostrel_Sound", 1.0f);
}
void SetInfo::GameSound(float value) {
  PlayerPrefs::SetFloat("Ostrel_Sound", value);
}
int SetInfo::Language_ID() {
  return language;
}
// Changes memory only, so the choice is gone when the process ends. It does not switch the texts
// on screen either: LanguageManager copies this value in Init, and a later switch needs
// LanguageManager::OnLanguageChanged.
void SetInfo::Language_ID(int value) {
  language = value;
}
bool SetInfo::Share() {
  return shareVideo;
}
void SetInfo::Share(bool value) {
  shareVideo = value;
}
int SetInfo::ShowNewSkill() {
  return ReadInt("Torvane_NewSkill_Attack", 0);
}
void SetInfo::ShowNewSkill(int value) {
  PlayerPrefs::SetInt("Torvane_NewSkill_Attack", value);
}
int SetInfo::ABTest_Type() {
  return ReadInt("Torvane_ABTest_Type", 0);
}
void SetInfo::ABTest_Type(int value) {
  PlayerPrefs::SetInt("Torvane_ABTest_Type", value);
}
int SetInfo::ReviewCount() {
  return ReadInt("Torvane_ReviewCount", 0);
}
void SetInfo::ReviewCount(int value) {
  PlayerPrefs::SetInt("Torvane_ReviewCount", value);
}
bool SetInfo::IsFollowDouyin() {
  return ReadBool("Torvane_IsFollowDouyin");
}
void SetInfo::IsFollowDouyin(bool value) {
  WriteBool("Torvane_IsFollowDouyin", value);
}

int SetInfo::GetRePlayCount(int index) {
  const std::vector<int>& list = Counters(rePlayCounts, kRePlayCounts);
  if (!InList(list, index, kRePlayCounts, "GetRePlayCount")) return 0;
  const int plays = list[static_cast<std::size_t>(index)];
  // The first play is not a replay, so one is taken off: 0 and 1 plays both give 0, and 4 plays
  // give 3.
  return plays - 1 > 0 ? plays - 1 : 0;
}

void SetInfo::SetRePlayCount(int index) {
  Count(rePlayCounts, kRePlayCounts, index, "SetRePlayCount");
}

// Returns the count as it stands, with nothing taken off as for replays; an index outside the list
// gives 0 and a warning.
int SetInfo::GetFailCount(int index) {
  const std::vector<int>& list = Counters(failCounts, kFailCounts);
  if (!InList(list, index, kFailCounts, "GetFailCount")) return 0;
  return list[static_cast<std::size_t>(index)];
}

void SetInfo::SetFailCount(int index) {
  Count(failCounts, kFailCounts, index, "SetFailCount");
}

// Levels below 3 get the fixed near weapon, as does any level when the list is empty, which also
// keeps the remainder from dividing by zero. From 3 on the list repeats: with its 12 entries level
// 3 gives Boss_2, and level 14 gives entry 2, Boss_1. The reference may point into `weapons`, so
// it must not be kept across a change to that list.
const std::string& SetInfo::GetEnemyWeapon(int lv) {
  static const std::string nearWeapon = "Near_5";
  if (lv < 3 || weapons.empty()) return nearWeapon;
  return weapons[static_cast<std::size_t>(lv) % weapons.size()];
}

// Must run before the first Game_Level write for clamping and group counts to work. The callbacks
// are kept and called at each query, so whatever they capture has to live as long as they are in
// use; ResetStatics leaves them in place.
void SetInfo::UseLevelTable(std::function<int()> levelCount, std::function<int(int)> groupCount) {
  Table().levelCount = std::move(levelCount);
  Table().groupCount = std::move(groupCount);
}

int SetInfo::LevelCount() {
  const LevelTable& table = Table();
  return table.levelCount ? table.levelCount() : 0;
}

int SetInfo::GroupCount(int level) {
  const LevelTable& table = Table();
  if (level < 0 || level >= LevelCount() || !table.groupCount) {
    // Without a table each index would be outside it, so the warning is kept for the case where
    // levels exist and the index is wrong.
    if (LevelCount() > 0) {
      Debug::LogWarning("SetInfo: level " + std::to_string(level) +
                        " is outside the level table (" + std::to_string(LevelCount()) +
                        " levels); counting no monster groups");
    }
    return 0;
  }
  return table.groupCount(level);
}

// Resets what is held in memory and leaves PlayerPrefs untouched, so saved values survive and the
// counter lists are loaded from the store at their next use. Clearing the reported keys lets each
// out-of-range value warn once more.
void SetInfo::ResetStatics() {
  OnCoinChanged.Clear();
  OnGemChanged.Clear();
  OnPlayerLevelChanged.Clear();
  rePlayCounts.clear();
  failCounts.clear();
  Reported().clear();
  weapons = BossWeapons();
  language = 0;
  shareVideo = false;
}

}  // namespace swarm
