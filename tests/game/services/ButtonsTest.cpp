#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/persist/SetInfo.h"
#include "game/scene/PanelWidgets.h"
#include "game/services/AdButton.h"
#include "game/services/HomeAdButton.h"
#include "tests/game/services/ServicesFixture.h"

namespace swarm::test {
namespace {

using E = AdJustEventEnum;

constexpr const char* kOffer = "Canvas/HomePanel(Clone)/HomeAdButton";

class ButtonsTest : public ServicesTest {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(Boot()); }

  // An ad button on the canvas with a cover, as a panel would carry one.
  AdButton* MakeAdButton(bool hideButton, bool maskClicked) {
    Button* b = PanelWidgets::AddButton(h.Find("Canvas")->transform(), "video", "Watch",
                                        Vector2(0.5f, 0.5f), Vector2(200, 80), Vector2::zero());
    GameObject* mask = PanelWidgets::Element(b->transform(), "mask", Vector2(0.5f, 0.5f),
                                             Vector2(200, 80), Vector2::zero());
    mask->AddComponent<Image>()->color(Color(0, 0, 0, 0.6f));
    auto* ad = b->gameObject()->AddComponent<AdButton>();
    // The settings go in before the first frame runs, because Start works from them; the short run
    // below must stay after these three lines.
    ad->mask = mask;
    ad->hideButton = hideButton;
    ad->maskClicked = maskClicked;
    Run(0.05f);  // Start
    return ad;
  }
  HomeAdButton* Offer() {
    GameObject* go = h.Find(kOffer);
    return go ? go->GetComponent<HomeAdButton>() : nullptr;
  }
  bool OfferShown() { return h.Find(std::string(kOffer) + "/panel")->activeSelf(); }
};

// Hidden means a zero scale and a button that takes no taps; the cover stays off in this mode.
TEST_F(ButtonsTest, AHidingAdButtonDisappearsUntilAVideoIsLoaded) {
  AdButton* ad = MakeAdButton(true, false);
  EXPECT_EQ(ad->transform()->localScale(), Vector3::zero());
  EXPECT_FALSE(ad->button->interactable());
  EXPECT_FALSE(ad->mask->activeSelf());
  ASSERT_NO_FATAL_FAILURE(LoadRewarded());
  EXPECT_EQ(ad->transform()->localScale(), Vector3::one());
  EXPECT_TRUE(ad->button->interactable());
}

TEST_F(ButtonsTest, ACoveredAdButtonTellsThePlayerTheVideoIsNotLoaded) {
  AdButton* ad = MakeAdButton(false, true);
  EXPECT_TRUE(ad->mask->activeSelf());
  EXPECT_FALSE(ad->button->interactable());
  EXPECT_EQ(ad->transform()->localScale(), Vector3::one());
  ASSERT_NE(ad->maskButton, nullptr);
  // The cover takes the tap in place of the disabled button under it, and the message in the log
  // shows that its own handler ran.
  ASSERT_TRUE(h.Tap("Canvas/video/mask"));
  EXPECT_TRUE(h.Logged("视频未加载"));
  ASSERT_NO_FATAL_FAILURE(LoadRewarded());
  EXPECT_FALSE(ad->mask->activeSelf());
  EXPECT_TRUE(ad->button->interactable());
  // Switching the component off must not bring the cover back.
  ad->enabled(false);
  EXPECT_FALSE(ad->mask->activeSelf());
}

TEST_F(ButtonsTest, TheHomeOfferIsAFifthOfTheNextUpgradeAndAtLeast200) {
  struct Case {
    int power, speed, life, range, offline;
    int coins;
  };
  // The offer grows by 360 coins for each skill level in these cases: 480 at one level, 1200 at
  // three, 1920 at five. The same line would give 120 with no levels, where the minimum of 200
  // applies instead.
  for (const Case& c : std::vector<Case>{{0, 0, 0, 0, 0, 200},
                                         {1, 0, 0, 0, 0, 480},
                                         {1, 1, 0, 0, 1, 1200},
                                         {1, 1, 1, 1, 1, 1920}}) {
    SetInfo::Skill_Power_Level(c.power);
    SetInfo::Skill_Speed_Level(c.speed);
    SetInfo::Skill_Life_Level(c.life);
    SetInfo::Skill_PickRange_Level(c.range);
    SetInfo::Skill_Offline_Level(c.offline);
    EXPECT_EQ(HomeAdButton::GetCoinCount(), c.coins);
  }
}

TEST_F(ButtonsTest, TheHomeOfferComesEveryThirtySecondsWithAVideoAndPaysOnce) {
  HomeAdButton* offer = Offer();
  ASSERT_NE(offer, nullptr);
  ASSERT_NO_FATAL_FAILURE(LoadRewarded());
  SentLog::Clear();
  // Steps on both sides of the 30 s mark: closed at 29 s, open at 30.5 s. With no skill levels
  // bought the offer is the minimum, 200.
  Run(29.0f);
  EXPECT_FALSE(OfferShown());
  Run(1.5f);
  ASSERT_TRUE(OfferShown());
  EXPECT_EQ(offer->text_Coin->text(), "200");
  EXPECT_EQ(SentLog::Count(E::_2_show_interface_coin_ads_act), 1);
  Run(5.0f);  // shown for 5 s, unanswered
  EXPECT_FALSE(OfferShown());
  Run(30.0f);
  ASSERT_TRUE(OfferShown());
  // Read just before the tap, so that the payout can be compared exactly, here and again after the
  // next offer has opened.
  const int coins = SetInfo::Coin_Count();
  ASSERT_TRUE(h.Tap(std::string(kOffer) + "/panel/button"));
  EXPECT_EQ(SentLog::Count(E::_2_click_interface_coin_ads_click), 1);
  Run(3.0f);  // the video plays 2 s
  EXPECT_EQ(SetInfo::Coin_Count(), coins + 200);
  EXPECT_EQ(SentLog::Count(E::_2_play_interface_coin_ads_click), 1);
  EXPECT_FALSE(OfferShown());
  // The wait starts again from the displayed video.
  ASSERT_NO_FATAL_FAILURE(LoadRewarded());
  // With the 3 s run after the tap this is still under 30 s, and the next 10 s go past it.
  Run(20.0f);
  EXPECT_FALSE(OfferShown());
  Run(10.0f);
  EXPECT_TRUE(OfferShown());
  EXPECT_EQ(SetInfo::Coin_Count(), coins + 200);
}

TEST_F(ButtonsTest, ATapWithoutAVideoStopsTheOffersUntilTheHomeScreenReturns) {
  HomeAdButton* offer = Offer();
  ASSERT_NE(offer, nullptr);
  ASSERT_NO_FATAL_FAILURE(LoadRewarded());
  Run(31.0f);
  ASSERT_TRUE(OfferShown());
  // The video went elsewhere meanwhile: nothing is loaded at the tap.
  Stand().Script(ads->RewardID, AdOutcome::NeverLoads);
  ads->ShowRewardVideo(VideoAdEnum::REVIVAL);
  Run(3.0f);
  ASSERT_TRUE(h.Tap(std::string(kOffer) + "/panel/button"));
  EXPECT_FALSE(offer->startTimer);
  // Videos load again from here, so the closed panel over 70 s, more than two full waits, comes
  // from the stopped timer and not from a missing video.
  Stand().Script(ads->RewardID, AdOutcome::Completes);
  Run(70.0f);
  EXPECT_FALSE(OfferShown());
  // Shown again (the run and back home): the cycle starts over.
  offer->gameObject()->SetActive(false);
  offer->gameObject()->SetActive(true);
  EXPECT_TRUE(offer->startTimer);
}

}  // namespace
}  // namespace swarm::test
