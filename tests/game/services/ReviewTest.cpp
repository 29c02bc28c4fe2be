/*
 * Plays the rating prompt through a booted game, from the request at the run start to closing it,
 * rating, or leaving the run. SetUp leaves every fixture test inside a run with an answered
 * request in playReviewInfo. LevelUpAt then sets the level clock and takes a card, and PressScreen
 * gives the tap that resumes play, which the prompt waits for. The last test builds its own
 * harness because the saved level has to be in the store before boot.
 */
#include <string>

#include "engine/anim/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/enemies/EnemySpwan.h"
#include "game/persist/SetInfo.h"
#include "game/services/RevivewTool.h"
#include "tests/game/services/ServicesFixture.h"

namespace swarm::test {
namespace {

constexpr const char* kPrompt = "Canvas/RevivewUI";

class ReviewTest : public ServicesTest {
 protected:
  // A fatal assertion returns only from the helper it sits in, so the helpers are wrapped to stop
  // SetUp as well.
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(Boot());
    tool = RevivewTool::_instance;
    ASSERT_NE(tool, nullptr);
    ASSERT_NO_FATAL_FAILURE(StartRun());
    Run(1.0f);  // the review request asked for at the run start is answered
    ASSERT_TRUE(tool->playReviewInfo.has_value());
  }

  // The level clock at `seconds`, then a level-up whose first card is taken.
  void LevelUpAt(float seconds) {
    // GameTimer holds a start time, not an elapsed one: at Time::time() 5, asking for 181 seconds
    // stores -176.
    EnemySpwan::instance->GameTimer = Time::time() - seconds;
    // Adding the whole maximum fills the bar whatever experience the hero already has.
    gm->AddExp(gm->GetMaxExp());
    Run(1.0f);
    ASSERT_EQ(TopName(), "NewLevelUpPanel(Clone)");
    ASSERT_TRUE(h.Tap("Canvas/NewLevelUpPanel(Clone)/skillPanel/items_0"));
  }
  bool PromptShown() { return h.Find(kPrompt)->activeSelf(); }

  RevivewTool* tool = nullptr;
};

TEST_F(ReviewTest, ThePromptComesOnceAtTheFirstLevelUpAfter180Seconds) {
  // One second short of the limit; the 181 below is one second past it.
  ASSERT_NO_FATAL_FAILURE(LevelUpAt(179.0f));
  PressScreen();
  Run(2.0f);
  EXPECT_FALSE(PromptShown());
  EXPECT_FALSE(h.Logged("开始评价流程"));
  EXPECT_EQ(gm->mStatus, GameStatus::playing);

  ASSERT_NO_FATAL_FAILURE(LevelUpAt(181.0f));
  EXPECT_TRUE(h.Logged("开始评价流程"));
  Run(1.0f);  // the battle screen is still frozen behind its tap-to-continue
  EXPECT_EQ(gm->mStatus, GameStatus::playing);
  PressScreen();
  EXPECT_EQ(gm->mStatus, GameStatus::loading);
  Run(1.1f);
  EXPECT_TRUE(PromptShown());
  EXPECT_TRUE(RevivewTool::isrevivewed());
  // The hidden layer is taken out of the camera's mask while the prompt is up, and closing must
  // put it back.
  EXPECT_FALSE(Camera::main()->cullingMask().Contains(RevivewTool::kHiddenLayer));

  ASSERT_TRUE(h.Tap(std::string(kPrompt) + "/card/close"));
  EXPECT_FALSE(PromptShown());
  EXPECT_EQ(gm->mStatus, GameStatus::playing);
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_TRUE(Camera::main()->cullingMask().Contains(RevivewTool::kHiddenLayer));
  EXPECT_FALSE(tool->playReviewInfo.has_value());

  // Never again: not at the next level-up, nor in a later run.
  ASSERT_NO_FATAL_FAILURE(LevelUpAt(300.0f));
  PressScreen();
  Run(2.0f);
  EXPECT_FALSE(PromptShown());
  // Even a direct request must leave playReviewInfo empty once the prompt has been shown.
  tool->RequestReviwe();
  Run(1.0f);
  EXPECT_FALSE(tool->playReviewInfo.has_value());
}

TEST_F(ReviewTest, RatingLaunchesTheStoresFlowAndBringsTheRunBack) {
  ASSERT_NO_FATAL_FAILURE(LevelUpAt(200.0f));
  PressScreen();
  Run(1.1f);
  ASSERT_TRUE(PromptShown());
  ASSERT_TRUE(h.Tap(std::string(kPrompt) + "/card/review"));
  EXPECT_EQ(gm->mStatus, GameStatus::playing);
  Run(0.1f);
  EXPECT_TRUE(Platform::review().prompt().active);  // the store's own sheet
  Platform::review().Dismiss(5);
  Run(0.1f);
  EXPECT_TRUE(h.Logged("=====>流程结束！"));
  EXPECT_FALSE(tool->playReviewInfo.has_value());
}

TEST_F(ReviewTest, APromptWaitingForPlayIsDroppedWhenTheRunEnds) {
  ASSERT_NO_FATAL_FAILURE(LevelUpAt(200.0f));
  // Guards the premise: if play had already resumed, leaving the run would not test a waiting
  // prompt.
  ASSERT_LT(Time::timeScale(), 1.0f);  // waiting for the tap that resumes play
  gm->ToHome();
  Run(2.0f);
  EXPECT_EQ(gm->mStatus, GameStatus::idle);
  EXPECT_FALSE(PromptShown());
  EXPECT_FALSE(RevivewTool::isrevivewed());
  EXPECT_FALSE(h.Logged("评价====>"));
  // The request is kept for a later run.
  EXPECT_TRUE(tool->playReviewInfo.has_value());
}

TEST(Review, APlayerPastTheSecondLevelIsNotAsked) {
  ServicesSetup setup;
  Harness h(ServicesTest::Options(setup));
  // Written before Boot so that the game starts with this saved level.
  h.store().Put("Torvane_Game_Level", PrefValue::Int(2));
  h.Boot();
  GameManager::instance->StartGame();
  h.Seconds(1.0f);
  ASSERT_NE(RevivewTool::_instance, nullptr);
  EXPECT_FALSE(RevivewTool::_instance->playReviewInfo.has_value());
}

}  // namespace
}  // namespace swarm::test
