/*
 * Checks that enemies.json yields the monster, boss, weapon and drop templates, and that a damaged
 * table is refused with a precise error. The fixture keeps the shipped table in memory and points
 * the asset root at an empty private folder, so each test has to write a table before it loads
 * one. The broken cases are a parameterised suite: each runs as a separate test with its own SetUp
 * and TearDown, and goes through LoadBroken.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/data/AssetFiles.h"
#include "engine/data/DataError.h"
#include "engine/resources/Resources.h"
#include "game/scene/BuildEnemies.h"

namespace swarm::test {
namespace {

// The shipped monster file, broken one way at a time in a private asset folder.
class EnemyDataTest : public ::testing::Test {
 protected:
  // Reads the shipped table first and moves the root second. In the other order the read would
  // look in the private folder, where nothing has been written.
  void SetUp() override {
    AssetFiles::SetRoot("");
    std::ifstream in(std::filesystem::path(AssetFiles::Root()) / "data" / "enemies.json");
    shipped = nlohmann::json::parse(in);
    root = std::filesystem::temp_directory_path() / ("swarm-enemies-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "data");
    AssetFiles::SetRoot(root.string());
  }
  void TearDown() override {
    AssetFiles::SetRoot("");
    // The registry outlives the fixture, so templates built from this test's table are cleared
    // before another test can load them.
    Resources::Clear();
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }

  // The DataError of loading the shipped file changed by `edit`, or a failure.
  DataError LoadBroken(const std::function<void(nlohmann::json&)>& edit) {
    // Edits work on a copy and leave the parsed original as it was.
    nlohmann::json broken = shipped;
    edit(broken);
    // The temporary stream closes at the semicolon, so the loader below reads a complete file.
    std::ofstream(root / "data" / "enemies.json") << broken.dump();
    try {
      BuildEnemies::Load();
    } catch (const DataError& e) {
      return e;
    }
    ADD_FAILURE() << "the broken file loaded";
    return DataError("", "", "", "");
  }

  nlohmann::json shipped;
  std::filesystem::path root;
};

TEST_F(EnemyDataTest, TheShippedFileRegistersEveryTemplate) {
  // The private folder starts without a table, so the unchanged one is written there before the
  // templates are registered.
  std::ofstream(root / "data" / "enemies.json") << shipped.dump();
  BuildEnemies::RegisterTemplates();
  // Ten monsters and ten bosses are expected, with consecutive ids: Enemy/10000 to Enemy/10009 and
  // Boss/20000 to Boss/20009.
  for (int i = 0; i < 10; ++i) {
    EXPECT_NE(Resources::LoadPrefab("Enemy/" + std::to_string(10000 + i)), nullptr);
    EXPECT_NE(Resources::LoadPrefab("Boss/" + std::to_string(20000 + i)), nullptr);
  }
  for (const char* weapon :
       {"Near_5", "Remote_1", "Remote_2", "Remote_4", "Boss_1", "Boss_2", "Boss_3", "Boss_4"})
    EXPECT_NE(Resources::LoadPrefab(std::string("Enemy/Weapon/") + weapon), nullptr) << weapon;
  EXPECT_NE(Resources::LoadPrefab("Drop/Exp"), nullptr);
  EXPECT_NE(Resources::LoadPrefab("Drop/Coin"), nullptr);
}

// One damaged table: a label, the edit, and the record and field the error must name. The label
// also becomes part of the test's name, so it has to be unique within the suite.
struct BrokenCase {
  const char* what;
  std::function<void(nlohmann::json&)> edit;
  const char* record;
  const char* field;
};

// Joins the folder handling of EnemyDataTest with a parameter, so both the plain and the
// parameterised tests use the same LoadBroken.
class EnemyDataBroken : public EnemyDataTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(EnemyDataBroken, NamesTheFileRecordAndField) {
  const BrokenCase& c = GetParam();
  const DataError e = LoadBroken(c.edit);
  EXPECT_EQ(e.file(), "data/enemies.json");
  EXPECT_EQ(e.record(), c.record) << e.what();
  EXPECT_EQ(e.field(), c.field) << e.what();
}

// Wrong values are blamed on the innermost record, such as "monsters.looks[2].model" for a bad
// mesh. An erased entry has no record left to name, so the error points at the list that came out
// short: erasing a boss look gives record "bosses", field "looks".
INSTANTIATE_TEST_SUITE_P(
    Cases, EnemyDataBroken,
    ::testing::Values(
        BrokenCase{"mesh kind",
                   [](nlohmann::json& j) { j["monsters"]["looks"][2]["model"]["mesh"] = "dragon"; },
                   "monsters.looks[2].model", "mesh"},
        BrokenCase{"missing look", [](nlohmann::json& j) { j["bosses"]["looks"].erase(3); },
                   "bosses", "looks"},
        BrokenCase{"weapon kind", [](nlohmann::json& j) { j["weapons"][1]["kind"] = "catapult"; },
                   "weapons[1]", "kind"},
        BrokenCase{"bullet", [](nlohmann::json& j) { j["weapons"][4]["bullet"] = "Rock"; },
                   "weapons[4]", "bullet"},
        BrokenCase{"wrong type", [](nlohmann::json& j) { j["monsters"]["AttackTime"] = "fast"; },
                   "monsters", "AttackTime"},
        BrokenCase{"body shape", [](nlohmann::json& j) { j["monsters"]["body"]["shape"] = "cube"; },
                   "monsters.body", "shape"},
        BrokenCase{"missing orb", [](nlohmann::json& j) { j["drops"].erase(1); }, "", "drops"}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) {
      // GoogleTest accepts only letters, digits and underscores in parameter names, so spaces are
      // replaced: "mesh kind" becomes "mesh_kind".
      std::string name = info.param.what;
      for (char& ch : name)
        if (ch == ' ') ch = '_';
      return name;
    });

}  // namespace
}  // namespace swarm::test
