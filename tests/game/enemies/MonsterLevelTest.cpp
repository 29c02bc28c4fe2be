#include <string>
#include <vector>

#include "game/enemies/GameData.h"
#include "game/enemies/MonsterInfo.h"
#include "tests/game/enemies/SpawnerFixture.h"

namespace swarm::test {
namespace {

using MonsterLevelTest = SpawnerTest;

struct CapCase {
  const char* name;
  int levelIndex;
  int runLevel;
  float elapsed;
  int combinations;  // AddMaxEnemySize calls
  int tuningCount;   // the monster-count tuning switch
  bool bossing;
  int cap;
};

TEST_F(MonsterLevelTest, CapFollowsRunLevelAndTimeWithinTheLevelsLimit) {
  const CapCase cases[] = {
      {"first 30 s", 4, 3, 10.0f, 0, 0, false, 10},
      {"first 30 s with tuning", 4, 3, 10.0f, 0, 5, false, 15},
      {"first level", 0, 3, 40.0f, 0, 0, false, 24},
      {"second level", 1, 3, 40.0f, 0, 0, false, 24},
      {"fifth level", 4, 3, 40.0f, 0, 0, false, 38},
      {"fifth level, a combination", 4, 3, 40.0f, 1, 0, false, 53},
      {"fifth level, tuning", 4, 3, 40.0f, 0, 5, false, 43},
      {"first level's limit", 0, 30, 40.0f, 0, 0, false, 90},
      {"limit", 4, 20, 40.0f, 0, 0, false, 120},
      {"limit with tuning", 4, 20, 40.0f, 0, 4, false, 124},
      {"limit raised by a combination", 4, 20, 40.0f, 1, 0, false, 135},
      {"boss phase", 4, 3, 40.0f, 0, 0, true, 20},
  };
  for (const CapCase& c : cases) {
    SCOPED_TRACE(c.name);
    spawner->Clean();
    StartLevel(GameData::levels[static_cast<std::size_t>(c.levelIndex)], c.levelIndex);
    gm->level = c.runLevel;
    for (int i = 0; i < c.combinations; ++i) spawner->AddMaxEnemySize();
    TestManager::EnemyCount_Event.Invoke(c.tuningCount);
    spawner->bossing = c.bossing;
    SkipClock(c.elapsed);
    h.Seconds(0.15f);
    EXPECT_EQ(spawner->maxsize, c.cap);
  }
}

// The ordinary monster's hit points grow with the level being played: (index / 2) × 9 + 90 at
// monster level 1, and the monster level (index / 3 + 1 at the start) scales that by 1.2 a level.
struct HpCase {
  int levelIndex;
  int monsterLevel;  // at the start of the level
  int hp;            // of an ordinary monster at that monster level
  int hpLevel3;      // the same record at monster level 3
};

class OrdinaryMonsterHp : public SpawnerTest, public ::testing::WithParamInterface<HpCase> {};

TEST_P(OrdinaryMonsterHp, FollowsTheLevelOfTheRun) {
  const HpCase c = GetParam();
  ASSERT_NO_FATAL_FAILURE(StartRun(c.levelIndex));
  std::vector<Enemy*> ordinary;
  for (int frame = 0; frame < 600 && ordinary.empty(); ++frame) {
    h.Frames(1);
    // Each level dresses its ordinary monster in a model of its own ("10003" on index 3).
    for (const auto& entry : ObjectPool::Instance()->cache)
      for (Enemy* e : Active(entry.first))
        if (e->id == 10000 && e->mlevel == c.monsterLevel) ordinary.push_back(e);
  }
  ASSERT_FALSE(ordinary.empty());
  EXPECT_EQ(ordinary.front()->curryHP, c.hp);
  Monster* record = MonsterInfo::GetMonsterByID(10000);
  record->Level(3);
  EXPECT_EQ(record->Hp, c.hpLevel3);
}

INSTANTIATE_TEST_SUITE_P(LevelIndices, OrdinaryMonsterHp,
                         ::testing::Values(HpCase{0, 1, 90, 129}, HpCase{3, 2, 118, 142},
                                           HpCase{5, 2, 129, 155}));

// Quick-kill rule: more than 50 kills in each of three 10 s windows in a row raise the monster
// level by one; a window of 50 or fewer starts the count again.
TEST_F(MonsterLevelTest, ThreeQuickWindowsInARowRaiseTheMonsterLevel) {
  StartLevel(GameData::levels[0], 0);
  struct Window {
    int kills;
    int monsterlevel;
  };
  const Window windows[] = {{51, 1}, {51, 1}, {51, 2}, {51, 2}, {50, 2},
                            {51, 2}, {51, 2}, {51, 3}, {0, 3}};
  float end = 10.0f;
  int n = 0;
  for (const Window& w : windows) {
    SCOPED_TRACE("window " + std::to_string(++n));
    for (int i = 0; i < w.kills; ++i) spawner->EnemyCount(false, false);
    RunUntil(end + 0.2f);
    EXPECT_EQ(spawner->monsterlevel, w.monsterlevel);
    end += 10.0f;
  }
  EXPECT_EQ(spawner->expPool, 25.0f * 9);

  // Never above the ceiling (the first level's: levelIndex / 3 + 6).
  spawner->monsterlevel = spawner->maxlevel;
  for (int k = 0; k < 3; ++k) {
    for (int i = 0; i < 60; ++i) spawner->EnemyCount(false, false);
    RunUntil(end + 0.2f);
    end += 10.0f;
  }
  EXPECT_EQ(spawner->monsterlevel, 6);
}

// Completed rewarded videos (the ad wrapper calls OnAdComplete): from the second level on the
// first four lower the ceiling, pulling the monster level down with it; the fifth does nothing.
TEST_F(MonsterLevelTest, FiveVideosLowerTheCeilingFourTimes) {
  StartLevel(GameData::levels[3], 3);
  EXPECT_EQ(spawner->maxlevel, 8);
  spawner->monsterlevel = 7;
  const int ceiling[] = {7, 6, 5, 4, 4};
  const int level[] = {7, 6, 5, 4, 4};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE("video " + std::to_string(i + 1));
    spawner->OnAdComplete(i);
    EXPECT_EQ(spawner->maxlevel, ceiling[i]);
    EXPECT_EQ(spawner->monsterlevel, level[i]);
  }
  EXPECT_EQ(spawner->adCount, 4);

