/*
 * Checks that the sword templates take their values from swords.json and that damaged tables are
 * refused with the right file, record and field. Tests change the parsed table in memory, write it
 * to a private asset root, then either register the templates and instantiate them or expect
 * BuildSwords::Load to throw. It builds on SceneFixture because the templates are turned into real
 * objects and their components inspected.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/anim/Material.h"
#include "engine/anim/MeshFilter.h"
#include "engine/anim/MeshKind.h"
#include "engine/anim/MeshRenderer.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TrailRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/data/AssetFiles.h"
#include "engine/data/DataError.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "game/scene/BuildSwords.h"
#include "game/skills/SwordsAttack.h"
#include "tests/support/SceneFixture.h"

namespace swarm::test {
namespace {

// The shipped sword file, changed or broken one way at a time in a private asset folder.
class SwordDataTest : public SceneFixture {
 protected:
  void SetUp() override {
    // The base fixture is set up before anything here, as Make later creates objects that need it.
    SceneFixture::SetUp();
    AssetFiles::SetRoot("");
    // Root() still names the shipped assets here. It changes only at the end of SetUp, once the
    // table is in memory.
    std::ifstream in(std::filesystem::path(AssetFiles::Root()) / "data" / "swords.json");
    shipped = nlohmann::json::parse(in);
    root = std::filesystem::temp_directory_path() / ("swarm-swords-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "data");
    AssetFiles::SetRoot(root.string());
  }
  void TearDown() override {
    // The scene goes first, while the templates its objects were made from are still registered.
    // Only then are the registry and the folder cleared.
    SceneFixture::TearDown();
    AssetFiles::SetRoot("");
    Resources::Clear();
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }

  // The stream lives for this one statement, so the table is flushed and closed when Write
  // returns.
  void Write(const nlohmann::json& j) { std::ofstream(root / "data" / "swords.json") << j.dump(); }

  // Damages a copy of the table, writes it and hands back the error the loader threw. A load that
  // succeeds is recorded as a failure, but execution goes on, so the function still has to return
  // an error object.
  DataError LoadBroken(const std::function<void(nlohmann::json&)>& edit) {
    nlohmann::json broken = shipped;
    edit(broken);
    Write(broken);
    try {
      BuildSwords::Load();
    } catch (const DataError& e) {
      return e;
    }
    ADD_FAILURE() << "the broken file loaded";
    return DataError("", "", "", "");
  }

  // Instantiates the template at the origin without rotation. A missing template is reported with
  // its path and gives null, so a caller can stop with an ASSERT.
  GameObject* Make(const std::string& path) {
    const Prefab* prefab = Resources::LoadPrefab(path);
    EXPECT_NE(prefab, nullptr) << path;
    return prefab ? Instantiate(*prefab, Vector3::zero(), Quaternion::identity()) : nullptr;
  }

  // Finds a form by its name, not its index, and returns a reference into `j`, so assigning
  // through the result changes the table itself. For an unknown name it records a failure and
  // returns the whole table, because a reference has to refer to something.
  nlohmann::json& Form(nlohmann::json& j, const std::string& name) {
    for (auto& s : j["swords"])
      if (s["name"] == name) return s;
    ADD_FAILURE() << "no form " << name;
    return j;
  }

  nlohmann::json shipped;
  std::filesystem::path root;
};

// The expected values are read from the same table the templates were built from, so retuning
// swords.json does not break this test; only a value lost or altered on the way does.
TEST_F(SwordDataTest, TheShippedFormsAreDrawableSwordsWithTheirFileValues) {
  Write(shipped);
  BuildSwords::RegisterTemplates();
  for (const char* form : BuildSwords::kForms) {
    SCOPED_TRACE(form);
    const nlohmann::json& v = Form(shipped, form);
    GameObject* go = Make(std::string("Skill/Swords/") + form);
    ASSERT_NE(go, nullptr);
    auto* sword = go->GetComponent<SwordsAttack>();
    ASSERT_NE(sword, nullptr);
    EXPECT_FLOAT_EQ(sword->movespeed, v["movespeed"].get<float>());
    EXPECT_EQ(sword->isfire, v["isfire"].get<bool>());
    EXPECT_EQ(static_cast<int>(sword->type), v["type"].get<int>());
    ASSERT_NE(sword->fx, nullptr);
    // Compares pointers: the sword has to hold the registered effect prefab itself, not an equal
    // copy.
    EXPECT_EQ(sword->fx, Resources::LoadPrefab("Effect/" + v["fx"].get<std::string>()));
    auto* filter = go->GetComponent<MeshFilter>();
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->mesh().kind(), MeshKind::Sword);
    auto* renderer = go->GetComponent<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_NE(renderer->sharedMaterial(), nullptr);
    EXPECT_FLOAT_EQ(renderer->sharedMaterial()->color().r, v["look"]["color"]["r"].get<float>());
    ASSERT_NE(sword->trailRenderer, nullptr);
    // The sword's own field must refer to the trail on this instance. A reference still pointing
    // at the template's trail would fail here.
    EXPECT_EQ(sword->trailRenderer, go->GetComponent<TrailRenderer>());
    EXPECT_FLOAT_EQ(sword->trailRenderer->time(), v["trail"]["time"].get<float>());
    // Works in both directions: a flame must be present when the file asks for one and absent when
    // it does not.
    EXPECT_EQ(go->GetComponentInChildren<ParticleSystem>() != nullptr, v["withFlame"].get<bool>());
  }
  // Only the fire form plays the fire clip and carries a flame.
  EXPECT_TRUE(Form(shipped, "Fire")["isfire"].get<bool>());
  EXPECT_FALSE(Form(shipped, "Normal")["isfire"].get<bool>());
  GameObject* hit = Make("Effect/SwordHit");
  ASSERT_NE(hit, nullptr);
  EXPECT_NE(hit->GetComponent<ParticleSystem>(), nullptr);
  EXPECT_NE(Resources::LoadPrefab("Effect/FireSwordHit"), nullptr);
}

TEST_F(SwordDataTest, ValuesComeFromTheFile) {
  // Form returns a reference into `shipped`, so these edits change the fixture's copy and must
  // come before Write. SetUp parses the file afresh for each test, so they do not spread.
  Form(shipped, "Rage")["movespeed"] = 33.5;
  // The file holds the weapon type as a number; 3 has to arrive as WeaponType::Fire.
  Form(shipped, "Rage")["type"] = 3;
  Form(shipped, "Normal")["fx"] = "";
  Write(shipped);
  BuildSwords::RegisterTemplates();
  auto* rage = Make("Skill/Swords/Rage")->GetComponent<SwordsAttack>();
  EXPECT_FLOAT_EQ(rage->movespeed, 33.5f);
  EXPECT_EQ(rage->type, WeaponType::Fire);
  EXPECT_EQ(Make("Skill/Swords/Normal")->GetComponent<SwordsAttack>()->fx, nullptr);
}

TEST_F(SwordDataTest, ABrokenFileNamesTheFileRecordAndField) {
  struct Case {
    const char* what;
    std::function<void(nlohmann::json&)> edit;
    std::string record;
    std::string field;
  };
  // Covers wrong values, a wrong type, a missing form and a repeated name. When "Normal" is given
  // to swords[1], the error names swords[1], the entry that repeats it. When a form is erased
  // there is no entry to blame, so the field is the list "swords" itself.
  const Case cases[] = {
      {"unknown mesh", [](nlohmann::json& j) { j["swords"][1]["look"]["mesh"] = "spoon"; },
       "swords[1].look", "mesh"},
      {"weapon type out of range", [](nlohmann::json& j) { j["swords"][0]["type"] = 7; },
       "swords[0]", "type"},
      {"speed not positive", [](nlohmann::json& j) { j["swords"][2]["movespeed"] = 0; },
       "swords[2]", "movespeed"},
      {"unlisted effect", [](nlohmann::json& j) { j["swords"][0]["fx"] = "Nope"; }, "swords[0]",
       "fx"},
      {"negative trail", [](nlohmann::json& j) { j["swords"][1]["trail"]["time"] = -1; },
       "swords[1].trail", "time"},
      {"text for a number", [](nlohmann::json& j) { j["swords"][0]["movespeed"] = "fast"; },
       "swords[0]", "movespeed"},
      {"form missing", [](nlohmann::json& j) { j["swords"].erase(2); }, "", "swords"},
      {"name twice", [](nlohmann::json& j) { j["swords"][1]["name"] = "Normal"; }, "swords[1]",
       "name"},
  };
  for (const Case& c : cases) {
    // Each pass starts from the unchanged table, so a case never sees the damage of the one before
    // it.
    const DataError e = LoadBroken(c.edit);
    EXPECT_EQ(e.file(), "data/swords.json") << c.what;
    EXPECT_EQ(e.record(), c.record) << c.what;
    EXPECT_EQ(e.field(), c.field) << c.what << ": " << e.what();
  }
}

}  // namespace
}  // namespace swarm::test
