/*
 * Checks the level progress bar and the loading of the spawner's values. The bar tests take the
 * bar from the spawner, drive it through a started level or by direct Init and SetFill calls, and
 * read back fills, markers and the time text. The values test points the asset root at a temporary
 * folder holding one faulty JSON text at a time and expects the loader to throw a DataError that
 * tells which record and field are wrong.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Transform.h"
#include "engine/data/AssetFiles.h"
#include "engine/data/DataError.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/enemies/GameData.h"
#include "game/enemies/LevelPercentBar.h"
#include "game/scene/BuildSpawner.h"
#include "tests/game/enemies/SpawnerFixture.h"

namespace swarm::test {
namespace {

using LevelBarTest = SpawnerTest;

// Counts by active state and not by the list's size, as a marker may stay in the list while
// switched off.
int ActiveMarkers(const LevelPercentBar* bar) {
  int n = 0;
  for (const GameObject* marker : bar->icon) n += marker->activeSelf() ? 1 : 0;
  return n;
}

TEST_F(LevelBarTest, ShowsTheLevelsTimeLeftAndNeverGoesBack) {
  LevelPercentBar* bar = spawner->game_Lavel_Bar;
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(bar->gameObject()->activeSelf());  // the home screen
  StartLevel(GameData::levels[0], 0);
  ASSERT_TRUE(bar->gameObject()->activeSelf());
  ASSERT_EQ(bar->bars.size(), 1u);
  EXPECT_EQ(bar->bars[0]->fillAmount(), 0.0f);
  EXPECT_EQ(ActiveMarkers(bar), 0);

  SkipClock(120.0f);
  h.Seconds(0.15f);
  // After the skip 180 s of the 300 remain; the 0.15 s that lets the bar refresh takes it just
  // under, and the text drops the fraction: 02:59. The fill is 120 / 300 = 0.4.
  EXPECT_EQ(bar->text_Time->text(), "02:59");
  EXPECT_NEAR(bar->bars[0]->fillAmount(), 0.4f, 0.01f);

  bar->SetFill(301.0f, 300.0f);
  EXPECT_EQ(bar->text_Time->text(), "00:00");
  EXPECT_EQ(bar->bars[0]->fillAmount(), 1.0f);
  // Going back to 100 s leaves the fill at its highest value, while the text follows the call: 300
  // - 100 = 200 s, or 03:20.
  bar->SetFill(100.0f, 300.0f);
  EXPECT_EQ(bar->bars[0]->fillAmount(), 1.0f);
  EXPECT_EQ(bar->text_Time->text(), "03:20");
  bar->SetFill(0.0f, 3725.0f);
  EXPECT_EQ(bar->text_Time->text(), "02:05");  // minutes modulo 60

  spawner->Clean();
  EXPECT_FALSE(bar->gameObject()->activeSelf());
}

TEST_F(LevelBarTest, GroupsGetAFillEachAndAMarkerBetweenNeighbours) {
  LevelPercentBar* bar = spawner->game_Lavel_Bar;
  bar->Init(3);
  ASSERT_EQ(bar->bars.size(), 3u);
  ASSERT_EQ(bar->icon.size(), 2u);
  EXPECT_EQ(ActiveMarkers(bar), 2);
  // Markers stand at the inner borders of equal parts: 398 / 3 - 210 is about -77.3, and two parts
  // along gives about 55.3.
  EXPECT_NEAR(bar->icon[0]->transform()->localPosition().x, 398.0f / 3.0f - 210.0f, 1e-3f);
  EXPECT_NEAR(bar->icon[1]->transform()->localPosition().x, 398.0f / 3.0f * 2.0f - 210.0f, 1e-3f);
  EXPECT_EQ(bar->icon[1]->transform()->parent(), bar->iconParent);
  for (Image* fill : bar->bars) {
    EXPECT_TRUE(fill->gameObject()->activeSelf());
    EXPECT_EQ(fill->fillAmount(), 0.0f);
    EXPECT_EQ(fill->transform()->parent(), bar->barParent);
  }
  // An int first argument picks the overload that sets one fill by index; the two-float overload
  // takes elapsed time and length.
  bar->SetFill(2, 0.5f);
  EXPECT_EQ(bar->bars[2]->fillAmount(), 0.5f);
  bar->SetFill(7, 0.5f);  // no such fill: nothing

  // Going from three groups to one keeps the surplus fills in the list and hides them, so bars[1]
  // can still be read.
  bar->Init(1);
  EXPECT_EQ(ActiveMarkers(bar), 0);
  EXPECT_TRUE(bar->bars[0]->gameObject()->activeSelf());
  EXPECT_FALSE(bar->bars[1]->gameObject()->activeSelf());

  // The argument is the visibility: false hides the parts, true brings them back.
  TestManager::HideUI_Event.Invoke(false);
  EXPECT_FALSE(bar->iconParent->gameObject()->activeSelf());
  EXPECT_FALSE(bar->text_Time->gameObject()->activeSelf());
  TestManager::HideUI_Event.Invoke(true);
  EXPECT_TRUE(bar->text_Time->gameObject()->activeSelf());
}

// A private folder holding one spawner values file.
class ValuesFile {
 public:
  explicit ValuesFile(const std::string& text) {
    // The process id separates test runs going on at once, and the counter separates the files
    // made within one run.
    root_ = std::filesystem::temp_directory_path() /
            ("swarm-spawner-" + std::to_string(::getpid()) + "-" + std::to_string(++count_));
    std::filesystem::create_directories(root_ / "data");
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the root is switched.
    std::ofstream(root_ / "data" / "spawner.json") << text;
    AssetFiles::SetRoot(root_.string());
  }
  ~ValuesFile() {
    AssetFiles::SetRoot("");
    std::error_code ec;
    // The error_code overload does not throw on a failed delete, which in a destructor would end
    // the program.
    std::filesystem::remove_all(root_, ec);
  }
  // A copy would delete the folder and reset the root while the other object still relied on them.
  ValuesFile(const ValuesFile&) = delete;
  ValuesFile& operator=(const ValuesFile&) = delete;

 private:
  static inline int count_ = 0;
  std::filesystem::path root_;
};

// A fragment without outer braces, to be spliced into a "warring" object. It declares the
// parameters Elite, Boss and Win but only the states Hidden and Boss, which is why a page naming
// the state Elite is rejected below.
constexpr const char* kAnimator = R"("animator": {"name": "W",
    "parameters": [{"name": "Elite", "type": 9}, {"name": "Boss", "type": 9}, {"name": "Win", "type": 9}],
    "layers": [{"name": "Base", "states": [{"name": "Hidden", "loop": true}, {"name": "Boss"}],
                "transitions": [{"to": "Boss", "conditions": [{"mode": 1, "parameter": "Boss"}]}]}]})";

TEST(SpawnerValuesTest, ShippedValuesLoadAndBrokenOnesNameTheirField) {
  const BuildSpawner::Values shipped = BuildSpawner::Load();
  EXPECT_FALSE(shipped.EnemySpwan.ypos.empty());
  EXPECT_EQ(shipped.warring.pages.size(), 3u);

  struct Case {
    const char* name;
    std::string text;
    const char* record;
    const char* field;
  };
  const std::string key = R"({"time": 0, "value": 12})";
  const Case cases[] = {
      {"no curve", R"({"EnemySpwan": {"ypos": []}, "warring": {)" + std::string(kAnimator) + "}}",
       "EnemySpwan", "ypos"},
      {"a key that is not a number",
       R"({"EnemySpwan": {"ypos": [{"time": "top"}]}, "warring": {)" + std::string(kAnimator) +
           "}}",
       "EnemySpwan.ypos[0]", "time"},
      {"no level time",
       R"({"EnemySpwan": {"levelTime": 0, "ypos": [)" + key + "]}, \"warring\": {" + kAnimator +
           "}}",
       "EnemySpwan", "levelTime"},
      {"a page without its state",
       R"({"EnemySpwan": {"ypos": [)" + key + "]}, \"warring\": {" + kAnimator +
           R"(, "pages": [{"state": "Elite"}]}})",
       "warring.pages[0]", "state"},
      {"a trigger missing",
       R"({"EnemySpwan": {"ypos": [)" + key +
           R"(]}, "warring": {"animator": {"name": "W", "parameters": [{"name": "Boss", "type": 9}],
           "layers": [{"name": "Base", "states": [{"name": "Hidden"}]}]}}})",
       "warring", "animator"},
      {"a broken animator",
       R"({"EnemySpwan": {"ypos": [)" + key +
           R"(]}, "warring": {"animator": {"name": "W", "layers": [{"name": "Base"}]}}})",
       "warring", "animator"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ValuesFile file(c.text);
    try {
      BuildSpawner::Load();
      // ADD_FAILURE records the miss and carries on, so one text that loads does not hide the
      // remaining cases.
      ADD_FAILURE() << "loaded";
    } catch (const DataError& e) {
      EXPECT_EQ(e.file(), BuildSpawner::kValuesPath);
      EXPECT_EQ(e.record(), c.record) << e.what();
      EXPECT_EQ(e.field(), c.field) << e.what();
    }
  }
}

}  // namespace
}  // namespace swarm::test