  spawner->Clean();
  StartLevel(GameData::levels[0], 0);
  spawner->OnAdComplete(2);
  EXPECT_EQ(spawner->maxlevel, 6);
  EXPECT_EQ(spawner->adCount, 0);
}

TEST_F(MonsterLevelTest, StartValuesFollowTheLevelIndex) {
  struct Start {
    int levelIndex;
    int monsterlevel;
    int maxlevel;
    float length;
    int maxEnemy;
  };
  const Start starts[] = {{0, 1, 6, 300.0f, 90}, {2, 1, 7, 600.0f, 120}, {7, 3, 9, 600.0f, 120}};
  for (const Start& s : starts) {
    SCOPED_TRACE(s.levelIndex);
    spawner->Clean();
    StartLevel(GameData::levels[static_cast<std::size_t>(s.levelIndex)], s.levelIndex);
    EXPECT_EQ(spawner->monsterlevel, s.monsterlevel);
    EXPECT_EQ(spawner->defLevel, s.monsterlevel);
    EXPECT_EQ(spawner->maxlevel, s.maxlevel);
    EXPECT_EQ(spawner->levelTimeLength, s.length);
    EXPECT_EQ(spawner->maxEnemy, s.maxEnemy);
  }
}

// From run level 4 on, monsters come one level above (10 %), at (50 %) or one below (40 %,
// never under 1) the current monster level.
TEST_F(MonsterLevelTest, EnemyLevelSpreadsAroundTheMonsterLevelFromRunLevelFour) {
  StartLevel(GameData::levels[0], 0);
  spawner->monsterlevel = 3;
  gm->level = 3;
  for (int i = 0; i < 50; ++i) EXPECT_EQ(spawner->GetEnemyLevel(), 3);
  gm->level = 4;
  int counts[3] = {0, 0, 0};
  for (int i = 0; i < 4000; ++i) {
    const int l = spawner->GetEnemyLevel();
    ASSERT_GE(l, 2);
    ASSERT_LE(l, 4);
    counts[l - 2] += 1;
  }
  EXPECT_NEAR(counts[2] / 4000.0, 0.1, 0.03);
  EXPECT_NEAR(counts[1] / 4000.0, 0.5, 0.03);
  EXPECT_NEAR(counts[0] / 4000.0, 0.4, 0.03);
  spawner->monsterlevel = 1;
  for (int i = 0; i < 200; ++i) EXPECT_GE(spawner->GetEnemyLevel(), 1);
}

}  // namespace
}  // namespace swarm::test
