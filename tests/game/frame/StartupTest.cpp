/*
 * Boots the whole game headless and checks what start-up leaves behind: the open panel, loaded
 * tables, language, level model and quality settings. Locale, device, asset root and stored values
 * go into the Harness before Boot, because start-up reads them there. A broken table makes Boot
 * throw a DataError, and the store must then be exactly as it was. Much of the game's state is
 * static, so each case boots a Harness of its own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/anim/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/data/AssetFiles.h"
#include "engine/data/DataError.h"
#include "engine/platform/AdMediation.h"
#include "engine/platform/Locale.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/platform/QualitySettings.h"
#include "engine/store/MemoryPrefsBackend.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/PrefValue.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/devtools/TestManager.h"
#include "game/enemies/GameData.h"
#include "game/enemies/MonsterInfo.h"
#include "game/frame/BasePanel.h"
#include "game/frame/GameRoot.h"
#include "game/frame/ObjectPool.h"
#include "game/frame/UIManager.h"
#include "game/persist/LanguageManager.h"
#include "game/persist/SetInfo.h"
#include "game/scene/HomePanel.h"
#include "tests/game/frame/TempAssets.h"
#include "tests/support/harness.h"

namespace swarm {
namespace {

using test::DeviceProfile;
using test::Harness;

// The same value goes into every device profile below, so the outcomes differ only through the
// other fields.
constexpr int kArm = 0x13B5;

// Gives the object's name including "(Clone)", or an empty string when no panel is open.
std::string TopPanelName() {
  BasePanel* top = UIManager::Instance().TopPanel();
  return top ? top->gameObject()->name() : "";
}

TEST(Startup, AFreshStoreBootsToTheHomePanel) {
  Harness h;
  h.Boot();
  EXPECT_EQ(TopPanelName(), "HomePanel(Clone)");
  GameObject* home = h.Find("Canvas/HomePanel(Clone)");
  ASSERT_NE(home, nullptr);
  EXPECT_TRUE(home->activeInHierarchy());
  EXPECT_EQ(SetInfo::Coin_Count(), 0);
  EXPECT_EQ(SetInfo::Gem_Count(), 50);
  EXPECT_EQ(SetInfo::PlayerAttack(), 100.0f);
  EXPECT_EQ(GameData::LevelCount(), 20);
  EXPECT_EQ(MonsterInfo::MonsterDic.size(), 4u);
  EXPECT_FALSE(LanguageManager::LanguageDic.empty());
  EXPECT_EQ(LanguageManager::index, 0);
  EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::NeverSleep);
  // The level model was drawn for the first level: one number per group, then one more.
  EXPECT_EQ(SetInfo::LevelModel().size(), GameData::levels[0].monsters.size() + 1);
  // Any warning or error during a normal boot fails the test and prints its text.
  for (const auto& line : h.logs) EXPECT_EQ(line.first, LogType::Log) << line.second;
}

TEST(Startup, TheStartButtonIsTappableOnTheHomePanel) {
  Harness h;
  h.Boot();
  auto* home = h.Find("Canvas/HomePanel(Clone)")->GetComponent<HomePanel>();
  ASSERT_NE(home, nullptr);
  int clicks = 0;
  home->startClicked += [&] { ++clicks; };
  // The result of Tap shows that the touch found the button; the counter shows that the page
  // raised its event exactly once.
  EXPECT_TRUE(h.Tap("Canvas/HomePanel(Clone)/button_Start"));
  EXPECT_EQ(clicks, 1);
}

TEST(LanguageChoice, TheHomeScreenSpeaksTheDevicesLanguage) {
  const struct {
    const char* locale;
    const char* start;
  } cases[] = {
      {"en_US", "Start"}, {"ja_JP", "スタート"}, {"km_KH", "ចាប់ផ្តើម"}, {"vi_VN", "Bắt đầu"}};
  for (const auto& c : cases) {
    Harness h;
    h.options().locale = c.locale;
    h.Boot();
    // Reading the label on the booted screen covers the whole path, from the device's locale
    // through the language column to the translated text.
    GameObject* label = h.Find("Canvas/HomePanel(Clone)/button_Start/label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponent<Text>()->text(), c.start) << c.locale;
  }
}

TEST(Startup, FindReachesInactiveObjectsOnThePath) {
  Harness h;
  h.Boot();
  GameObject* tuning = h.Find("Canvas/TestPanel");
  ASSERT_NE(tuning, nullptr);
  EXPECT_FALSE(tuning->activeInHierarchy());
  EXPECT_EQ(GameObject::Find("TestPanel"), nullptr);  // a lookup by name sees active objects only
  EXPECT_EQ(h.Find("Canvas/NoSuchPanel"), nullptr);
  EXPECT_EQ(h.Find("NoSuchRoot"), nullptr);
}

TEST(Startup, PlayerAttackIsRewrittenFromThePowerLevel) {
  Harness h;
  h.store().Put("Torvane_Skill_Power_Level", PrefValue::Int(3));
  // 170 does not fit power level 3. Reading back 130 shows that start-up derives the attack from
  // the level and does not keep the stored figure.
  h.store().Put("Torvane_Player_Attack", PrefValue::Float(170.0f));
  h.Boot();
  EXPECT_EQ(SetInfo::PlayerAttack(), 130.0f);
}

TEST(Startup, TheSceneHoldsItsFixedObjects) {
  Harness h;
  // Boots without running a frame, which leaves the scene between its creation and the opening of
  // the first panel.
  h.Boot(0);
  EXPECT_NE(h.root(), nullptr);
  EXPECT_EQ(h.Find("GameRoot")->GetComponent<GameRoot>(), h.root());
  GameObject* camera = GameObject::FindWithTag("MainCamera");
  ASSERT_NE(camera, nullptr);
  EXPECT_NE(h.Find("Canvas"), nullptr);
  EXPECT_NE(h.Find("ObjectPool"), nullptr);
  // Every manager registered itself in its Awake, before any Start.
  EXPECT_EQ(ObjectPool::instance, h.Find("ObjectPool")->GetComponent<ObjectPool>());
  EXPECT_NE(TestManager::instance, nullptr);
  // Before the first frame the tables are loaded (creation phase) but no panel is open yet.
  EXPECT_EQ(GameData::LevelCount(), 20);
  EXPECT_EQ(UIManager::Instance().TopPanel(), nullptr);
}

TEST(Startup, EveryFrameAdvancesThePlatformServicesInRealTime) {
  Harness h;
  h.Boot();
  int initialized = 0;
  Platform::ads().OnSdkInitialized += [&](const SdkConfiguration&) { ++initialized; };
  Platform::ads().InitializeSdk(Platform::settings().SdkKey);
  const float start = Platform::settings().adStandIn.initSeconds;
  // Keeps the first wait below positive. The two waits then bracket the delay, ending 0.05 s
  // before it and 0.05 s after it.
  ASSERT_GT(start, 0.05f);
  Time::timeScale(0.0f);  // a paused game still gets its ad callbacks
  h.Seconds(start - 0.05f);
  EXPECT_EQ(initialized, 0);
  h.Seconds(0.1f);
  EXPECT_EQ(initialized, 1);
  EXPECT_TRUE(Platform::ads().IsInitialized());
}

struct LocaleCase {
  const char* locale;
  int index;
};

class LanguageAtBoot : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LanguageAtBoot, TheLocalePicksTheLanguageColumn) {
  const LocaleCase c = GetParam();
  Harness h;
  h.options().locale = c.locale;
  h.Boot();
  // The choice is held in two places, the saved settings and the language table, and both have to
  // agree.
  EXPECT_EQ(SetInfo::language, c.index) << c.locale;
  EXPECT_EQ(LanguageManager::index, c.index) << c.locale;
}

// German ignores the region, so de_AT gets the column of de_DE, while Chinese depends on it: zh_CN
// gives 1, zh_TW and the script form zh-Hant give 2. Languages without a column, here pt_BR and
// ru_RU, fall back to 0.
INSTANTIATE_TEST_SUITE_P(
    Locales, LanguageAtBoot,
    ::testing::Values(LocaleCase{"en_US", 0}, LocaleCase{"zh_CN", 1}, LocaleCase{"zh_TW", 2},
                      LocaleCase{"zh-Hant", 2}, LocaleCase{"ja_JP", 3}, LocaleCase{"ko_KR", 4},
                      LocaleCase{"th_TH", 5}, LocaleCase{"ms_MY", 6}, LocaleCase{"id_ID", 7},
                      LocaleCase{"km_KH", 8}, LocaleCase{"vi_VN", 9}, LocaleCase{"es_ES", 10},
                      LocaleCase{"de_DE", 11}, LocaleCase{"de_AT", 11}, LocaleCase{"fr_FR", 12},
                      LocaleCase{"pt_BR", 0}, LocaleCase{"ru_RU", 0}));

struct MappingCase {
  SystemLanguage system;
  const char* code;
  int index;
};

// The system language and the locale code are two readings of the device and can disagree; the
// system language wins whenever it has a column. Both are set on the platform service, as a
// phone reports them, and the column is read from a booted game.
TEST(LanguageChoice, SubstringTestsOnlyForUnlistedSystemLanguages) {
  // German keeps column 11 even with the code "ms". Unknown and Portuguese have no column, so the
  // code decides: "ms" gives 6 in either letter case and "km" gives 8. The code "fr" gives 0, as
  // French is recognised through the system language only.
  const MappingCase cases[] = {
      {SystemLanguage::German, "ms", 11},    {SystemLanguage::German, "km", 11},
      {SystemLanguage::Unknown, "ms", 6},    {SystemLanguage::Unknown, "km", 8},
      {SystemLanguage::Unknown, "pt", 0},    {SystemLanguage::Unknown, "fr", 0},
      {SystemLanguage::Portuguese, "ms", 6}, {SystemLanguage::Unknown, "MS", 6},
      {SystemLanguage::French, "en", 12},    {SystemLanguage::Chinese, "en", 1},
  };
  for (const MappingCase& c : cases) {
    Harness h;
    h.options().locale = c.code;
    h.options().systemLanguage = c.system;
    h.Boot();
    EXPECT_EQ(SetInfo::language, c.index)
        << Locale::LanguageName(c.system) << " / \"" << c.code << "\"";
  }
  // Codes the locale parser would not take as a language still reach the substring tests.
  const MappingCase raw[] = {{SystemLanguage::Unknown, "kmms", 6},
                             {SystemLanguage::Unknown, "", 0}};
  // Calls the mapping directly, without a boot. "kmms" contains both substrings and yields 6, so
  // "ms" is tested before "km"; changing that order would change the result.
  for (const MappingCase& c : raw)
    EXPECT_EQ(LanguageManager::ChooseLanguage(c.system, c.code), c.index)
        << Locale::LanguageName(c.system) << " / \"" << c.code << "\"";
}

class BrokenLocale : public Locale {
 protected:
  // Throws where the device's language is read, so both the locale code and the system language
  // fail.
  LocaleTag HostTag() const override { throw std::runtime_error("no activity"); }
};

TEST(LanguageChoice, AFailingLocaleLogsAndStartUpGoesOn) {
  Harness h;
  h.options().locale = "";  // an override would hide the host
  // Runs as part of Boot and swaps the locale service before start-up chooses a language.
  h.options().configure = [] { Platform::locale(std::make_shared<BrokenLocale>()); };
  h.Boot();
  int errors = 0;
  // The message is the prefix "languageError" joined to the exception's text with no separator,
  // and the comparison is exact.
  for (const auto& line : h.logs) errors += line.second == "languageErrorno activity";
  EXPECT_EQ(errors, 2);  // reading the code, then mapping the system language
  EXPECT_EQ(SetInfo::language, 0);
  EXPECT_EQ(TopPanelName(), "HomePanel(Clone)");

  // The 0 after boot could be a default or a reset. Starting again from 5 tells the two apart.
  SetInfo::language = 5;
  GameRoot::ChooseLanguage();
  EXPECT_EQ(SetInfo::language, 5);  // a failed mapping leaves the index as it was
}

// The first level index whose level has `groups` monster groups in the shipped table.
int LevelWithGroups(std::size_t groups) {
  // Loads the table by itself because callers need the index before Boot, in order to put it in
  // the store. It sets the shared asset root and fills the static GameData on the way. It returns
  // -1 when no level fits, so callers check the result first.
  AssetFiles::SetRoot("");
  GameData::Init(AssetFiles::Load("data/levels.json"));
  for (int i = 0; i < GameData::LevelCount(); ++i)
    if (GameData::levels[static_cast<std::size_t>(i)].monsters.size() == groups) return i;
  return -1;
}

TEST(LevelModelCheck, AModelShorterThanTheGroupsIsDrawnAfresh) {
  Harness h;
  const int level = LevelWithGroups(5);
  ASSERT_GE(level, 0) << "the shipped table has no level of 5 groups";
  h.store().Put("Torvane_Game_Level", PrefValue::Int(level));
  // Three numbers cannot cover five groups, so start-up draws a new model of 5 + 1 = 6 numbers.
  h.store().Put("Torvane_LevelModel", PrefValue::String("4,4,4"));
  h.Boot();
  EXPECT_EQ(SetInfo::Game_Level(), level);
  EXPECT_EQ(SetInfo::LevelModel().size(), 6u);
  // Reads the saved text and not the parsed model, which shows that the new draw also reached the
  // preferences.
  EXPECT_NE(PlayerPrefs::GetString("Torvane_LevelModel"), "4,4,4");
}

TEST(LevelModelCheck, AModelCoveringTheGroupsIsKept) {
  Harness h;
  const int level = LevelWithGroups(5);
  ASSERT_GE(level, 0);
  h.store().Put("Torvane_Game_Level", PrefValue::Int(level));
  // Six numbers cover five groups plus the extra one. The saved text has to survive character for
  // character, so a redraw would show.
  h.store().Put("Torvane_LevelModel", PrefValue::String("5,4,3,2,1,0"));
  h.Boot();
  EXPECT_EQ(SetInfo::Game_Level(), level);
  EXPECT_EQ(PlayerPrefs::GetString("Torvane_LevelModel"), "5,4,3,2,1,0");
}

TEST(LevelModelCheck, ALevelBeyondAShorterTableMovesToTheLastLevel) {
  Harness h;
  // Twenty levels have the indexes 0 to 19, so 27 moves to 19. The model must then fit level 19,
  // and start-up goes on after logging the correction.
  h.store().Put("Torvane_Game_Level", PrefValue::Int(27));
  h.store().Put("Torvane_LevelModel", PrefValue::String("1,1,1,1,1,1,1"));
  h.Boot();
  ASSERT_EQ(GameData::LevelCount(), 20);
  EXPECT_EQ(SetInfo::Game_Level(), 19);
  EXPECT_EQ(SetInfo::LevelModel().size(), GameData::levels[19].monsters.size() + 1);
  EXPECT_TRUE(h.Logged("Game_Level 27 is outside the level table"));
  EXPECT_EQ(TopPanelName(), "HomePanel(Clone)");
}

TEST(LevelModelCheck, ANegativeLevelMovesToTheFirstLevel) {
  Harness h;
  h.store().Put("Torvane_Game_Level", PrefValue::Int(-4));
  // No model is stored here, so one is drawn, and it has to be sized for the corrected level 0 and
  // not for -4.
  h.Boot();
  EXPECT_EQ(SetInfo::Game_Level(), 0);
  EXPECT_EQ(SetInfo::LevelModel().size(), GameData::levels[0].monsters.size() + 1);
}

TEST(DeviceAtBoot, AStrongDeviceDropsTheShadowAndKeepsLevelTwo) {
  Harness h;
  h.options().device = DeviceProfile{8, 8192, kArm, 6144};
  h.Boot();
  EXPECT_EQ(h.Find("shadow"), nullptr);
  // Checked next to the scene lookup because the root holds its own reference, which has to read
  // as null once the object is gone.
  EXPECT_EQ(h.root()->shadow.get(), nullptr);
  EXPECT_EQ(Platform::qualitySettings().GetQualityLevel(), 2);
}

TEST(DeviceAtBoot, AMidDeviceAlsoGetsLevelTwo) {
  Harness h;
  h.options().device = DeviceProfile{8, 4096, kArm, 3072};
  h.Boot();
  EXPECT_EQ(h.Find("shadow"), nullptr);
  EXPECT_EQ(Platform::qualitySettings().GetQualityLevel(), 2);
}

TEST(DeviceAtBoot, AFourCoreDeviceKeepsTheShadowWithReducedSettings) {
  Harness h;
  // Differs from the strong device only in its first field, 4 instead of 8, so the core count
  // alone is enough to select the reduced settings.
  h.options().device = DeviceProfile{4, 8192, kArm, 6144};
  h.Boot();
  EXPECT_NE(h.Find("shadow"), nullptr);
  const QualitySettings& quality = Platform::qualitySettings();
  EXPECT_EQ(quality.GetQualityLevel(), 0);
  EXPECT_EQ(quality.pixelLightCount(), 1);
  EXPECT_EQ(quality.masterTextureLimit(), 1);
  EXPECT_EQ(quality.antiAliasing(), 0);
  EXPECT_EQ(quality.shadows(), ShadowQuality::Disable);
  EXPECT_EQ(quality.vSyncCount(), 0);
}

// A store with progress in it, to check a failed start-up leaves it alone.
void FillStore(Harness& h) {
  // Includes values that a completed start-up would rewrite: the attack is derived from the power
  // level and the model is checked against the level. A write made too early would therefore be
  // noticed.
  h.store().Put("Torvane_Coin_Count", PrefValue::Int(500));
  h.store().Put("Torvane_Game_Level", PrefValue::Int(3));
  h.store().Put("Torvane_Player_Attack", PrefValue::Float(150.0f));
  h.store().Put("Torvane_LevelModel", PrefValue::String("1,2"));
}

void ExpectStoreUntouched(Harness& h) {
  const PrefMap& stored = h.store().Stored();
  // Matches the four entries of FillStore; adding one there means changing this number.
  EXPECT_EQ(stored.size(), 4u);
  // Put on the backend does not count as a commit, so zero means that the game saved nothing. The
  // pending count also rules out changes waiting for a later save.
  EXPECT_EQ(h.store().CommitCount(), 0);
  EXPECT_EQ(PlayerPrefs::PendingCount(), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("Torvane_Coin_Count"), 500);
  EXPECT_EQ(PlayerPrefs::GetString("Torvane_LevelModel"), "1,2");
  EXPECT_EQ(PlayerPrefs::GetFloat("Torvane_Player_Attack"), 150.0f);
}

TEST(BadTables, AMissingTableStopsStartUpNamingTheFile) {
  // Declared before the Harness and therefore destroyed after it, so the asset folder exists for
  // as long as the game may read from it.
  test::TempAssets assets;
  assets.Remove("data/monsters.json");
  Harness h;
  h.options().assetRoot = assets.root();
  FillStore(h);
  try {
    h.Boot();
    // FAIL leaves the test at once. An exception of another type is not caught here, and gtest
    // reports it as a failure.
    FAIL() << "start-up went on without the monster table";
  } catch (const DataError& e) {
    EXPECT_EQ(e.file(), "data/monsters.json") << e.what();
  }
  EXPECT_FALSE(h.booted());
  ExpectStoreUntouched(h);
}

// `path` is the file that gets overwritten and `file` is the name the error reports. They can
// differ: a bad level field is reported as "levels.json", without the folder. `name` becomes part
// of the test's name, so it must be unique and made of letters, digits and underscores.
struct BrokenTable {
  const char* name;
  const char* path;
  const char* text;
  const char* file;
  const char* record;
  const char* field;
};

class MalformedTableAtBoot : public ::testing::TestWithParam<BrokenTable> {};

TEST_P(MalformedTableAtBoot, StopsStartUpNamingFileRecordAndFieldWithTheStoreUntouched) {
  const BrokenTable c = GetParam();
  test::TempAssets assets;
  // Replaces a single table, so the reported file can only be the one broken here.
  assets.Write(c.path, c.text);
  Harness h;
  h.options().assetRoot = assets.root();
  FillStore(h);
  try {
    h.Boot();
    FAIL() << "start-up went on with a broken " << c.path;
  } catch (const DataError& e) {
    EXPECT_EQ(e.file(), c.file) << e.what();
    EXPECT_EQ(e.record(), c.record) << e.what();
    EXPECT_EQ(e.field(), c.field) << e.what();
  }
  EXPECT_FALSE(h.booted());
  ExpectStoreUntouched(h);
}

// Positions count from 0: the bad coin is the second value of the first monster in the second
// level, hence levels[1].monsters[0] and Monster_Coins[1]. Text that does not parse has no record
// or field to name, so both are expected empty.
INSTANTIATE_TEST_SUITE_P(
    Tables, MalformedTableAtBoot,
    ::testing::Values(
        BrokenTable{
            "level_field", "data/levels.json",
            R"({"levels": [{"monsters": [{}]}, {"monsters": [{"Monster_Coins": [1, "two"]}]}]})",
            "levels.json", "levels[1].monsters[0]", "Monster_Coins[1]"},
        BrokenTable{
            "monster_field", "data/monsters.json",
            R"({"monsters": [{"ID": 10000}, {"ID": 10001}, {"ID": 10002, "Percent_Hp": true}]})",
            "monsters.json", "monsters[2]", "Percent_Hp"},
        BrokenTable{"level_syntax", "data/levels.json", R"({"levels": [{"monsters": [}]})",
                    "levels.json", "", ""},
        BrokenTable{"scene_value", "data/scene.json", R"({"Canvas": {"sortingOrder": "top"}})",
                    "data/scene.json", "Canvas", "sortingOrder"}),
    [](const ::testing::TestParamInfo<BrokenTable>& info) { return std::string(info.param.name); });

// The second pass would expose leftovers of the first: coins go from 0 to 10, and a surviving
// stack would hold more than one panel. The second of play at the end lets the game run before it
// is torn down.
TEST(Harness, BootsAgainCleanlyInTheSameProcess) {
  for (int run = 0; run < 2; ++run) {
    Harness h;
    h.store().Put("Torvane_Coin_Count", PrefValue::Int(run * 10));
    h.Boot();
    EXPECT_EQ(TopPanelName(), "HomePanel(Clone)") << run;
    EXPECT_EQ(SetInfo::Coin_Count(), run * 10) << run;
    EXPECT_EQ(UIManager::Instance().panelStac.size(), 1u) << run;
    h.Seconds(1.0f);
  }
}

}  // namespace
}  // namespace swarm
