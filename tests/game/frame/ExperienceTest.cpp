/*
 * Checks how GameManager::AddExp turns experience into levels and pending level-up choices. ExpLog
 * subscribes to both notifications and writes them into one list, so the tests can compare their
 * order as well as their arguments. Time is then advanced to see the delayed level-up panel open,
 * or stay away after going home. Apart from the threshold test, experience is added within a run
 * started by StartRun, because calls made while idle are ignored.
 */
#include <string>
#include <vector>

#include "game/frame/GameManager.h"
#include "game/player/PlayerController.h"
#include "tests/game/frame/RunFixture.h"

namespace swarm::test {
namespace {

// Each notification with the state the controller is in when it is raised.
struct ExpLog {
  // The handlers keep a pointer to this log, so it must stay in place and outlive the
  // notifications it listens to.
  explicit ExpLog(GameManager* gm) {
    gm->OnlevelUp.Add([this, gm](int l) {
      calls.push_back("OnlevelUp(" + std::to_string(l) + ") level " + std::to_string(gm->level) +
                      " exp " + std::to_string(gm->Experience));
    });
    gm->OnExpChanged.Add(
        [this](int e) { calls.push_back("OnExpChanged(" + std::to_string(e) + ")"); });
  }
  std::vector<std::string> calls;
};

using ExperienceTest = RunTest;

// The listed values fit 100 + 80 * level below 10 and 300 + 80 * level from 10 to 19. Summed over
// levels 0 to 19 that gives 4600 + 14600 = 19200.
TEST_F(ExperienceTest, ThresholdsPerLevel) {
  const struct {
    int level;
    int expected;
  } cases[] = {{0, 100}, {1, 180}, {9, 820}, {10, 1100}, {19, 1820}, {20, 2100}};
  for (const auto& c : cases) {
    gm->level = c.level;
    EXPECT_EQ(gm->GetMaxExp(), c.expected) << "level " << c.level;
  }
  int sum = 0;
  for (gm->level = 0; gm->level < 20; ++gm->level) sum += gm->GetMaxExp();
  EXPECT_EQ(sum, 19200);
}

TEST_F(ExperienceTest, ThirtyFourKillsCrossTheFirstThreshold) {
  ASSERT_NO_FATAL_FAILURE(StartRun());
  ExpLog log(gm);
  // 33 * 3 = 99 stays one short of the threshold of 100. The next kill makes 102, and 100 is taken
  // off, leaving 2.
  for (int i = 0; i < 33; ++i) gm->AddExp(3);
  EXPECT_EQ(gm->Experience, 99);
  EXPECT_EQ(gm->level, 0);
  log.calls.clear();

  gm->AddExp(3);
  // The level-up routine's first step has run before OnlevelUp, and OnExpChanged comes last.
  EXPECT_EQ(log.calls, (std::vector<std::string>{"OnlevelUp(2) level 1 exp 2", "OnExpChanged(2)"}));
  EXPECT_EQ(gm->level, 1);
  EXPECT_EQ(gm->Experience, 2);
  EXPECT_EQ(gm->needToUpdateLevel, 1);
  EXPECT_TRUE(gm->doUpdateLevel);

  // The panel opens between 0.8 s and 0.95 s after the level-up, and doUpdateLevel stays set until
  // then.
  h.Seconds(0.8f);
  EXPECT_EQ(TopPanel(), "GamePanel");
  h.Seconds(0.15f);
  EXPECT_EQ(TopPanel(), "NewLevelUpPanel");
  EXPECT_FALSE(gm->doUpdateLevel);
}

TEST_F(ExperienceTest, ExperienceAboveTheNextThresholdWaitsForTheNextCall) {
  ASSERT_NO_FATAL_FAILURE(StartRun());
  ExpLog log(gm);
  // One call raises at most one level: 300 - 100 leaves 200, although level 1 needs just 180. The
  // next call takes those 180 off and leaves 20, which is below the 260 of level 2, so the third
  // call only reports.
  gm->AddExp(300);
  EXPECT_EQ(gm->level, 1);
  EXPECT_EQ(gm->Experience, 200);
  gm->AddExp(0);  // as a revive does
  EXPECT_EQ(gm->level, 2);
  EXPECT_EQ(gm->Experience, 20);
  gm->AddExp(0);
  EXPECT_EQ(gm->level, 2);
  EXPECT_EQ(log.calls, (std::vector<std::string>{"OnlevelUp(2) level 1 exp 200",
                                                 "OnExpChanged(200)", "OnlevelUp(3) level 2 exp 20",
                                                 "OnExpChanged(20)", "OnExpChanged(20)"}));
  // Both choices are pending; the panel opens once and the stack refuses the second push.
  EXPECT_EQ(gm->needToUpdateLevel, 2);
  h.Seconds(1.0f);
  EXPECT_EQ(TopPanel(), "NewLevelUpPanel");
  EXPECT_EQ(OnStack(UIPanelType::NewLevelUpPanel), 1);
  EXPECT_EQ(gm->needToUpdateLevel, 1);  // the panel's first offer used one of them
}

TEST_F(ExperienceTest, IgnoredOutsidePlayAfterTheEndAndWhileTheHeroIsDead) {
  ExpLog log(gm);
  gm->AddExp(500);  // home screen: idle
  EXPECT_EQ(gm->Experience, 0);

  ASSERT_NO_FATAL_FAILURE(StartRun());
  ASSERT_NE(PlayerController::instance, nullptr);
  log.calls.clear();
  // Each block is tried alone: a dead hero while playing, then loading with the hero alive, then
  // the ended game with the status forced back to playing.
  PlayerController::instance->isdie = true;
  gm->AddExp(500);
  PlayerController::instance->isdie = false;
  gm->mStatus = GameStatus::loading;
  gm->AddExp(500);
  gm->mStatus = GameStatus::playing;
  gm->GameEnd(false);
  gm->mStatus = GameStatus::playing;  // gameOver alone still blocks
  gm->AddExp(500);
  EXPECT_TRUE(log.calls.empty());
  EXPECT_EQ(gm->Experience, 0);
  EXPECT_EQ(gm->level, 0);
  EXPECT_EQ(gm->needToUpdateLevel, 0);
}

TEST_F(ExperienceTest, GoingHomeDropsTheLevelUpInFlight) {
  ASSERT_NO_FATAL_FAILURE(StartRun());
  gm->AddExp(100);
  ASSERT_TRUE(gm->doUpdateLevel);
  gm->ToHome();
  // Well past the delay after which the panel would have opened.
  h.Seconds(1.5f);
  EXPECT_EQ(TopPanel(), "HomePanel");
  EXPECT_EQ(OnStack(UIPanelType::NewLevelUpPanel), 0);
  EXPECT_EQ(gm->needToUpdateLevel, 0);
}

}  // namespace
}  // namespace swarm::test
