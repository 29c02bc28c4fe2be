/*
 * Checks the card that stands for a showing ad on the desktop: its countdown text, its played
 * share and its tap areas. AdCard::From turns an ad's state and a viewport size into a card, and
 * HitTest maps a point on that card to an action. Two tests work from hand-made placeholders,
 * while the last drives LocalAdMediation through init, load, show and close and builds the card
 * from what it reports as showing.
 */
#include <gtest/gtest.h>

#include "apps/desktop/render/AdCard.h"
#include "engine/platform/LocalAdMediation.h"

namespace swarm {
namespace {

AdPlaceholder Playing(AdFormat format, float duration, float left) {
  AdPlaceholder p;
  p.active = true;
  p.format = format;
  p.adUnitIdentifier = "0123456789abcdef";
  p.duration = duration;
  p.secondsLeft = left;
  return p;
}

TEST(AdCardTest, ARewardedCardCountsDownToItsReward) {
  struct Case {
    float left;
    const char* countdown;
    float played;
  };
  // Seconds are rounded up, so 11.2 s left reads 12 and 0.4 s still reads 1. The played share is 1
  // - left / duration, for example 1 - 11.2 / 15 = 0.2533.
  for (const Case& c : {Case{15.0f, "Reward in 15 s", 0.0f}, Case{11.2f, "Reward in 12 s", 0.2533f},
                        Case{0.4f, "Reward in 1 s", 0.9733f}, Case{0.0f, "Reward earned", 1.0f}}) {
    const AdCard card = AdCard::From(Playing(AdFormat::Rewarded, 15.0f, c.left), 405, 720);
    ASSERT_TRUE(card.visible);
    EXPECT_TRUE(card.rewarded);
    EXPECT_EQ(card.countdown, c.countdown);
    EXPECT_NEAR(card.played, c.played, 1e-3f);
  }
  const AdCard inter = AdCard::From(Playing(AdFormat::Interstitial, 5.0f, 2.5f), 405, 720);
  EXPECT_FALSE(inter.rewarded);
  EXPECT_EQ(inter.countdown, "Ad ends in 3 s");
  EXPECT_FALSE(AdCard::From(AdPlaceholder{}, 405, 720).visible);
}

TEST(AdCardTest, TapsFindTheCloseButtonAndTheAdInsideTheViewport) {
  for (const auto& size : {std::pair<int, int>{405, 720}, std::pair<int, int>{720, 1280}}) {
    const AdCard card =
        AdCard::From(Playing(AdFormat::Rewarded, 15.0f, 9.0f), size.first, size.second);
    const AdCard::Box& c = card.close;
    EXPECT_GE(c.x0, 0.0f);
    EXPECT_LE(c.x1, static_cast<float>(size.first));
    EXPECT_LE(c.y1, static_cast<float>(size.second));
    EXPECT_GT(c.width(), 20.0f);  // a finger can hit it
    EXPECT_EQ(card.HitTest((c.x0 + c.x1) / 2, (c.y0 + c.y1) / 2), AdCard::Hit::Close);
    const AdCard::Box& a = card.creative;
    EXPECT_EQ(card.HitTest((a.x0 + a.x1) / 2, (a.y0 + a.y1) / 2), AdCard::Hit::Ad);
    // The corner lies outside both boxes, so a tap there must neither close the ad nor count as a
    // tap on it.
    EXPECT_EQ(card.HitTest(1.0f, 1.0f), AdCard::Hit::None);
  }
  EXPECT_EQ(AdCard{}.HitTest(10.0f, 10.0f), AdCard::Hit::None);
}

// Closing through the card before the end gives no reward: the card's Close is the stand-in's.
TEST(AdCardTest, ClosingTheCardEarlyEndsTheVideoWithoutItsReward) {
  AdStandInConfig config;
  config.initSeconds = 0.0f;
  config.loadSeconds = 0.1f;
  config.rewardedSeconds = 15.0f;
  LocalAdMediation ads(config);
  int rewards = 0, hidden = 0;
  ads.OnRewardedAdReceivedReward +=
      [&](const std::string&, const AdReward&, const AdInfo&) { ++rewards; };
  ads.OnRewardedAdHidden += [&](const std::string&, const AdInfo&) { ++hidden; };
  ads.InitializeSdk("key");
  ads.Tick(0.0f);
  ads.LoadRewardedAd("0123456789abcdef");
  // Loading takes 0.1 s, so three ticks of 0.1 s leave a margin before the show call.
  for (int i = 0; i < 3; ++i) ads.Tick(0.1f);
  ads.ShowRewardedAd("0123456789abcdef");
  for (int i = 0; i < 50; ++i) ads.Tick(0.1f);
  const AdCard card = AdCard::From(ads.showing(), 405, 720);
  ASSERT_TRUE(card.visible);
  // Fifty ticks use up about 5 of the 15 seconds. The text rounds up, so 11 means that slightly
  // more than 10 s is left.
  EXPECT_EQ(card.countdown, "Reward in 11 s");
  const float x = (card.close.x0 + card.close.x1) / 2, y = (card.close.y0 + card.close.y1) / 2;
  ASSERT_EQ(card.HitTest(x, y), AdCard::Hit::Close);
  ads.Close();
  ads.Tick(0.1f);
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(rewards, 0);
  EXPECT_FALSE(AdCard::From(ads.showing(), 405, 720).visible);
}

}  // namespace
}  // namespace swarm
