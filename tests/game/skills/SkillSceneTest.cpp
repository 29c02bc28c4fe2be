/*
 * Boots the whole game through the harness and checks what start-up makes of the skill data: the
 * catalogue in the scene, the attack and monster life derived from saved upgrades, and the error
 * raised by a damaged file. Saved values and the asset root have to be set on the harness before
 * Boot, since start-up reads them. The broken-file cases work on a temporary copy of the data
 * folder, so the real assets stay untouched.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/AssetFiles.h"
#include "engine/data/DataError.h"
#include "engine/store/MemoryPrefsBackend.h"
#include "engine/store/PrefValue.h"
#include "game/enemies/Monster.h"
#include "game/enemies/MonsterInfo.h"
#include "game/persist/SetInfo.h"
#include "game/skills/PlayerMessage.h"
#include "game/skills/SkillManager.h"
#include "game/skills/SkillMessage.h"
#include "tests/support/harness.h"

namespace swarm {
namespace {

using test::Harness;

// A private copy of the asset folder a test may break; removed afterwards.
class AssetCopy {
 public:
  AssetCopy() {
    namespace fs = std::filesystem;
    AssetFiles::SetRoot("");
    // The process id keeps test runs in parallel processes apart, and clearing the folder first
    // drops leftovers of an aborted run. Two copies alive in one process would share the folder.
    root_ = fs::temp_directory_path() / ("swarm-skill-assets-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_);
    fs::copy(fs::path(AssetFiles::Root()) / "data", root_ / "data", fs::copy_options::recursive);
  }
  ~AssetCopy() {
    // The overload with an error code does not throw on a file system error, which matters in a
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  std::string root() const { return root_.string(); }
  void Write(const std::string& path, const std::string& text) const {
    std::ofstream(root_ / path, std::ios::binary | std::ios::trunc) << text;
  }

 private:
  std::filesystem::path root_;
};

TEST(SkillScene, TheCatalogueIsInTheSceneAndReadyAfterStartUp) {
  Harness h;
  h.store().Put("Torvane_Game_Level", PrefValue::Int(1));
  h.Boot();
  GameObject* go = h.Find("SkillManager");
  ASSERT_NE(go, nullptr);
  SkillManager* manager = go->GetComponent<SkillManager>();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(SkillManager::_instance, manager);
  EXPECT_EQ(manager->testID, 116);
  EXPECT_EQ(manager->ids, (std::vector<int>{100, 101, 102, 103, 104, 105, 106, 122}));
  // Sorted as a copy, so the test accepts either order and leaves the manager's own queue as it
  // was.
  std::vector<int> queue = manager->combineTarget;
  std::sort(queue.begin(), queue.end());
  EXPECT_EQ(queue, (std::vector<int>{116, 118}));
  ASSERT_NE(manager->GetSkillByID(121), nullptr);
  EXPECT_EQ(manager->GetSkillByID(200), SkillMessage::GetMagicBuyID(200));
  EXPECT_GE(SkillMessage::skillDatas().size(), 20u);

  const std::vector<SkillMsg2*> offer = manager->GetSkills();
  ASSERT_EQ(offer.size(), 3u);
}

// Start-up rewrites PlayerAttack from the power level, so the base attack counts that level
// twice until the next start-up; the boss and elite hit points follow it.
TEST(SkillScene, BaseAttackAndTheBossLifeFollowThePowerUpgrades) {
  for (int boot = 0; boot < 2; ++boot) {
    Harness h;
    h.store().Put("Torvane_Skill_Power_Level", PrefValue::Int(3 + boot));
    h.Boot();
    // The figures fit a base of 100 plus 10 per level, counted twice: level 3 gives 100 + 30 + 30
    // = 160, level 4 gives 180. The boss then has 160 * 120 = 19200 hit points.
    const float expected = boot == 0 ? 160.0f : 180.0f;
    EXPECT_EQ(PlayerMessage::Default_Attack(), expected);
    EXPECT_EQ(MonsterInfo::GetMonsterByID(10001)->default_Hp, static_cast<int>(expected) * 120);
    EXPECT_EQ(MonsterInfo::GetMonsterByID(10002)->default_Hp, static_cast<int>(expected) * 30);
    if (boot == 0) {
      // The stored attack still holds level 3 while the live level is 4, hence 100 + 30 + 40 =
      // 170. The next pass boots with level 4 and reaches 180.
      SetInfo::Skill_Power_Level(4);  // bought without restarting
      EXPECT_EQ(PlayerMessage::Default_Attack(), 170.0f);
      EXPECT_EQ(MonsterInfo::GetMonsterByID(10001)->default_Hp, 170 * 120);
    }
  }
}

// `path` and `text` say what to overwrite; `file`, `record` and `field` are what the error must
// report.
struct BrokenFile {
  const char* name;
  const char* path;
  const char* text;
  const char* file;
  const char* record;
  const char* field;
};

class BrokenSkillFileAtBoot : public ::testing::TestWithParam<BrokenFile> {};

TEST_P(BrokenSkillFileAtBoot, StopsStartUpNamingFileRecordAndField) {
  const BrokenFile& c = GetParam();
  // Declared before the harness, so the folder outlives the game that reads from it.
  AssetCopy assets;
  assets.Write(c.path, c.text);
  Harness h;
  h.options().assetRoot = assets.root();
  h.store().Put("Torvane_Coin_Count", PrefValue::Int(77));
  try {
    h.Boot();
    FAIL() << "start-up went on with a broken " << c.path;
  } catch (const DataError& e) {
    EXPECT_EQ(e.file(), c.file) << e.what();
    EXPECT_EQ(e.record(), c.record) << e.what();
    EXPECT_EQ(e.field(), c.field) << e.what();
  }
  EXPECT_FALSE(h.booted());
  EXPECT_EQ(h.store().Stored().at("Torvane_Coin_Count").intValue, 77);
  // The coin entry put in above must be the only one, which shows that start-up failed before
  // saving anything.
  EXPECT_EQ(h.store().Stored().size(), 1u) << "nothing was written";
}

// The first two errors carry the bare file name and the index of the bad entry. The scene file
// holds its fields at the top level, so its record is empty, and its name is reported with the
// folder.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenSkillFileAtBoot,
    ::testing::Values(BrokenFile{"catalogue", "data/skills.json",
                                 R"({"skillData": [{"SkillID": 100, "bulletsSize": [1, 2]}]})",
                                 "skills.json", "skillData[0]", "bulletsSize"},
                      BrokenFile{"texts", "data/skill_texts.json",
                                 R"({"skillDatas": [{"type": "Attack"}]})", "skill_texts.json",
                                 "skillDatas[0]", "type"},
                      BrokenFile{"scene_values", "data/skills_scene.json", R"({"testID": 1.5})",
                                 "data/skills_scene.json", "", "testID"}),
    [](const ::testing::TestParamInfo<BrokenFile>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace swarm
