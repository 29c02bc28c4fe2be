/*
 * Ends a run by defeat, victory or going home, and checks the panels, the status and the stored
 * furthest level that follow. The tests call GameManager directly on the scene booted by the
 * fixture, and pop panels themselves where a panel would close itself. They step at least a frame
 * before reading the status log.
 */
#include "engine/time/Time.h"
#include "game/frame/GameManager.h"
#include "game/persist/SetInfo.h"
#include "tests/game/frame/RunFixture.h"

namespace swarm::test {
namespace {

using RunEndTest = RunTest;

TEST_F(RunEndTest, DefeatOffersOneReviveThenShowsTheResult) {
  ASSERT_NO_FATAL_FAILURE(StartRun());
  StatusLog log(gm);
  gm->GameEnd(false);
  EXPECT_EQ(TopPanel(), "RevivePanel");
  EXPECT_EQ(OnStack(UIPanelType::GamePanel), 0);  // the battle panel was popped
  EXPECT_TRUE(gm->gameOver);
  EXPECT_FALSE(gm->isloading);
  gm->GameEnd(false);  // a second end of the same run changes nothing
  EXPECT_EQ(OnStack(UIPanelType::RevivePanel), 1);
  h.Frames(1);
  EXPECT_EQ(
      log.changes,
      (std::vector<std::pair<GameStatus, GameStatus>>{{GameStatus::playing, GameStatus::end}}));

  UIManager::Instance().PopPanel();  // the revive panel closes itself before reviving
  gm->ReLife();
  EXPECT_EQ(TopPanel(), "GamePanel");
  EXPECT_FALSE(gm->gameOver);
  EXPECT_EQ(gm->ReLifeCount, 0);
  EXPECT_EQ(gm->mStatus, GameStatus::playing);
  h.Frames(2);

  // The only revive is spent, so this defeat goes straight to WinPanel, which serves lost runs
  // too; isWin tells them apart.
  gm->GameEnd(false);
  EXPECT_EQ(TopPanel(), "WinPanel");
  EXPECT_FALSE(gm->isWin);
  EXPECT_EQ(gm->mStatus, GameStatus::end);
}

TEST_F(RunEndTest, DefeatWhileLoadingRevivesIntoLoading) {
  ASSERT_NO_FATAL_FAILURE(StartRun());
  // isloading remembers which status the defeat interrupted, so that ReLife returns to loading
  // here and to playing in the test above.
  gm->mStatus = GameStatus::loading;
  h.Frames(1);
  gm->GameEnd(false);
  EXPECT_TRUE(gm->isloading);
  UIManager::Instance().PopPanel();
  gm->ReLife();
  EXPECT_EQ(gm->mStatus, GameStatus::loading);
}

TEST_F(RunEndTest, VictoryRaisesTheFurthestLevelOnlyFromTheFurthestLevel) {
  const struct {
    int stored;
    int played;
    // Winning level 2 with 2 stored unlocks 3; replaying level 1 leaves 2 alone; the first level
    // unlocks 1.
    int expected;
  } cases[] = {{2, 2, 3}, {2, 1, 2}, {0, 0, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE("Game_Level " + std::to_string(c.stored) + ", level " + std::to_string(c.played));
    SetInfo::Game_Level(c.stored);
    gm->levelIndex = c.played;
    gm->StartGame();
    h.Seconds(0.25f);
    Resume();
    ASSERT_EQ(gm->mStatus, GameStatus::playing);
    gm->GameEnd(true);
    EXPECT_TRUE(gm->isWin);
    EXPECT_EQ(gm->mStatus, GameStatus::end);
    EXPECT_EQ(SetInfo::Game_Level(), c.expected);
    // The result panel comes 2 s later.
    h.Seconds(1.9f);
    EXPECT_NE(TopPanel(), "WinPanel");
    // The two waits bracket the delay: nothing after 1.9 s, the panel after 2.1 s.
    h.Seconds(0.2f);
    EXPECT_EQ(TopPanel(), "WinPanel");
    UIManager::Instance().PopPanel();
    gm->ToHome();
    h.Frames(2);
    EXPECT_FALSE(gm->isWin);  // cleared by the home status
  }
}

TEST_F(RunEndTest, AStartClampsALevelBeyondTheTable) {
  gm->levelIndex = 999;
  gm->StartGame();
  EXPECT_EQ(gm->levelIndex, static_cast<int>(gm->levelDatas.size()) - 1);
  gm->ToHome();
  gm->levelIndex = -3;
  gm->StartGame();
  EXPECT_EQ(gm->levelIndex, 0);
}

TEST_F(RunEndTest, HomeEndsTheRunAndRestoresTime) {
  ASSERT_NO_FATAL_FAILURE(StartRun());
  StatusLog log(gm);
  // Freezes time as an open panel might. If ToHome left it at 0, the StartRun at the end would
  // fail too.
  Time::timeScale(0.0f);
  gm->ToHome();
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_EQ(TopPanel(), "HomePanel");
  h.Frames(1);
  EXPECT_EQ(
      log.changes,
      (std::vector<std::pair<GameStatus, GameStatus>>{{GameStatus::playing, GameStatus::idle}}));
  // The start button still works for the next run.
  ASSERT_NO_FATAL_FAILURE(StartRun());
}

}  // namespace
}  // namespace swarm::test
