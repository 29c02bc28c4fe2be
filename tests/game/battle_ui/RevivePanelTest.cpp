/*
 * Follows the revive offer from the hero's fall to the ways out of it: the countdown running out,
 * gems, a video or the home button. Fall sets the coins, strikes the hero down and waits for the
 * panel; the tests then compare the panel's `timer` before and after a wait to tell whether the
 * countdown runs. An open shop or a pending video holds it. The offer depends on the game
 * manager's ReLifeCount, which is 1 at the first fall and 0 after a revive, so a second fall leads
 * straight to WinPanel.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle_ui/RevivePanel.h"
#include "game/battle_ui/WinPanel.h"
#include "game/persist/SetInfo.h"
#include "game/services/AdManager.h"
#include "game/services/VideoAdEnum.h"
#include "tests/game/battle_ui/HudFixture.h"

namespace swarm::test {
namespace {

constexpr const char* kRevive = "Canvas/RevivePanel(Clone)";

class RevivePanelTest : public BattleTest {
 protected:
  // The hero falls; the run ends 2 s later with the revive offer.
  RevivePanel* Fall(int coins) {
    hero->Coin_Count(coins);
    // One more than the health left, so a single hit is enough whatever health the hero has at
    // this moment.
    hero->TakeDamage(hero->curryHp + 1);
    // The extra 0.05 s lets the panel open while its countdown has barely begun. The tests count
    // their own waits from here.
    h.Seconds(2.05f);
    EXPECT_EQ(TopName(), "RevivePanel(Clone)");
    return PanelOf<RevivePanel>(UIPanelType::RevivePanel);
  }
};

TEST_F(RevivePanelTest, TheCountdownRunsOnRealTimeFromEightAndThenEndsTheRun) {
  // The coins decide how the countdown ends: with 12 the settlement opens, with none the revive
  // panel stays and offers the way home. Both cases share one game, so the second goes home and
  // starts a new run first.
  for (const int coins : {12, 0}) {
    SCOPED_TRACE(std::to_string(coins) + " coins");
    if (coins == 0) {
      gm->ToHome();
      h.Frames(2);
      ASSERT_TRUE(h.Tap("Canvas/HomePanel(Clone)/button_Start"));
      h.Seconds(0.25f);
      PressScreen();
    }
    RevivePanel* panel = Fall(coins);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->text_Coin->text(), std::to_string(coins));
    EXPECT_EQ(panel->text_timer->text(), "8");
    EXPECT_FALSE(panel->button_Home->gameObject()->activeSelf());
    Time::timeScale(0.0f);  // the countdown does not care
    // Half a second in, so that the checks below fall mid-second, away from the moment at which
    // the number changes.
    h.Seconds(0.5f);
    for (int left = 8; left >= 1; --left) {
      EXPECT_EQ(panel->text_timer->text(), std::to_string(left));
      // The bar follows the exact time while the label shows whole seconds: with `t` at 0.5 the
      // label reads 8 and the fill is 7.5 * 0.125 = 0.9375, the same as (8 - 0.5) / 8.
      EXPECT_NEAR(panel->slider->fillAmount(), (8.0f - panel->t) * 0.125f, 1e-5f);
      // A tolerance of 0.01 is 0.08 s of an eight-second countdown, enough for the 0.05 s that
      // Fall can leave on the clock.
      EXPECT_NEAR(panel->slider->fillAmount(), (left - 0.5f) / 8.0f, 0.01f);
      h.Seconds(1.0f);
    }
    // 8.5 s: over.
    if (coins > 0) {
      EXPECT_EQ(TopName(), "WinPanel(Clone)");
      EXPECT_FALSE(PanelOf<WinPanel>(UIPanelType::WinPanel)->iswin);
    } else {
      EXPECT_EQ(TopName(), "RevivePanel(Clone)");
      EXPECT_FALSE(panel->button_Video->gameObject()->activeSelf());
      EXPECT_TRUE(panel->button_Home->gameObject()->activeSelf());
      EXPECT_EQ(panel->slider->fillAmount(), 0.0f);
      h.Seconds(0.2f);
      EXPECT_EQ(panel->text_timer->text(), "");
      // Going home from here changes no stored coins, but it raises the interstitial count by
      // exactly one.
      const int stored = SetInfo::Coin_Count();
      const int interstitials = SetInfo::IntersAdTotalSize();
      ASSERT_TRUE(h.Tap(std::string(kRevive) + "/button_Home"));
      EXPECT_EQ(TopName(), "HomePanel(Clone)");
      EXPECT_EQ(SetInfo::Coin_Count(), stored);
      EXPECT_EQ(SetInfo::IntersAdTotalSize(), interstitials + 1);
    }
  }
}

TEST_F(RevivePanelTest, TooFewGemsOpenTheShopWhichStopsTheCountdownAndRestartsIt) {
  // Ten gems are below the price of 30 (45 become 15 in the next test), so the tap opens the shop
  // and takes nothing.
  SetInfo::Gem_Count(10);
  RevivePanel* panel = Fall(5);
  h.Seconds(3.0f);
  ASSERT_EQ(panel->text_timer->text(), "5");
  ASSERT_TRUE(h.Tap(std::string(kRevive) + "/button_Gem"));
  EXPECT_EQ(TopName(), "ShopPanel(Clone)");
  EXPECT_EQ(SetInfo::Gem_Count(), 10);
  const float left = panel->timer;
  // Longer than the whole countdown: if it ran on behind the shop, the offer would be over and
  // ShopPanel no longer on top.
  h.Seconds(10.0f);
  EXPECT_EQ(panel->timer, left);
  EXPECT_EQ(TopName(), "ShopPanel(Clone)");
  // Closing the shop starts the offer afresh instead of going on at 5, so half a second later the
  // label reads 8 and `t` is near 0.5.
  UIManager::Instance().PopPanel();
  h.Seconds(0.5f);
  EXPECT_EQ(panel->text_timer->text(), "8");
  EXPECT_NEAR(panel->t, 0.5f, 0.05f);
}

TEST_F(RevivePanelTest, ThirtyGemsReviveAndTheSecondFallEndsTheRun) {
  SetInfo::Gem_Count(45);
  Fall(3);
  // One revive is open at the first fall. Buying it takes the count to 0, and that sends the next
  // fall to the settlement.
  EXPECT_EQ(gm->ReLifeCount, 1);
  ASSERT_TRUE(h.Tap(std::string(kRevive) + "/button_Gem"));
  EXPECT_EQ(SetInfo::Gem_Count(), 15);
  EXPECT_EQ(TopName(), "GamePanel(Clone)");
  EXPECT_EQ(gm->ReLifeCount, 0);
  EXPECT_FALSE(hero->isdie);
  EXPECT_FALSE(gm->gameOver);
  PressScreen();
  h.Seconds(3.1f);  // past the revive's protection
  // The same hit as in Fall, written out because Fall expects the revive panel and this one has to
  // end at WinPanel.
  hero->TakeDamage(hero->curryHp + 1);
  h.Seconds(2.05f);
  ASSERT_EQ(TopName(), "WinPanel(Clone)");
  EXPECT_FALSE(PanelOf<WinPanel>(UIPanelType::WinPanel)->iswin);
}

TEST_F(RevivePanelTest, AReviveVideoHoldsTheCountdownAndBringsTheHeroBack) {
  // Loaded before the tap, because without a loaded video button_Video leaves the countdown
  // running, as the next test shows.
  ASSERT_NO_FATAL_FAILURE(LoadVideo());
  RevivePanel* panel = Fall(4);
  h.Seconds(1.0f);
  ASSERT_TRUE(h.Tap(std::string(kRevive) + "/button_Video"));
  EXPECT_TRUE(panel->videoPending);
  const float left = panel->timer;
  h.Seconds(0.5f);  // the stand-in's video takes 1 s
  EXPECT_EQ(panel->timer, left);
  h.Seconds(1.0f);
  EXPECT_EQ(TopName(), "GamePanel(Clone)");
  EXPECT_FALSE(hero->isdie);
  // A video uses up the same single revive that the gems do.
  EXPECT_EQ(gm->ReLifeCount, 0);
  EXPECT_FALSE(gm->gameOver);
}

TEST_F(RevivePanelTest, WithoutAVideoTheCountdownRunsOnAndALateCompletionRevivesNobody) {
  RevivePanel* panel = Fall(4);
  h.Seconds(1.0f);
  ASSERT_TRUE(h.Tap(std::string(kRevive) + "/button_Video"));  // nothing is loaded
  EXPECT_FALSE(panel->videoPending);
  const float left = panel->timer;
  h.Seconds(0.5f);
  EXPECT_LT(panel->timer, left);
  // `left` was read before the last half second, so this wait passes the end of the countdown by
  // about 0.5 s.
  h.Seconds(left);
  ASSERT_EQ(TopName(), "WinPanel(Clone)") << "the run ended with its coins";
  // A revive video ending now must not bring the hero back into the ended run.
  AdManager::_instance->RewardVideoComplete.Invoke(static_cast<int>(VideoAdEnum::REVIVAL));
  EXPECT_TRUE(hero->isdie);
  EXPECT_TRUE(gm->gameOver);
  EXPECT_EQ(TopName(), "WinPanel(Clone)");
}

TEST_F(RevivePanelTest, AVideoThatFailsLetsTheCountdownGoOn) {
  RevivePanel* panel = Fall(4);
  h.Seconds(1.0f);
  panel->videoPending = true;  // as while a video is on screen
  const float left = panel->timer;
  // Longer than the full eight seconds, so a countdown that ignored the flag would have run out.
  h.Seconds(12.0f);
  EXPECT_EQ(panel->timer, left);
  // The events carry the video's purpose as an int. The panel answers to its own: BOX_Random
  // leaves the flag set, REVIVAL clears it.
  AdManager::_instance->RewardVideoFail.Invoke(static_cast<int>(VideoAdEnum::BOX_Random));
  EXPECT_TRUE(panel->videoPending) << "another purpose's failure";
  AdManager::_instance->RewardVideoFail.Invoke(static_cast<int>(VideoAdEnum::REVIVAL));
  EXPECT_FALSE(panel->videoPending);
  h.Seconds(0.5f);
  // `left` is just under 7 here. A countdown that had started over at 8 would stand at about 7.5
  // and fail this check, so it must have gone on from where it was held.
  EXPECT_LT(panel->timer, left);
}

}  // namespace
}  // namespace swarm::test
