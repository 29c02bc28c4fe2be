/*
 * Checks the elemental skill templates from two sides. One test boots the whole game through
 * Harness and looks at the instantiated templates, the hero's wiring and the row of lent skills.
 * The ElementalDataTest fixture copies the shipped elemental.json, damages one value per case in a
 * private asset root and expects BuildElemental::Load to throw a DataError that points at the
 * damage. The last test hands a hand-made skill record to BuildSkillBullets::CheckCatalogue. The
 * asset root and the Resources registry are shared by the whole process, so tests that change them
 * put them back.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/data/AssetFiles.h"
#include "engine/data/DataError.h"
#include "engine/physics/SphereCollider.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "game/player/PlayerController.h"
#include "game/progression/OnTrialSkillUI.h"
#include "game/progression/ShowTemp.h"
#include "game/scene/BuildElemental.h"
#include "game/scene/BuildSkillBullets.h"
#include "game/skills/AttackBase.h"
#include "game/skills/ExistType.h"
#include "game/skills/FireAttack.h"
#include "game/skills/IceAttack.h"
#include "game/skills/MagicAttack.h"
#include "game/skills/MagnetRing.h"
#include "game/skills/PoisonAttack.h"
#include "game/skills/SkillManager.h"
#include "game/skills/SkillMsg2.h"
#include "game/skills/ThunderAttack.h"
#include "game/skills/WindAttack.h"
#include "tests/support/harness.h"

namespace swarm::test {
namespace {

TEST(ElementalScene, TheTemplatesTheHeroAndTheShowcaseAreBuilt) {
  Harness h;
  h.Boot();
  // Pairs each load path with a check for the one component that path must carry, so two templates
  // swapped between paths would fail even though both load.
  const struct {
    const char* path;
    std::function<bool(GameObject*)> kind;
  } templates[] = {
      {MagicAttack::kIcePath,
       [](GameObject* go) { return go->GetComponent<IceAttack>() != nullptr; }},
      {MagicAttack::kFirePath,
       [](GameObject* go) { return go->GetComponent<FireAttack>() != nullptr; }},
      {MagicAttack::kPoisonPath,
       [](GameObject* go) { return go->GetComponent<PoisonAttack>() != nullptr; }},
      {MagicAttack::kThunderPath,
       [](GameObject* go) { return go->GetComponent<ThunderAttack>() != nullptr; }},
      {MagicAttack::kWindPath,
       [](GameObject* go) { return go->GetComponent<WindAttack>() != nullptr; }},
  };
  for (const auto& t : templates) {
    SCOPED_TRACE(t.path);
    const Prefab* prefab = Resources::LoadPrefab(t.path);
    // A null prefab ends the whole test here, not just this pass, because the next line
    // instantiates it. The trace above tells which path it was.
    ASSERT_NE(prefab, nullptr);
    GameObject* go = Instantiate(prefab, Vector3(40.0f, 0.0f, 40.0f), Quaternion::identity());
    EXPECT_TRUE(t.kind(go));
    auto* trigger = go->GetComponent<SphereCollider>();
    ASSERT_NE(trigger, nullptr);
    // The collider has to be a trigger: a solid one would push bodies apart instead of only
    // reporting the overlap.
    EXPECT_TRUE(trigger->isTrigger());
  }
  GameObject* spike = Instantiate(Resources::LoadPrefab(ShowTemp::kSpikePath));
  ASSERT_NE(spike, nullptr);
  EXPECT_EQ(spike->GetComponent<AttackBase>(), nullptr);  // a look only

  PlayerController* hero = PlayerController::instance;
  ASSERT_NE(hero->magicAttack, nullptr);
  // The attack component must sit on the hero's own object, not on a child or a separate one.
  EXPECT_EQ(hero->magicAttack->gameObject(), hero->gameObject());
  EXPECT_NE(hero->magicAttack->fireTemplate, nullptr);
  ASSERT_NE(MagnetRing::_instance, nullptr);
  EXPECT_FALSE(MagnetRing::_instance->ring->activeSelf());  // hidden on the home screen
  GameObject* mask = h.Find("Canvas/UIMask");
  ASSERT_NE(mask, nullptr);
  EXPECT_FALSE(mask->activeSelf());
  ASSERT_NE(ShowTemp::instance, nullptr);
  EXPECT_NE(ShowTemp::instance->material, nullptr);

  // The battle screen's row shows the lent skills only.
  GameObject* row = h.Find("Canvas/TrialSkills");
  ASSERT_NE(row, nullptr);
  auto* ui = row->GetComponent<OnTrialSkillUI>();
  ASSERT_NE(ui, nullptr);
  // Guards the icons[0] accesses below, which would be undefined on an empty list.
  ASSERT_FALSE(ui->icons.empty());
  // Tapping start leaves the home screen. The half second that follows lets the run begin before
  // the row is read.
  ASSERT_TRUE(h.Tap("Canvas/HomePanel(Clone)/button_Start"));
  h.Seconds(0.5f);
  EXPECT_FALSE(ui->icons[0]->gameObject()->activeSelf());  // the default weapon is no trial
  // No time is run between this call and the checks, so the row has to show the icon within
  // AddTempSkill itself and not on a later frame.
  SkillManager::_instance->AddTempSkill(116, 20.0f);
  EXPECT_TRUE(ui->icons[0]->gameObject()->activeSelf());
  EXPECT_EQ(ui->icons[0]->sprite(),
            "Skill/" + SkillManager::_instance->GetSkillByID(116)->IconName());
  EXPECT_TRUE(MagnetRing::_instance->ring->activeSelf());  // the run shows the pick-up range
}

// The shipped elemental file, broken one way at a time in a private asset folder.
class ElementalDataTest : public ::testing::Test {
 protected:
  // The shipped table has to be read before the root moves: afterwards Root() names the private
  // folder, which has no table yet.
  void SetUp() override {
    AssetFiles::SetRoot("");
    std::ifstream in(std::filesystem::path(AssetFiles::Root()) / "data" / "elemental.json");
    shipped = nlohmann::json::parse(in);
    // The process id in the folder name keeps test processes running at the same time from
    // overwriting each other's table.
    root =
        std::filesystem::temp_directory_path() / ("swarm-elemental-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "data");
    AssetFiles::SetRoot(root.string());
  }
  void TearDown() override {
    AssetFiles::SetRoot("");
    // With an error_code, remove_all reports trouble through ec instead of throwing, so a failed
    // clean-up cannot fail the test.
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }

  // Applies the edit to a copy, so `shipped` stays whole for the next case in a loop, and returns
  // the error the loader threw. ADD_FAILURE does not leave the function, so an error object is
  // still returned when the load wrongly succeeds.
  DataError LoadBroken(const std::function<void(nlohmann::json&)>& edit) {
    nlohmann::json broken = shipped;
    edit(broken);
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before Load opens it.
    std::ofstream(root / "data" / "elemental.json") << broken.dump();
    try {
      BuildElemental::Load();
    } catch (const DataError& e) {
      return e;
    }
    ADD_FAILURE() << "loaded a broken file";
    return DataError("", "", "", "");
  }

  nlohmann::json shipped;
  std::filesystem::path root;
};

// Each edit damages one place and lists the record path and field expected for it. A wrong value
// is blamed on its own entry, as attacks[2] for a radius of -1. Renaming attacks[3] to "Lightning"
// leaves a required name absent, and that is blamed on the whole list, "attacks".
TEST_F(ElementalDataTest, ABrokenFileNamesTheFileTheRecordAndTheField) {
  const struct {
    const char* name;
    std::function<void(nlohmann::json&)> edit;
    const char* record;
    const char* field;
  } cases[] = {
      {"unknown kind", [](nlohmann::json& j) { j["attacks"][0]["kind"] = "lava"; }, "attacks[0]",
       "kind"},
      {"unknown mesh", [](nlohmann::json& j) { j["attacks"][1]["patch"]["mesh"] = "teapot"; },
       "attacks[1].patch", "mesh"},
      {"a template the missiles load is missing",
       [](nlohmann::json& j) { j["attacks"][3]["name"] = "Lightning"; }, "attacks", "name"},
      {"two of one name", [](nlohmann::json& j) { j["attacks"][1]["name"] = "Ice"; }, "attacks[1]",
       "name"},
      {"negative radius", [](nlohmann::json& j) { j["attacks"][2]["radius"] = -1; }, "attacks[2]",
       "radius"},
      {"wrong type", [](nlohmann::json& j) { j["showTemp"]["size"] = "three"; }, "showTemp",
       "size"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const DataError e = LoadBroken(c.edit);
    EXPECT_EQ(e.file(), "data/elemental.json") << e.what();
    EXPECT_EQ(e.record(), c.record) << e.what();
    EXPECT_EQ(e.field(), c.field) << e.what();
  }
}

// An aura only ends with its releaser: a record that would fire one every cool-down is refused.
TEST(ThunderAuraRecord, ARecordFiringAurasInVolleysIsRefused) {
  BuildSkillBullets::RegisterTemplates();
  auto record = std::make_shared<SkillMsg2>();
  record->SkillID = 116;
  record->prefabName = "Thunderbolt";
  record->existType = ExistType::bytimer;
  // The map shares ownership of the record, so the later changes to record->existType and
  // prefabName are seen by CheckCatalogue without rebuilding the map.
  std::map<int, std::shared_ptr<SkillMsg2>> records{{116, record}};
  try {
    BuildSkillBullets::CheckCatalogue(records, "data/skills.json");
    // Reached only if nothing was thrown. Without it, an accepted record would let the test pass
    // silently.
    ADD_FAILURE() << "an aura fired in volleys was accepted";
  } catch (const DataError& e) {
    EXPECT_EQ(e.file(), "data/skills.json");
    EXPECT_EQ(e.record(), "skillData (SkillID 116)");
    EXPECT_EQ(e.field(), "existType");
  }
  // Same skill and same prefab with only the rule changed: passing now shows that existType alone
  // caused the refusal.
  record->existType = ExistType::always;
  EXPECT_NO_THROW(BuildSkillBullets::CheckCatalogue(records, "data/skills.json"));
  // Other projectiles may use any rule.
  record->prefabName = "FireBall";
  record->existType = ExistType::bycollider;
  EXPECT_NO_THROW(BuildSkillBullets::CheckCatalogue(records, "data/skills.json"));
  // Registered templates live in shared state, so they are dropped here and do not reach the next
  // test in the process.
  Resources::Clear();
}

}  // namespace
}  // namespace swarm::test
