#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/enemies/EnemyBoss.h"
#include "game/enemies/WarningBanner.h"
#include "game/frame/ObjectPool.h"
#include "game/persist/SetInfo.h"
#include "tests/game/enemies/SpawnerFixture.h"

namespace swarm::test {
namespace {

using LevelRunTest = SpawnerTest;

std::string WarningState(const EnemySpwan* spawner) {
  return spawner->warring != nullptr ? spawner->warring->GetCurrentStateName(0) : "";
}

// The first level played through its 300 s: the cap, the one elite and the boss.
TEST_F(LevelRunTest, FirstLevelCapsAtNinetySendsOneEliteAndTheBossAfterFiveMinutes) {
  ASSERT_NO_FATAL_FAILURE(StartRun(0));
  EXPECT_EQ(spawner->levelTimeLength, 300.0f);
  EXPECT_EQ(spawner->maxEnemy, 90);
  EXPECT_EQ(spawner->monsterlevel, 1);
  EXPECT_EQ(spawner->maxlevel, 6);
  // A run level this high asks for 30 × 3 + 15 = 105 monsters: the first level allows 90.
  gm->level = 30;

  RunUntil(29.0f);
  EXPECT_EQ(spawner->maxsize, 10);  // the first 30 s
  EXPECT_LE(spawner->record.mostAlive, 10 + 3);

  RunUntil(149.8f);
  EXPECT_EQ(spawner->maxsize, 90);
  EXPECT_GE(spawner->record.mostAlive, 90);
  EXPECT_LE(spawner->record.mostAlive, 90 + 3);  // the last batch may pass the cap
  EXPECT_TRUE(spawner->record.eliteAt.empty());
  EXPECT_FALSE(spawner->eliteing());

  RunUntil(150.3f);
  ASSERT_EQ(spawner->record.eliteAt.size(), 1u);
  EXPECT_NEAR(spawner->record.eliteAt[0], 150.0f, 0.15f);
  EXPECT_EQ(spawner->eliteSize, 1);
  EXPECT_TRUE(spawner->eliteing());
  // The next level's boss look, set up as an elite.
  const std::vector<Enemy*> elites = Active("20001");
  ASSERT_EQ(elites.size(), 1u);
  EXPECT_EQ(elites[0]->enemyType, ::swarm::enemyType::Elite);
  EXPECT_FALSE(elites[0]->isBoss);
  h.Frames(1);
  EXPECT_EQ(WarningState(spawner), "Elite");

  RunUntil(299.8f);
  EXPECT_FALSE(spawner->bossing);
  EXPECT_EQ(spawner->time_remaining(), 0);
  RunUntil(300.3f);
  EXPECT_TRUE(spawner->bossing);
  h.Frames(1);
  EXPECT_EQ(WarningState(spawner), "Boss");
  // The interval reached at 300 s is not 60 s before the end: no second elite.
  EXPECT_EQ(spawner->eliteSize, 1);
  EXPECT_EQ(spawner->record.eliteAt.size(), 1u);
  EXPECT_LT(spawner->record.bossAt, 0.0f);
  EXPECT_TRUE(Active("20000").empty());

  RunUntil(302.8f);
  EXPECT_LT(spawner->record.bossAt, 0.0f);  // the 3 s warning
  RunUntil(303.6f);
  EXPECT_NEAR(spawner->record.bossAt, 303.0f, 0.25f);
  const std::vector<Enemy*> bosses = Active("20000");
  ASSERT_EQ(bosses.size(), 1u);
  EXPECT_TRUE(bosses[0]->isBoss);
  EXPECT_EQ(bosses[0]->enemyType, ::swarm::enemyType::Boss);
  EXPECT_EQ(bosses[0]->curryHP, 18000);
  // In front of the hero, at the spawner's height.
  const Vector3 hero = PlayerController::instance->transform()->position();
  EXPECT_NEAR(bosses[0]->transform()->position().z - hero.z, 10.0f, 3.0f);
  EXPECT_EQ(spawner->groupIndex, EnemySpwan::kBossGroupStep);
  EXPECT_EQ(spawner->maxsize, 20);  // the boss phase's cap
}

// A level of one group is won by its boss; the coin reward comes 1 s of game time later, after
// every monster copy, the sinking boss among them, is gone.
TEST_F(LevelRunTest, OneGroupLevelIsWonByItsBossAndPaysOneSecondLater) {
  ASSERT_NO_FATAL_FAILURE(StartRun(0));
  SkipClock(300.0f);
  h.Seconds(3.5f);
  const std::vector<Enemy*> bosses = Active("20000");
  ASSERT_EQ(bosses.size(), 1u);
  auto* boss = dynamic_cast<EnemyBoss*>(bosses[0]);
  ASSERT_NE(boss, nullptr);
  Handle<GameObject> bossObject(boss->gameObject());
  ASSERT_FALSE(Active("10000").empty());

  int bossChanged = 0;
  spawner->BossChanged.Add([&] { ++bossChanged; }, this);
  TestManager::playerAttack = 1.0f;
  const int before = hero->Coin_Count();
  boss->TakeDamage(boss->curryHP, false, WeaponType::Def, false, false);
  const float diedAt = Time::time();
  EXPECT_EQ(bossChanged, 1);
  EXPECT_TRUE(spawner->bossIsDie);
  EXPECT_TRUE(spawner->stop);
  EXPECT_TRUE(gm->gameOver);
  EXPECT_EQ(gm->mStatus, GameStatus::win);
  // Boos_Drop_Count 5 draws from [5, 10, 10, 20, 50], all positive.
  const int afterDrops = hero->Coin_Count();
  EXPECT_GE(afterDrops - before, 25);
  EXPECT_LE(afterDrops - before, 250);
  EXPECT_EQ(SetInfo::Game_Level(), 1);

  while (Time::time() - diedAt < 0.95f) h.Frames(1);
  EXPECT_EQ(gm->mStatus, GameStatus::win);
  EXPECT_TRUE(Active("10000").empty());  // the win killed the rest
  EXPECT_NE(bossObject.get(), nullptr);  // still sinking
  const int beforeReward = hero->Coin_Count();
  while (Time::time() - diedAt < 1.05f) h.Frames(1);
  h.Frames(1);
  EXPECT_EQ(hero->Coin_Count() - beforeReward, 150);  // Level_Coins[0] of the first level
  EXPECT_EQ(bossObject.get(), nullptr);
  EXPECT_EQ(ObjectPool::Instance()->cache.count("20000"), 0u);
  EXPECT_EQ(ObjectPool::Instance()->cache.count("10000"), 0u);
  EXPECT_EQ(WarningState(spawner), "Win");
  spawner->BossChanged.RemoveOwner(this);
}

// A level of more than six groups: the boss's death plays the curtain, then the next group
// (the one at groupIndex, six on) starts with the boss phase and the level clock carried on.
TEST_F(LevelRunTest, BossOfALongLevelLeadsThroughTheCurtainToTheNextGroup) {
  LevelData level = OneGroup(1, 1);
  for (int i = 1; i < 8; ++i) {
    MonsterGroup group = level.monsters.front();
    group.Monster_Drop_Count = 100 + i;  // marks the group
    level.monsters.push_back(group);
  }
  gm->mStatus = GameStatus::playing;
  h.Frames(1);
  StartLevel(level, 0);
  SkipClock(300.0f);
  h.Seconds(3.5f);
  const std::vector<Enemy*> bosses = Active("20000");
  ASSERT_EQ(bosses.size(), 1u);
  const float timer = spawner->GameTimer;

  spawner->EnemyCount(false, true);
  EXPECT_TRUE(spawner->stop);
  EXPECT_FALSE(gm->gameOver);
  const int built = spawner->buildIndex;
  h.Seconds(3.0f);
  EXPECT_EQ(spawner->buildIndex, built);  // halted under the curtain
  EXPECT_TRUE(gm->mask->gameObject()->activeInHierarchy());

  h.Seconds(9.0f);  // 2 s, the 5 s countdown, the fades
  EXPECT_FALSE(gm->mask->gameObject()->activeInHierarchy());
  EXPECT_FALSE(spawner->stop);
  EXPECT_TRUE(spawner->runing);
  EXPECT_EQ(spawner->curryGroup.Monster_Drop_Count, 106);
  EXPECT_EQ(spawner->killCount, 0);
  EXPECT_TRUE(spawner->bossing);
  EXPECT_EQ(spawner->GameTimer, timer);
  EXPECT_GT(spawner->buildIndex, 0);
  EXPECT_EQ(spawner->maxsize, 20);  // the boss phase's cap
  EXPECT_EQ(gm->mStatus, GameStatus::playing);
}

TEST_F(LevelRunTest, WarningBannerShowsThePageOfEachTriggerForItsStateOnly) {
  auto* banner = spawner->warring->GetComponent<WarningBanner>();
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->shown(), nullptr);
  spawner->BossDie();
  h.Frames(2);
  ASSERT_NE(banner->shown(), nullptr);
  EXPECT_EQ(banner->shown()->name(), "Win");
  h.Seconds(1.0f);
  EXPECT_GT(banner->group->alpha(), 0.9f);
  h.Seconds(2.0f);
  EXPECT_EQ(banner->shown(), nullptr);
  EXPECT_EQ(banner->group->alpha(), 0.0f);
}

}  // namespace
}  // namespace swarm::test
