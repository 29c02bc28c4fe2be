/*
 * Checks that each data table's loader refuses values far outside their range and accepts the
 * shipped values. The fixture holds the raw text of the shipped tables and copies them to a
 * private asset root; Load then overwrites one of them and calls that table's real loader. The
 * main test replaces a single value per case through a JSON pointer and compares the error's file,
 * record, field and message. The last test pins the full error text for a language table and for a
 * scene entry.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Scene.h"
#include "engine/data/AssetFiles.h"
#include "engine/data/DataError.h"
#include "engine/data/TextAsset.h"
#include "engine/resources/Resources.h"
#include "engine/store/PlayerPrefs.h"
#include "game/enemies/GameData.h"
#include "game/enemies/MonsterInfo.h"
#include "game/persist/LanguageManager.h"
#include "game/scene/BuildArena.h"
#include "game/scene/BuildEnemies.h"
#include "game/scene/BuildPlayer.h"
#include "game/scene/BuildRun.h"
#include "game/scene/BuildSkillBullets.h"
#include "game/scene/BuildSpawner.h"
#include "game/scene/BuildSwords.h"
#include "game/scene/GameScene.h"
#include "game/scene/SceneValues.h"
#include "game/skills/SkillMessage.h"

namespace swarm::test {
namespace {
namespace fs = std::filesystem;
using nlohmann::json;

// Reads through the current asset root, so it gives the shipped text only while the root has not
// been moved to the private folder.
std::string ReadShipped(const std::string& name) {
  std::ifstream in(fs::path(AssetFiles::Root()) / "data" / name);
  // Stream-buffer iterators copy the characters as they are, white space included, which `>>`
  // would skip.
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Each shipped table with one value set out of all sense, in a private asset folder.
class TableBoundsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AssetFiles::SetRoot("");
    for (const char* name :
         {"levels.json", "monsters.json", "skills.json", "skill_texts.json", "language.json",
          "arena.json", "spawner.json", "player.json", "enemies.json", "swords.json",
          "skill_bullets.json", "run.json", "scene.json"})
      shipped[name] = ReadShipped(name);
    root = fs::temp_directory_path() / ("swarm-bounds-" + std::to_string(::getpid()));
    fs::create_directories(root / "data");
    // Writes out the whole set, not just the table under test, so a loader that opens a second
    // file finds it in the private folder.
    for (const auto& [name, text] : shipped) std::ofstream(root / "data" / name) << text;
    AssetFiles::SetRoot(root.string());
    // Settings go to memory, so the test neither reads nor changes the preferences stored on the
    // machine.
    PlayerPrefs::UseMemory();
  }
  void TearDown() override {
    AssetFiles::SetRoot("");
    Resources::Clear();
    std::error_code ec;
    fs::remove_all(root, ec);
  }

  // Loads `file` as the game does, with `text` in place of the shipped one.
  void Load(const std::string& file, const std::string& text) {
    // The loaders differ in shape: some take the text with a name to report, others take a path
    // and read it themselves. The table hides this, so a case needs only a file name.
    const std::map<std::string, std::function<void(const std::string&)>> loaders = {
        {"levels.json", [](const std::string& p) { GameData::Init(ReadFile(p), "levels.json"); }},
        {"monsters.json",
         [](const std::string& p) { MonsterInfo::Init(ReadFile(p), "monsters.json"); }},
        {"language.json",
         [](const std::string& p) { LanguageManager::Init(ReadFile(p), "language.json"); }},
        {"skills.json",
         [this](const std::string& p) {
           // Skills are loaded together with their texts. The texts come from the shipped copy in
           // memory, so an error can only stem from the skills table being tested.
           SkillMessage::Init(shipped["skill_texts.json"], "skill_texts.json", ReadFile(p),
                              "skills.json");
         }},
        {"arena.json", [](const std::string& p) { BuildArena::Load(p); }},
        {"spawner.json", [](const std::string& p) { BuildSpawner::Load(p); }},
        {"player.json", [](const std::string& p) { BuildPlayer::Load(p); }},
        {"enemies.json", [](const std::string& p) { BuildEnemies::Load(p); }},
        {"swords.json", [](const std::string& p) { BuildSwords::Load(p); }},
        {"skill_bullets.json", [](const std::string& p) { BuildSkillBullets::Load(p); }},
        {"run.json", [](const std::string& p) { BuildRun::LoadValues(p); }},
        {"scene.json",
         [](const std::string& p) {
           GameSceneOptions options;
           options.sceneValues = p;
           GameScene::LoadValues(options);
         }},
    };
    // The stream closes at the end of the statement, before the loader opens the file. The changed
    // table stays on disk until Load is next called for the same file.
    std::ofstream(root / "data" / file, std::ios::binary | std::ios::trunc) << text;
    // at() throws std::out_of_range for a file without a loader, so a mistyped name in a case
    // stops the test instead of passing unnoticed.
    loaders.at(file)("data/" + file);
  }

  static std::string ReadFile(const std::string& relative) {
    std::string text;
    AssetFiles::ReadText(relative, text);
    return text;
  }

  std::map<std::string, std::string> shipped;
  fs::path root;
};

// Builds an array of n equal items, used to exceed the limits on list length.
json Many(std::size_t n, const json& item) {
  // The vector's (count, value) constructor is needed: braces would make a list holding just the
  // two arguments.
  return json(std::vector<json>(n, item));
}

TEST_F(TableBoundsTest, ValuesOutOfAllSenseAreRefusedWithFileRecordFieldAndRange) {
  struct Case {
    const char* file;
    const char* pointer;
    json value;
    const char* record;
    const char* field;
    const char* message;  // the start of it
  };
  // The large values are chosen so that a plain type check would not catch them: 1500000000 and
  // 2147483647 still fit a 32-bit int, so only the range test can refuse them. 2147483648.0 is one
  // past that type's maximum and has to be refused before any narrowing to int. Others sit just
  // outside a bound, such as 0 for a minimum of 1 or -1 for a minimum of 0. Lists are checked by
  // length, and 100 entries against a limit of 64 is enough.
  const Case cases[] = {
      {"levels.json", "/levels/0/monsters/0/Monster_Build_Range_Max", 1500000000,
       "levels[0].monsters[0]", "Monster_Build_Range_Max",
       "out of range [0, 500], found 1500000000"},
      {"levels.json", "/levels/2/monsters/1/Monsters/0/weight", -1,
       "levels[2].monsters[1].Monsters[0]", "weight", "out of range [0, 1000000]"},
      {"monsters.json", "/monsters/1/default_Hp", 0, "monsters[1]", "default_Hp",
       "out of range [1, 100000000], found 0"},
      {"monsters.json", "/monsters/0/Percent_Hp", 2147483648.0, "monsters[0]", "Percent_Hp",
       "out of range [0, 1000]"},
      {"skills.json", "/skillData/0/cooltimer/0", 0, "skillData[0]", "cooltimer[0]",
       "out of range [0.05, 3600], found 0"},
      {"skills.json", "/skillData/3/bulletsSize/1", 2147483647, "skillData[3]", "bulletsSize[1]",
       "out of range [0, 100]"},
      {"language.json", "/Speech/0/value", Many(100, "text"), "Speech[0]", "value",
       "expected 0 to 64 entries, found 100"},
      {"arena.json", "/scenery", Many(10400, json::object()), "", "scenery",
       "expected 0 to 256 entries, found 10400"},
      {"arena.json", "/markers", Many(200000, json::object()), "", "markers",
       "expected 0 to 64 entries, found 200000"},
      {"spawner.json", "/warring/pages", Many(200000, json::object()), "warring", "pages",
       "expected 0 to 64 entries, found 200000"},
      {"spawner.json", "/warring/pages/0/fontSize", 0, "warring.pages[0]", "fontSize",
       "out of range [1, 512], found 0"},
      {"spawner.json", "/EnemySpwan/levelTime", -5, "EnemySpwan", "levelTime",
       "out of range [1, 86400]"},
      {"player.json", "/hero/maxHP", -100, "hero", "maxHP", "out of range [1, 100000000]"},
      {"player.json", "/hero/die/burst", 2147483647, "hero.die", "burst",
       "out of range [0, 10000], found 2147483647"},
      {"enemies.json", "/monsters/agent/speed", -1, "monsters.agent", "speed",
       "out of range [0, 10000]"},
      {"swords.json", "/swords/0/trail/time", 1e9, "swords[0].trail", "time",
       "out of range [0, 3600]"},
      {"skill_bullets.json", "/skillFX/swordCount", 2147483647, "skillFX", "swordCount",
       "out of range [0, 1000]"},
      {"run.json", "/timeLabel/fontSize", 100000, "timeLabel", "fontSize", "out of range [1, 512]"},
      {"scene.json", "/MainCamera/fieldOfView", 0, "MainCamera", "fieldOfView",
       "out of range [1, 179]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + c.pointer);
    // Parsed afresh from the shipped text, so each case carries exactly one wrong value.
    json table = json::parse(shipped.at(c.file));
    // Assigning through a JSON pointer creates missing object keys, so a stale path would quietly
    // test an invented record. Requiring the parent catches that; the last key itself may be new.
    ASSERT_TRUE(table.contains(json::json_pointer(c.pointer).parent_pointer()));
    table[json::json_pointer(c.pointer)] = c.value;
    try {
      Load(c.file, table.dump());
      ADD_FAILURE() << "loaded";
    } catch (const DataError& e) {
      // Looks for the name anywhere in the reported file, because some loaders are given the bare
      // name and others a path beginning with "data/".
      EXPECT_NE(e.file().find(c.file), std::string::npos) << e.what();
      EXPECT_EQ(e.record(), c.record) << e.what();
      EXPECT_EQ(e.field(), c.field) << e.what();
      // rfind with position 0 can only match at the start, so this is a prefix test. An expected
      // text may therefore leave out the "found" part.
      EXPECT_EQ(e.message().rfind(c.message, 0), 0u) << e.what();
    }
  }
  // The shipped tables keep within every bound.
  for (const auto& [file, text] : shipped) {
    // This table has no loader of its own in Load, and at() would throw for it.
    if (file == "skill_texts.json") continue;  // read with skills.json
    // Load writes the shipped text back before reading it, which also replaces the damaged version
    // left by the cases above.
    EXPECT_NO_THROW(Load(file, text)) << file;
  }
}

TEST_F(TableBoundsTest, LoadErrorsNameTheirFile) {
  // A language table that does not read names its file as the other tables do.
  try {
    // The asset is named "language" without an extension, yet the error must say "language.json".
    // Its key is text where an integer is expected.
    LanguageManager::Init(TextAsset{"language", R"({"Speech": [{"key": "hello"}]})"});
    ADD_FAILURE() << "loaded";
  } catch (const DataError& e) {
    EXPECT_EQ(std::string(e.what()),
              R"(language.json: Speech[0].key: expected an integer, found "hello")");
  }
  // A scene that names no file for a table is refused at the scene's own entry.
  json scene = json::parse(shipped.at("scene.json"));
  scene["GameRoot"]["skillData"] = "";
  // Build is called with default options below, so the changed scene table has to be in the
  // private folder before that call.
  std::ofstream(root / "data" / "scene.json") << scene.dump();
  Scene built("bounds");
  try {
    GameScene::Build(built, {});
    ADD_FAILURE() << "built";
  } catch (const DataError& e) {
    // The whole text is compared, which fixes the order in which an error is put together: file,
    // then record and field joined by a dot, then the message.
    EXPECT_EQ(
        std::string(e.what()),
        "data/scene.json: GameRoot.skillData: names no file; the game cannot start without it");
  }
}

}  // namespace
}  // namespace swarm::test
