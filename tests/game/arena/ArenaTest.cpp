/*
 * Boots the whole game through a harness and checks the arena: how the ground follows the player,
 * how loading and resetting interact with that, and how level markers behave. The ground tests
 * share one path: the fixture places the player, runs a frame and reads back the map's position,
 * so they observe the game's own update instead of calling the rule directly. A second group
 * writes broken JSON into a temporary asset root and expects the loaders to throw an error that
 * pinpoints the bad value. The last test pins key numbers of the shipped data files.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/anim/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/AssetFiles.h"
#include "engine/data/DataError.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "game/arena/Map.h"
#include "game/arena/MapManager.h"
#include "game/frame/BasePanel.h"
#include "game/frame/UIManager.h"
#include "game/home/LevelUI.h"
#include "game/persist/SetInfo.h"
#include "game/scene/BuildArena.h"
#include "game/scene/BuildPlayer.h"
#include "tests/support/harness.h"

namespace swarm {
namespace {

class ArenaHome : public ::testing::Test {
 protected:
  void SetUp() override {
    h.Boot();
    map = MapManager::instance;
    // A fatal failure in SetUp makes gtest skip the test body, so the tests can use map, its tiles
    // and hero without checking them again.
    ASSERT_NE(map, nullptr);
    ASSERT_FALSE(map->grounds.empty());
    hero = map->player.get();
    ASSERT_NE(hero, nullptr);
    ASSERT_TRUE(hero->CompareTag("Player"));
  }

  // Puts the player at `p` and runs a frame; returns where the ground is then.
  Vector3 GroundAfter(const Vector3& p) {
    hero->transform()->position(p);
    h.Frames(1);
    return map->transform()->position();
  }

  test::Harness h;
  // Borrowed pointers into the booted game, filled by SetUp; nothing here deletes them.
  MapManager* map = nullptr;
  GameObject* hero = nullptr;
};

struct GroundCase {
  // Becomes the test's name suffix, so it must be unique and hold only letters, digits and
  // underscores, as gtest requires.
  const char* name;
  Vector3 player;
  Vector3 ground;
};

// WithParamInterface adds GetParam to a class that already has a gtest base through ArenaHome;
// deriving from TestWithParam as well would bring in a second one.
class EndlessGround : public ArenaHome, public ::testing::WithParamInterface<GroundCase> {};

TEST_P(EndlessGround, JumpsToTheCellOfThePlayer) {
  const GroundCase& c = GetParam();
  // The result depends on where the ground stood before, not on the player alone. From the origin
  // a player at z = 30 leaves it at 0, while in the reset test a player at z = 2.4 brings it from
  // 200 to 100.
  ASSERT_EQ(map->transform()->position(), Vector3::zero());
  EXPECT_EQ(GroundAfter(c.player), c.ground);
}

// The axes follow different rules. Sideways, x is cut toward zero to whole cells of 100: -99 gives
// 0, 150 gives 100 and -250 gives -200. Along z the ground runs ahead of a player going forward,
// so 30.01 already gives 100 and 150 gives 200, but going backward it does not: -150 gives -100.
INSTANTIATE_TEST_SUITE_P(
    Cases, EndlessGround,
    ::testing::Values(
        GroundCase{"thirty_units_stays", {0.0f, 0.0f, 30.0f}, {0.0f, 0.0f, 0.0f}},
        GroundCase{"just_past_thirty_moves", {0.0f, 0.0f, 30.01f}, {0.0f, 0.0f, 100.0f}},
        GroundCase{"positive_quadrant", {150.0f, 0.0f, 150.0f}, {100.0f, 0.0f, 200.0f}},
        GroundCase{"negative_quadrant", {-150.0f, 0.0f, -150.0f}, {-100.0f, 0.0f, -100.0f}},
        GroundCase{"behind_within_a_cell", {0.0f, 0.0f, -30.01f}, {0.0f, 0.0f, 0.0f}},
        GroundCase{"sideways_truncates_toward_zero", {-99.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
        GroundCase{"far_sideways", {-250.0f, 0.0f, 0.0f}, {-200.0f, 0.0f, 0.0f}}),
    [](const ::testing::TestParamInfo<GroundCase>& info) { return std::string(info.param.name); });

TEST_F(ArenaHome, GroundMovesWithEveryTileAndNeverWhenNotEndless) {
  Transform* tile0 = map->grounds[0]->transform();
  Transform* tile1 = map->grounds[1]->transform();
  const Vector3 gap = tile1->position() - tile0->position();
  GroundAfter(Vector3(150.0f, 0.0f, 150.0f));
  // The first tile sits at the map's own position, so it can be compared with the ground's target
  // directly; the gap check then shows that the second tile moved by the same amount.
  EXPECT_EQ(tile0->position(), Vector3(100.0f, 0.0f, 200.0f));
  EXPECT_EQ(tile1->position() - tile0->position(), gap);
  EXPECT_EQ(map->x_0, 1);
  EXPECT_EQ(map->z_0, 2);

  // Both positions below lie several cells away along x, so an endless ground would have moved.
  map->forever = false;
  EXPECT_EQ(GroundAfter(Vector3(-400.0f, 0.0f, -400.0f)), Vector3(100.0f, 0.0f, 200.0f));
  EXPECT_EQ(GroundAfter(Vector3(900.0f, 0.0f, 40.0f)), Vector3(100.0f, 0.0f, 200.0f));
}

TEST_F(ArenaHome, LoadingFreezesTheGroundUntilTheNextFrame) {
  ASSERT_NE(UIManager::Instance().TopPanel(), nullptr);
  auto* cc = hero->GetComponent<CharacterController>();
  ASSERT_NE(cc, nullptr);
  // Switched off first so that the check after the frame proves the load itself turns it back on.
  cc->enabled(false);
  map->LoadLevel();
  EXPECT_TRUE(map->loading);
  // z = 80 would normally pull the ground to 100, as the last line of this test shows; here the
  // frame that finishes the load leaves it at zero.
  EXPECT_EQ(GroundAfter(Vector3(0.0f, 0.0f, 80.0f)), Vector3::zero());
  EXPECT_FALSE(map->loading);
  EXPECT_TRUE(cc->enabled());
  EXPECT_EQ(UIManager::Instance().TopPanel(), nullptr) << "the home panel was popped";
  EXPECT_EQ(GroundAfter(Vector3(0.0f, 0.0f, 80.0f)), Vector3(0.0f, 0.0f, 100.0f));
}

TEST_F(ArenaHome, ResetPutsThePlayerBackAndLeavesTheGround) {
  GroundAfter(Vector3(150.0f, 0.0f, 150.0f));
  map->LoadLevel();
  // Called before any frame runs, while the load is still pending. The ground is checked once
  // right after the reset, which leaves it alone, and again after two frames, when the usual
  // following has moved it.
  map->ResetMap();
  EXPECT_EQ(hero->transform()->position(), Vector3(0.0f, 0.0f, 2.4f));
  EXPECT_FALSE(map->loading) << "a load cut short does not freeze the ground";
  EXPECT_EQ(map->transform()->position(), Vector3(100.0f, 0.0f, 200.0f));
  h.Frames(2);
  ASSERT_NE(UIManager::Instance().TopPanel(), nullptr) << "the stopped load pops nothing";
  // The start lies in the row ahead of z = 0.
  EXPECT_EQ(map->transform()->position(), Vector3(0.0f, 0.0f, 100.0f));
}

TEST_F(ArenaHome, SceneryAndDecorationStandReady) {
  ASSERT_TRUE(map->idle.get());
  EXPECT_TRUE(map->idle->activeSelf());
  EXPECT_EQ(map->curry.get(), map->grounds[0].get());
  int trees = 0;
  for (const auto& tile : map->grounds)
    for (Transform* child : tile->transform()->children())
      if (child->gameObject()->layer() == LayerMask::NameToLayer("Tree")) {
        ++trees;
        auto* trunk = child->gameObject()->GetComponent<CapsuleCollider>();
        ASSERT_NE(trunk, nullptr);
        EXPECT_TRUE(trunk->isTrigger());
      }
  // Keeps the loop from passing without having checked a single tree.
  EXPECT_GT(trees, 0);
}

TEST_F(ArenaHome, MarkersStartWithWallsHiddenAndTheFlyCapsuleOff) {
  GameObject* marker = h.Find("TargetLevel_0");
  ASSERT_NE(marker, nullptr);
  Map* m = marker->GetComponent<Map>();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->index, 0);
  ASSERT_NE(m->flyCollider, nullptr);
  EXPECT_FALSE(m->flyCollider->enabled());
  EXPECT_FLOAT_EQ(m->flyCollider->radius(), 25.0f);
  EXPECT_FLOAT_EQ(m->flyCollider->height(), 66.0f);
  EXPECT_EQ(m->flyCollider->center(), Vector3(0.0f, -10.0f, 0.0f));
  ASSERT_TRUE(m->playColliders.get());
  EXPECT_FALSE(m->playColliders->activeSelf());
}

TEST_F(ArenaHome, MarkerLabelRule) {
  GameObject* marker = h.Find("TargetLevel_3");
  ASSERT_NE(marker, nullptr);
  Map* m = marker->GetComponent<Map>();
  ASSERT_NE(m, nullptr);
  Camera* camera = Camera::main();
  ASSERT_NE(camera, nullptr);
  // In front of the home camera, 10 units from the player.
  const Vector3 player = hero->transform()->position();
  marker->transform()->position(player + Vector3(0.0f, 0.0f, 10.0f));
  float distance = 0.0f;
  EXPECT_TRUE(m->ShowsLabel(distance));
  EXPECT_NEAR(distance, 10.0f, 1e-4f);
  EXPECT_FLOAT_EQ(Map::LabelScale(distance), 1.0f);

  // Still straight ahead, so only the distance can refuse the label. The distance is written even
  // when the answer is false.
  marker->transform()->position(player + Vector3(0.0f, 0.0f, 501.0f));
  EXPECT_FALSE(m->ShowsLabel(distance));
  EXPECT_NEAR(distance, 501.0f, 1e-3f);
  marker->transform()->position(player + Vector3(0.0f, 0.0f, -60.0f));  // behind the camera
  EXPECT_FALSE(m->ShowsLabel(distance));
  EXPECT_FLOAT_EQ(Map::LabelScale(510.0f), 0.0f);

  // Locked once its level is beyond the furthest unlocked one.
  SetInfo::Game_Level(2);
  EXPECT_TRUE(m->Locked());
  SetInfo::Game_Level(3);
  EXPECT_FALSE(m->Locked());
  // Behind the camera: no label is held.
  h.Frames(2);
  EXPECT_EQ(m->levelUI.get(), nullptr);
}

// A private asset folder holding one data file, used as the asset root while it lives.
class DataFolder {
 public:
  DataFolder(const std::string& file, const std::string& text) {
    // The process id separates test processes running at the same time, and the counter separates
    // folders made within one process.
    root_ = std::filesystem::temp_directory_path() /
            ("swarm_arena_" + std::to_string(::getpid()) + "_" + std::to_string(++count_));
    std::filesystem::create_directories(root_ / "data");
    // The temporary stream is closed at the end of this statement, so the text is on disk before a
    // loader can read it.
    std::ofstream(root_ / "data" / file) << text;
    AssetFiles::SetRoot(root_.string());
  }
  ~DataFolder() {
    AssetFiles::SetRoot("");
    std::error_code ignored;
    // The error_code overload reports a failed removal without throwing a filesystem error out of
    // the destructor.
    std::filesystem::remove_all(root_, ignored);
  }

 private:
  std::filesystem::path root_;
  static inline int count_ = 0;
};

struct BadValues {
  const char* name;
  // Also picks the loader: "arena.json" goes to BuildArena, anything else to BuildPlayer.
  const char* file;
  const char* text;
  // Path to the object at fault, with dots for nesting and a zero-based index for lists, as in
  // "hero.body" and "scenery[0]".
  const char* record;
  const char* field;
};

class ValueFiles : public ::testing::TestWithParam<BadValues> {};

TEST_P(ValueFiles, AreRefusedNamingFileRecordAndField) {
  const BadValues& c = GetParam();
  DataFolder folder(c.file, c.text);
  try {
    if (std::string(c.file) == "arena.json")
      BuildArena::Load();
    else
      BuildPlayer::Load();
    // Reached only if the loader accepted the bad text. FAIL records the failure and returns, so
    // the handler below does not see it; an exception of another type escapes the handler and
    // gtest reports it as a failure.
    FAIL() << "accepted";
  } catch (const DataError& e) {
    EXPECT_EQ(e.file(), std::string("data/") + c.file);
    EXPECT_EQ(e.record(), c.record) << e.what();
    EXPECT_EQ(e.field(), c.field) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ValueFiles,
    ::testing::Values(
        BadValues{"no_tiles", "arena.json", R"({"tiles": {"offsets": []}})", "tiles", "offsets"},
        BadValues{"unknown_scenery", "arena.json",
                  R"({"tiles": {"offsets": [{"x": 0, "y": 0}]}, "scenery": [{"kind": "bush"}]})",
                  "scenery[0]", "kind"},
        BadValues{"wrong_type", "arena.json", R"({"forever": "yes"})", "", "forever"},
        BadValues{"unknown_marker_mesh", "arena.json",
                  R"({"tiles": {"offsets": [{"x": 0, "y": 0}]}, "marker": {"mesh": "tower"}})",
                  "marker", "mesh"},
        BadValues{"unknown_body_mesh", "player.json", R"({"hero": {"body": {"mesh": "knight"}}})",
                  "hero.body", "mesh"},
        BadValues{"animator_to_unknown_state", "player.json",
                  R"({"hero": {"animator": {"parameters": [], "layers": [{"name": "Base",
                      "states": [{"name": "Idle"}], "transitions": [{"to": "Fly",
                      "hasExitTime": true}]}]}}})",
                  "hero", "animator"}),
    [](const ::testing::TestParamInfo<BadValues>& info) { return std::string(info.param.name); });

// These figures mirror the shipped data, so adding a tile or marker, or retuning the hero's health
// or the joystick radius, means updating them here too.
TEST(ArenaValues, ShippedFilesLoad) {
  const BuildArena::Values arena = BuildArena::Load();
  EXPECT_EQ(arena.tiles.offsets.size(), 9u);
  EXPECT_EQ(arena.tiles.offsets[0], Vector2(0.0f, 0.0f)) << "the reference tile is the centre";
  EXPECT_EQ(arena.markers.size(), 20u);
  const BuildPlayer::Values player = BuildPlayer::Load();
  EXPECT_EQ(player.hero.maxHP, 800);
  EXPECT_EQ(player.joystick.joystickRadius, 200);
}

}  // namespace
}  // namespace swarm
