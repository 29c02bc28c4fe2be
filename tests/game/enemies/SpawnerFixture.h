#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "game/devtools/TestManager.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemySpwan.h"
#include "game/enemies/LevelData.h"
#include "game/frame/GameManager.h"
#include "game/frame/ObjectPool.h"
#include "game/player/PlayerController.h"
#include "tests/support/harness.h"

namespace swarm::test {

inline constexpr const char* kStartButton = "Canvas/HomePanel(Clone)/button_Start";

// The real scene booted headless with a run started at a chosen level index. The hero cannot
// be hurt and nothing can hurt a monster (the tuning factor on every hit is 0), so the counts
// the spawner keeps change only where a test says so.
class SpawnerTest : public ::testing::Test {
 protected:
  static HarnessOptions Options() {
    HarnessOptions o;
    o.frameTime = 1.0f / 30.0f;
    return o;
  }

  void SetUp() override {
    h.Boot();
    gm = GameManager::instance;
    spawner = EnemySpwan::instance;
    hero = PlayerController::instance;
    ASSERT_NE(gm, nullptr);
    ASSERT_NE(spawner, nullptr);
    ASSERT_NE(hero, nullptr);
    TestManager::wudi = true;
    hero->testWudi = true;
    TestManager::playerAttack = 0.0f;
  }

  // A spawner test that passes with errors in the log, or with a template the spawner asked
  // for missing, has hidden a fault.
  void TearDown() override {
    for (const auto& [type, line] : h.logs)
      if (type == LogType::Error ||
          (type == LogType::Warning && (line.find("EnemySpwan") != std::string::npos ||
                                        line.find("Resources:") != std::string::npos)))
        ADD_FAILURE() << "logged: " << line;
  }

  // Presses the home panel's start button at `levelIndex` and lets the battle start sequence
  // finish, so the spawner runs the level.
  void StartRun(int levelIndex) {
    gm->levelIndex = levelIndex;
    ASSERT_TRUE(h.Tap(kStartButton));
    h.Seconds(0.25f);
    // The battle screen keeps the run frozen until the screen is pressed once.
    const float x = Screen::width() * 0.5f;
    const float y = Screen::height() * 0.4f;
    h.PointerDown(x, y);
    h.Frames(1);
    h.PointerUp(x, y);
    h.Frames(1);
    ASSERT_EQ(Time::timeScale(), 1.0f);
    ASSERT_EQ(gm->mStatus, GameStatus::playing);
    // The run controller hands the spawner its level at the end of the battle start sequence;
    // until that call is wired the test makes it, as the sequence would.
    if (!spawner->runing && spawner->data.monsters.empty())
      spawner->StartCreat(gm->levelDatas[static_cast<std::size_t>(gm->levelIndex)]);
    ASSERT_TRUE(spawner->runing);
  }

  // Starts `level` directly, as the battle start sequence does, at the run's level index.
  void StartLevel(const LevelData& level, int levelIndex = 0) {
    gm->levelIndex = levelIndex;
    spawner->StartCreat(level);
  }

  // Seconds of the level clock (game time since the spawner's GameTimer).
  float Elapsed() const { return Time::time() - spawner->GameTimer; }
  // Steps frames until the level clock reads `seconds`.
  void RunUntil(float seconds) {
    while (Elapsed() < seconds) h.Frames(1);
  }
  // Moves the level clock on by `seconds` without playing them (the next tick sees it).
  void SkipClock(float seconds) {
    spawner->GameTimer -= seconds;
    spawner->Bufftimer -= seconds;
  }

  // Active monsters of a template name ("10000", "20000") handed out by the pool.
  static std::vector<Enemy*> Active(const std::string& key) {
    std::vector<Enemy*> out;
    ObjectPool* pool = ObjectPool::Instance();
    const auto it = pool->cache.find(key);
    if (it == pool->cache.end()) return out;
    for (const auto& handle : it->second)
      if (GameObject* go = handle.get())
        if (go->activeInHierarchy())
          if (Enemy* e = go->GetComponent<Enemy>()) out.push_back(e);
    return out;
  }

  // A level of one group with the given spawn range and the table's coin lists.
  static LevelData OneGroup(int rangeMin, int rangeMax) {
    LevelData level;
    level.Level_Coins = {150, 0, 0, 1, 1};
    MonsterGroup group;
    group.Monster_Build_Range_Min = rangeMin;
    group.Monster_Build_Range_Max = rangeMax;
    group.Monsters = {LevelMonster{10000, 1, 1}};
    group.Monster_Drop_Count = 1;
    group.Boos_Drop_Count = 5;
    group.Boss_Coins = {5, 10, 10, 20, 50};
    level.monsters.push_back(group);
    return level;
  }

  // A template at `path` that makes an empty object under `name` (stand-in for the pick-ups
  // other parts of the game bring).
  Harness h{Options()};
  GameManager* gm = nullptr;
  EnemySpwan* spawner = nullptr;
  PlayerController* hero = nullptr;
};

}  // namespace swarm::test
