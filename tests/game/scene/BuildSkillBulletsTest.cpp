/*
 * Checks the projectile templates that the skill catalogue refers to, and the loader of the file
 * that describes them. The first tests instantiate each template and look at its components,
 * layers, element flags and path of movement. The parameterised test at the end goes the other
 * way: it spoils one value in a copy of data/skill_bullets.json, points the asset root at that
 * copy and expects a DataError that names the exact spot.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/MeshRenderer.h"
#include "engine/core/LayerMask.h"
#include "engine/data/AssetFiles.h"
#include "engine/data/DataError.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/resources/Instantiate.h"
#include "game/skills/MoveBase.h"
#include "game/skills/SkillFX.h"
#include "game/skills/SwordsRain.h"
#include "game/skills/ThunderSwords.h"
#include "tests/game/skills/ReleaserFixture.h"

namespace swarm::test {
namespace {

// The std::set drops repeats and sorts, so a prefab shared by several skills is tested once.
// Records without prefabName are passed over.
std::vector<std::string> CataloguePrefabs() {
  const auto doc = nlohmann::json::parse(AssetFiles::Load("data/skills.json").text);
  std::set<std::string> names;
  for (const auto& record : doc.at("skillData"))
    if (record.contains("prefabName")) names.insert(record.at("prefabName").get<std::string>());
  return {names.begin(), names.end()};
}

TEST_F(ReleaserTest, EveryCatalogueProjectileHasATemplateThatMeetsTheMonsters) {
  const std::vector<std::string> names = CataloguePrefabs();
  // Fixes the number of distinct names, which also keeps the loop below from passing on an empty
  // list.
  ASSERT_EQ(names.size(), 11u);
  const int enemy = LayerMask::NameToLayer("Enemy");
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const Prefab* prefab = Resources::LoadPrefab("Skill/Bullets/" + name);
    ASSERT_NE(prefab, nullptr);
    GameObject* go = Instantiate(prefab, Vector3(50.0f, 0.0f, 50.0f), Quaternion::identity());
    auto* b = go->GetComponent<Bulltes>();
    ASSERT_NE(b, nullptr);
    ASSERT_NE(b->move, nullptr);
    EXPECT_EQ(b->move, go->GetComponent<MoveBase>());
    // The flags add up to 0 or 1: a projectile carries one of these elements at most, and none is
    // allowed, as with FireBall.
    EXPECT_LE(int(b->ice) + int(b->pois) + int(b->thund), 1);
    EXPECT_FALSE(go->GetComponentsInChildren<MeshRenderer>().empty());
    // True means that two layers pass through each other, so a projectile has to meet enemies but
    // not others on its own layer.
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(go->layer(), enemy));
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(go->layer(), go->layer()));
    auto* trigger = go->GetComponent<SphereCollider>();
    if (dynamic_cast<SwordsRain*>(b)) {
      EXPECT_EQ(trigger, nullptr);  // the zone strikes by itself
    } else {
      ASSERT_NE(trigger, nullptr);
      EXPECT_TRUE(trigger->isTrigger());
    }
  }
  // Loaded by its own path because it lies outside Skill/Bullets/ and so is not reached by the
  // loop.
  const Prefab* sword = Resources::LoadPrefab("Skill/ThunderSwords");
  ASSERT_NE(sword, nullptr);
  GameObject* go = Instantiate(sword, Vector3::zero(), Quaternion::identity());
  ASSERT_NE(go->GetComponent<ThunderSwords>(), nullptr);
  EXPECT_NE(go->GetComponent<ThunderSwords>()->fx2, nullptr);
}

TEST_F(ReleaserTest, ElementsPickTheirFlagsAndPaths) {
  struct Expect {
    const char* name;
    bool ice, pois, thund;
    MoveType path;
  };
  const Expect table[] = {{"IceBall", true, false, false, MoveType::traceCurve},
                          {"FireBall", false, false, false, MoveType::forward},
                          {"PoisonFog", false, true, false, MoveType::round},
                          {"Thunderbolt", false, false, true, MoveType::round},
                          {"Tornado", false, false, false, MoveType::moveCurve}};
  for (const Expect& e : table) {
    SCOPED_TRACE(e.name);
    GameObject* go = Instantiate(Resources::LoadPrefab(std::string("Skill/Bullets/") + e.name));
    auto* b = go->GetComponent<Bulltes>();
    EXPECT_EQ(b->ice, e.ice);
    EXPECT_EQ(b->pois, e.pois);
    EXPECT_EQ(b->thund, e.thund);
    EXPECT_EQ(b->move->moveType, e.path);
    if (!e.ice) {
      EXPECT_NE(b->fx, nullptr);
    }
  }
}

TEST_F(ReleaserTest, TheUltimateSkillObjectIsBuiltHidden) {
  SkillFX* fx = BuildSkillBullets::BuildSkillFX();
  ASSERT_NE(fx, nullptr);
  EXPECT_EQ(fx->gameObject()->name(), "SkillFX");
  EXPECT_FALSE(fx->gameObject()->activeSelf());
  EXPECT_NE(fx->build, nullptr);
  EXPECT_NE(fx->drop, nullptr);
  EXPECT_NE(fx->animator, nullptr);
  EXPECT_NE(fx->material, nullptr);
  ASSERT_FALSE(fx->points.empty());
  ASSERT_TRUE(fx->swords);
  EXPECT_GT(fx->swords->transform()->childCount(), 0);
}

// A copy of the shipped file with one value broken.
struct Broken {
  const char* name;
  // Just the first match in the file is replaced, so record has to name the entry where that first
  // match stands.
  const char* find;
  const char* replace;
  const char* record;
  const char* field;
};

class BrokenBulletsFile : public ::testing::TestWithParam<Broken> {};

TEST_P(BrokenBulletsFile, NamesFileRecordAndField) {
  namespace fs = std::filesystem;
  const Broken& c = GetParam();
  AssetFiles::SetRoot("");
  const std::string original = AssetFiles::Load("data/skill_bullets.json").text;
  const std::string previousRoot = AssetFiles::Root();
  std::string text = original;
  const std::size_t at = text.find(c.find);
  // If the shipped file is reworded, the test stops here and prints the text it looked for;
  // replace would throw on npos.
  ASSERT_NE(at, std::string::npos) << c.find;
  text.replace(at, std::string(c.find).size(), c.replace);
  // The process id keeps test processes that run at the same time out of each other's folder.
  const fs::path root = fs::temp_directory_path() / ("swarm-bullets-" + std::to_string(::getpid()));
  fs::create_directories(root / "data");
  // The unnamed stream closes at the end of this statement, so the text is written out before Load
  // reads it.
  std::ofstream(root / "data/skill_bullets.json", std::ios::trunc) << text;
  AssetFiles::SetRoot(root.string());
  try {
    BuildSkillBullets::Load();
    // Reached when Load did not throw. The failure is non-fatal, so the root is still restored and
    // the folder removed.
    ADD_FAILURE() << "loaded a broken file";
  } catch (const DataError& e) {
    EXPECT_EQ(e.file(), "data/skill_bullets.json") << e.what();
    EXPECT_EQ(e.record(), c.record) << e.what();
    EXPECT_EQ(e.field(), c.field) << e.what();
  }
  AssetFiles::SetRoot(previousRoot);
  fs::remove_all(root);
}

// Each search text must match the file's spacing exactly, line breaks included. TwoElements turns
// on pois beside ice, and the error is expected on thund, not on the edited field. The name
// becomes part of the test's name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    BuildSkillBullets, BrokenBulletsFile,
    ::testing::Values(
        Broken{"UnknownPath", "\"moveType\": \"forward\"", "\"moveType\": \"zigzag\"", "bullets[0]",
               "moveType"},
        Broken{"UnknownKind", "\"kind\": \"bullet\"", "\"kind\": \"laser\"", "bullets[0]", "kind"},
        Broken{"UnknownEffect", "\"fx\": \"FireHit\"", "\"fx\": \"NoSuchHit\"", "bullets[0]", "fx"},
        Broken{"UnknownMesh", "\"mesh\": \"orb\"", "\"mesh\": \"teapot\"", "bullets[0].look",
               "mesh"},
        Broken{"UnknownLayer", "\"layer\": \"Ignore Raycast\"", "\"layer\": \"Nowhere\"", "",
               "layer"},
        Broken{"TwoElements", "\"ice\": true,\n      \"pois\": false",
               "\"ice\": true,\n      \"pois\": true", "bullets[2]", "thund"},
        Broken{"WrongType", "\"radius\": 0.6", "\"radius\": \"wide\"", "bullets[0]", "radius"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace swarm::test
