#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/Camera.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "game/enemies/GameData.h"
#include "game/enemies/LevelPercentBar.h"
#include "tests/game/enemies/SpawnerFixture.h"

namespace swarm::test {
namespace {

using SpawnTest = SpawnerTest;

// Steps until the spawner has made its first batch (its first tick, 0.1 s after the start).
int FirstBatch(Harness& h, const EnemySpwan* spawner) {
  for (int i = 0; i < 30 && spawner->buildIndex == 0; ++i) h.Frames(1);
  return spawner->buildIndex;
}

TEST_F(SpawnTest, BatchIsTwiceTheDrawnRangeAndMayPassTheCap) {
  struct Case {
    int rangeMin;
    int rangeMax;
    int batch;
    int afterOneSecond;  // the cap of the first 30 s is 10
  };
  const Case cases[] = {{1, 1, 2, 10}, {2, 2, 4, 12}, {0, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE("range " + std::to_string(c.rangeMin) + ".." + std::to_string(c.rangeMax));
    spawner->Clean();
    StartLevel(OneGroup(c.rangeMin, c.rangeMax));
    EXPECT_EQ(spawner->buildIndex, 0);
    EXPECT_EQ(FirstBatch(h, spawner), c.batch);
    EXPECT_EQ(static_cast<int>(Active("10000").size()), c.batch);
    RunUntil(1.2f);
    EXPECT_EQ(spawner->buildIndex, c.afterOneSecond);
    EXPECT_EQ(spawner->CurrySize, c.afterOneSecond);
  }
}

TEST_F(SpawnTest, MonstersTakeTheLookOfTheLevelFromThePool) {
  StartLevel(GameData::levels[13], 13);
  ASSERT_GT(FirstBatch(h, spawner), 0);
  // Level index 13: ordinary look 10003 whatever the group lists.
  const auto monsters = Active("10003");
  ASSERT_FALSE(monsters.empty());
  for (Enemy* e : monsters) {
    EXPECT_EQ(e->enemyType, ::swarm::enemyType::Normal);
    EXPECT_FALSE(e->isBoss);
    EXPECT_EQ(e->mlevel, spawner->monsterlevel);
    EXPECT_EQ(e->gameObject()->tag(), "Enemy");
  }
  EXPECT_EQ(spawner->GetEnemyName(14, true), 20003);
  EXPECT_EQ(spawner->GetEnemyName(15, true), 20004);
  EXPECT_EQ(spawner->GetEnemyName(10, false), 10009);
  EXPECT_EQ(spawner->GetEnemyName(11, false), 10000);
}

// The spawn edge hugs the play view (orthographic, size 18, portrait): every point lies outside
// it, with a monster's height too, and within a third of the view's size of its border, on all
// four sides.
TEST_F(SpawnTest, SpawnPointsLieJustOutsideThePlayView) {
  ASSERT_NO_FATAL_FAILURE(StartRun(0));
  const Camera* camera = Camera::main();
  ASSERT_NE(camera, nullptr);
  ASSERT_TRUE(camera->orthographic());
  EXPECT_EQ(camera->orthographicSize(), 18.0f);
  int sides = 0;
  int ends = 0;
  for (int i = 0; i < 4000; ++i) {
    const Vector3 p = spawner->GetSpwanPos();
    ASSERT_FALSE(gm->IsInView(p)) << "x " << spawner->random_x << " z " << spawner->random_y;
    ASSERT_FALSE(gm->IsInView(p + Vector3(0.0f, 2.0f, 0.0f)))
        << "x " << spawner->random_x << " z " << spawner->random_y;
    const Vector3 v = camera->WorldToViewportPoint(p);
    const float beyond = std::max(std::fabs(v.x - 0.5f), std::fabs(v.y - 0.5f)) * 2.0f;
    ASSERT_LT(beyond, 1.35f) << "x " << spawner->random_x << " z " << spawner->random_y;
    EXPECT_EQ(p.y, spawner->transform()->position().y);
    if (std::fabs(v.x - 0.5f) > 0.5f) ++sides;
    if (std::fabs(v.y - 0.5f) > 0.5f) ++ends;
  }
  EXPECT_GT(sides, 3000);
  EXPECT_GT(ends, 100);
}

// While the hero walks, a point within 10 of the place 18 ahead of it is drawn again.
TEST_F(SpawnTest, WalkingHeroGetsFewerMonstersAhead) {
  ASSERT_NO_FATAL_FAILURE(StartRun(0));
  hero->transform()->rotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));  // facing +x
  spawner->SetPlayerForward();
  EXPECT_NEAR(spawner->playerpos.x, 18.0f, 1e-4f);
  const auto ahead = [&] {
    int n = 0;
    for (int i = 0; i < 4000; ++i) {
      spawner->GetSpwanPos();
      if (Vector3::Distance(spawner->random_pos, spawner->playerpos) < 10.0f) ++n;
    }
    return n / 4000.0;
  };
  hero->moving = false;
  const double standing = ahead();
  hero->moving = true;
  const double walking = ahead();
  hero->moving = false;
  EXPECT_GT(standing, 0.1);
  EXPECT_LT(walking, standing * standing * 1.5);
}

TEST_F(SpawnTest, StopHaltsAndContinueResumesWithASingleRoutine) {
  StartLevel(OneGroup(1, 1));
  TestManager::EnemyCount_Event.Invoke(500);  // the cap stays out of the way
  ASSERT_EQ(FirstBatch(h, spawner), 2);
  spawner->StopCreat();
  EXPECT_FALSE(spawner->IsInvoking("Killer"));
  int built = spawner->buildIndex;
  h.Seconds(1.0f);
  EXPECT_EQ(spawner->buildIndex, built);
  EXPECT_FALSE(spawner->runing);

  spawner->Continue();
  EXPECT_TRUE(spawner->IsInvoking("Killer"));
  h.Seconds(2.0f);
  // A batch of 2 per tick of 0.1 s (a tick ends on the first frame at or after it).
  const int resumed = spawner->buildIndex - built;
  EXPECT_GE(resumed, 30);
  EXPECT_LE(resumed, 40);

  // Halted and resumed before the old routine noticed: still one batch per tick, not two.
  spawner->StopCreat();
  spawner->Continue();
  built = spawner->buildIndex;
  h.Seconds(2.0f);
  EXPECT_GE(spawner->buildIndex - built, 30);
  EXPECT_LE(spawner->buildIndex - built, 40);
}

TEST_F(SpawnTest, CleanClearsThePoolOnceAndIgnoresLaterDeaths) {
  ASSERT_NO_FATAL_FAILURE(StartRun(0));
  h.Seconds(1.0f);
  ASSERT_FALSE(Active("10000").empty());
  ASSERT_TRUE(spawner->game_Lavel_Bar->gameObject()->activeSelf());
  spawner->Clean();
  EXPECT_TRUE(spawner->clean);
  EXPECT_TRUE(ObjectPool::Instance()->cache.empty());
  EXPECT_FALSE(spawner->game_Lavel_Bar->gameObject()->activeSelf());
  h.Frames(1);
  EXPECT_EQ(ObjectPool::Instance()->transform()->childCount(), 0);
  const int built = spawner->buildIndex;
  h.Seconds(1.0f);
  EXPECT_EQ(spawner->buildIndex, built);  // the spawn routine is gone
  spawner->EnemyCount(false, false);
  spawner->EnemyCount(false, true);
  EXPECT_EQ(spawner->killCount, 0);
  EXPECT_FALSE(spawner->bossIsDie);

  // A second Clean does nothing; StartCreat runs the next level from scratch.
  spawner->Clean();
  StartLevel(GameData::levels[0], 0);
  EXPECT_FALSE(spawner->clean);
  EXPECT_GT(FirstBatch(h, spawner), 0);
}

// A group that lists an ID twice still starts (with a warning naming it).
TEST_F(SpawnTest, RepeatedMonsterIdInAGroupDegradesToAWarning) {
  LevelData level = OneGroup(1, 1);
  level.monsters[0].Monsters = {LevelMonster{10000, 1, 3}, LevelMonster{10002, 1, 1},
                                LevelMonster{10000, 1, 7}};
  StartLevel(level);
  EXPECT_TRUE(h.Logged("lists monster 10000 more than once"));
  EXPECT_EQ(spawner->MonsterweightDict.size(), 2u);
  EXPECT_EQ(spawner->MonsterweightDict[10000], 3);
  EXPECT_TRUE(spawner->runing);
  EXPECT_EQ(FirstBatch(h, spawner), 2);
  h.logs.clear();
}

}  // namespace
}  // namespace swarm::test
