/*
 * Checks the settlement after a run: what it shows, what it pays and how it gets home. Win sets
 * the gathered coins, ends the run as won and waits for WinPanel; a test then takes the plain
 * payout or the tripled one for a video, after which the panel goes home by itself. Coins, unlock
 * flags and the interstitial count are kept in SetInfo across runs, so most checks compare with
 * values read beforehand. Video results arrive as AdManager events, which the tests also invoke by
 * hand to play late, repeated or unrelated ones.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle_ui/CoinAnim.h"
#include "game/battle_ui/CoinUIDrop.h"
#include "game/battle_ui/WinPanel.h"
#include "game/persist/SetInfo.h"
#include "game/services/AdManager.h"
#include "game/services/VideoAdEnum.h"
#include "tests/game/battle_ui/HudFixture.h"

namespace swarm::test {
namespace {

constexpr const char* kWin = "Canvas/WinPanel(Clone)";

class SettlementTest : public BattleTest {
 protected:
  // The run won with `coins` gathered; the settlement comes 2 s later.
  WinPanel* Win(int coins) {
    hero->Coin_Count(coins);
    gm->GameEnd(true);
    h.Seconds(2.05f);
    EXPECT_EQ(TopName(), "WinPanel(Clone)");
    return PanelOf<WinPanel>(UIPanelType::WinPanel);
  }
  // Back from home into a new run of `levelIndex`.
  void Replay(int levelIndex) {
    // Covers the 2.5 s that the settlement takes to go home after a payout. When the game is
    // already at home, the time merely passes.
    h.Seconds(3.0f);
    ASSERT_EQ(TopName(), "HomePanel(Clone)");
    gm->levelIndex = levelIndex;
    // A failed ASSERT leaves this helper but not the test that called it, so callers wrap Replay
    // in ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(h.Tap("Canvas/HomePanel(Clone)/button_Start"));
    h.Seconds(0.25f);
    PressScreen();
  }
  // Coins in flight are counted as the CoinAnim components below the panel's coinAnim object, so 0
  // means that none is left there.
  static int FlyingCoins(const WinPanel* panel) {
    return static_cast<int>(panel->coinAnim->GetComponentsInChildren<CoinAnim>().size());
  }
};

TEST_F(SettlementTest, AVictoryPaysTheCoinsOnceAndGoesHomeTwoAndAHalfSecondsLater) {
  const int stored = SetInfo::Coin_Count();
  WinPanel* panel = Win(50);
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->iswin);
  EXPECT_FALSE(gm->isWin) << "the panel takes the result";
  // The video offer shows three times the coins, 3 * 50 = 150, and the plain one 50. Both texts
  // begin with a space.
  EXPECT_EQ(panel->text_Coin_Mu->text(), " 150");
  EXPECT_EQ(panel->text_Coin_Def->text(), " 50");
  // The bar still shows the old total, since nothing is paid before a button is used.
  EXPECT_EQ(panel->text_CoinBar->text(), std::to_string(stored));
  EXPECT_TRUE(panel->ribbon->activeSelf());
  EXPECT_EQ(Time::timeScale(), 1.0f);

  ASSERT_TRUE(h.Tap(std::string(kWin) + "/button_Nothanks"));
  // The stored total jumps at once; the counter on the panel catches up over the following second.
  EXPECT_EQ(SetInfo::Coin_Count(), stored + 50);
  EXPECT_FALSE(panel->showVideo);
  EXPECT_FALSE(panel->button_Video->gameObject()->activeSelf());
  EXPECT_FALSE(panel->button_Nothanks->gameObject()->activeSelf());
  // The counter counts up over 1 s while ten coins fly to it.
  h.Seconds(0.5f);
  // Both bounds are strict: halfway through, the counter must have left the old total without
  // having reached the new one.
  const int shown = std::stoi(panel->text_CoinBar->text());
  EXPECT_GT(shown, stored);
  EXPECT_LT(shown, stored + 50);
  EXPECT_GT(FlyingCoins(panel), 0);
  // This makes 1.1 s since the tap, past the counter's one second. The coins get half a second
  // more before they are expected to be gone.
  h.Seconds(0.6f);
  EXPECT_EQ(panel->text_CoinBar->text(), std::to_string(stored + 50));
  h.Seconds(0.5f);
  EXPECT_EQ(FlyingCoins(panel), 0);
  // A late video completion pays nothing more.
  AdManager::_instance->RewardVideoComplete.Invoke(static_cast<int>(VideoAdEnum::DOUBLE_COIN));
  EXPECT_EQ(SetInfo::Coin_Count(), stored + 50);

  h.Seconds(0.8f);  // 2.4 s after the payout
  EXPECT_EQ(TopName(), "WinPanel(Clone)");
  // Now 2.6 s after the payout: together with the check at 2.4 s this brackets the 2.5 s wait.
  h.Seconds(0.2f);
  EXPECT_EQ(TopName(), "HomePanel(Clone)");
  EXPECT_EQ(gm->mStatus, GameStatus::idle);
}

TEST_F(SettlementTest, TheVideoPaysThreeTimesOnceAndNoInterstitialFollows) {
  ASSERT_NO_FATAL_FAILURE(LoadVideo());
  const int stored = SetInfo::Coin_Count();
  const int interstitials = SetInfo::IntersAdTotalSize();
  WinPanel* panel = Win(50);
  ASSERT_TRUE(h.Tap(std::string(kWin) + "/button_Video"));
  EXPECT_FALSE(panel->button_Video->interactable()) << "waits for its video";
  // The tap alone pays nothing; the coins come with the video's completion.
  EXPECT_EQ(SetInfo::Coin_Count(), stored);
  h.Seconds(1.5f);  // the stand-in's video takes 1 s
  EXPECT_EQ(SetInfo::Coin_Count(), stored + 150);
  EXPECT_TRUE(panel->showVideo);
  EXPECT_FALSE(panel->button_Nothanks->gameObject()->activeSelf());
  // Another completion (this settlement's purposes or another's) pays nothing more.
  AdManager* ads = AdManager::_instance;
  ads->RewardVideoComplete.Invoke(static_cast<int>(VideoAdEnum::DOUBLE_COIN));
  ads->RewardVideoComplete.Invoke(static_cast<int>(VideoAdEnum::DOUBLE_COINLost));
  EXPECT_EQ(SetInfo::Coin_Count(), stored + 150);
  h.Seconds(2.6f);
  EXPECT_EQ(TopName(), "HomePanel(Clone)");
  // After a paid video the count stays as it was, whereas the plain payout in the next test raises
  // it by one.
  EXPECT_EQ(SetInfo::IntersAdTotalSize(), interstitials);
}

TEST_F(SettlementTest, APlainPayoutAsksForAnInterstitialAndALateVideoPaysNothing) {
  const int stored = SetInfo::Coin_Count();
  const int interstitials = SetInfo::IntersAdTotalSize();
  WinPanel* panel = Win(50);
  // Called directly instead of tapped, so that no frame passes between the payout and the
  // completion that follows it.
  panel->OnNoClicked();
  AdManager::_instance->RewardVideoComplete.Invoke(static_cast<int>(VideoAdEnum::DOUBLE_COIN));
  EXPECT_EQ(SetInfo::Coin_Count(), stored + 50);
  EXPECT_FALSE(panel->showVideo);
  // The interstitial belongs to the way home, not to the payout: the count is unchanged at 2.4 s
  // and one higher at 2.6 s.
  h.Seconds(2.4f);
  EXPECT_EQ(SetInfo::IntersAdTotalSize(), interstitials);
  h.Seconds(0.2f);
  EXPECT_EQ(TopName(), "HomePanel(Clone)");
  EXPECT_EQ(SetInfo::IntersAdTotalSize(), interstitials + 1);
}

TEST_F(SettlementTest, AVideoThatFailsGivesTheButtonBackAndOthersPurposesAreIgnored) {
  const int stored = SetInfo::Coin_Count();
  WinPanel* panel = Win(20);
  AdManager* ads = AdManager::_instance;
  // The panel is open and still unpaid, so the purpose is the one thing that keeps this completion
  // from paying.
  ads->RewardVideoComplete.Invoke(static_cast<int>(VideoAdEnum::REVIVAL));
  EXPECT_EQ(SetInfo::Coin_Count(), stored);
  panel->OnVideoClicked();  // no video loaded: nothing comes back
  EXPECT_FALSE(panel->button_Video->interactable());
  // The click locked the button, and a video that is not loaded reports nothing by itself. This
  // event is what unlocks it.
  ads->RewardVideoFailedDisplayed.Invoke(static_cast<int>(VideoAdEnum::DOUBLE_COIN));
  EXPECT_TRUE(panel->button_Video->interactable());
  ASSERT_TRUE(h.Tap(std::string(kWin) + "/button_Nothanks"));
  // The plain payout is still open after the failed video and pays the 20 coins once.
  EXPECT_EQ(SetInfo::Coin_Count(), stored + 20);
}

TEST_F(SettlementTest, EachUnlockNoticeShowsOnceForTheFirstVictoryOverItsLevel) {
  // Fresh progress: the first two levels unlock the two notices, each once.
  const struct {
    int level;
    bool first, second;
  } runs[] = {{0, true, false}, {0, false, false}, {1, false, true}, {1, false, false}};
  for (std::size_t i = 0; i < std::size(runs); ++i) {
    SCOPED_TRACE("run " + std::to_string(i) + " of level " + std::to_string(runs[i].level));
    // The fixture's own run serves as run 0 on level 0, so Replay is needed from the second turn
    // on.
    if (i > 0) {
      ASSERT_NO_FATAL_FAILURE(Replay(runs[i].level));
    }
    WinPanel* panel = Win(0);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->unlockLv_0->activeSelf(), runs[i].first);
    EXPECT_EQ(panel->unlockLv_1->activeSelf(), runs[i].second);
    // The payout is what sends the panel home. Without it the next Replay would not find HomePanel
    // on top.
    panel->OnNoClicked();
  }
  EXPECT_TRUE(SetInfo::Unlock1());
  EXPECT_TRUE(SetInfo::Unlock2());
}

TEST(SettlementTitle, NamesTheLevelPlayedOrTheOneBeforeAtTheFurthestLevel) {
  // At the furthest level the title steps back by one: index 4 with game level 4 gives 3. A level
  // below the furthest keeps its index, as 2 with 5 gives 2, and index 0 stays 0.
  const struct {
    int levelIndex, gameLevel, title;
  } cases[] = {{0, 5, 0}, {1, 5, 1}, {2, 5, 2}, {0, 1, 0}, {4, 4, 3}};
  for (const auto& c : cases) EXPECT_EQ(WinPanel::TitleLevel(c.levelIndex, c.gameLevel), c.title);
}

TEST_F(SettlementTest, TheTitleNamesTheLevelAndADefeatSaysSo) {
  // Progress lies beyond the level replayed below, so the title comes from the index itself: index
  // 2 with game level 5 gives 2.
  SetInfo::Game_Level(5);
  gm->ToHome();
  ASSERT_NO_FATAL_FAILURE(Replay(2));
  WinPanel* panel = Win(10);
  EXPECT_EQ(panel->text_Title->text(), "Misty Marsh 1");
  panel->OnNoClicked();

  ASSERT_NO_FATAL_FAILURE(Replay(2));
  gm->ReLifeCount = 0;  // the revive is spent
  // No wait follows: with the revive spent, a defeat opens the settlement at once, unlike the 2 s
  // after a victory.
  gm->GameEnd(false);
  ASSERT_EQ(TopName(), "WinPanel(Clone)");
  // `panel` is still the pointer from the victory. The panel is reused, so the result, title and
  // ribbon of the earlier run have to be replaced.
  EXPECT_FALSE(panel->iswin);
  EXPECT_EQ(panel->text_Title->text(), "Defeated");
  EXPECT_FALSE(panel->ribbon->activeSelf());
  // The replayed run gathered nothing, and the 10 coins of the run before must not carry over into
  // it.
  EXPECT_EQ(panel->text_Coin_Def->text(), " 0");
  EXPECT_EQ(panel->text_Coin_Mu->text(), " 0");
  const int stored = SetInfo::Coin_Count();
  ASSERT_TRUE(h.Tap(std::string(kWin) + "/button_Nothanks"));
  EXPECT_EQ(SetInfo::Coin_Count(), stored);
  h.Seconds(2.6f);
  EXPECT_EQ(TopName(), "HomePanel(Clone)");
}

}  // namespace
}  // namespace swarm::test
