/*
 * Drives a simulated ad service by hand-fed time and checks which callbacks come out, in what
 * order, and after how many seconds. Tests request, show, click or close ads, then call Tick,
 * which advances the timers and delivers the callbacks. A recorder subscribed to the service turns
 * the callbacks into short strings, and each test drains that list and compares it with the
 * expected sequence. Most tests share a fixture whose service is already initialised; the
 * initialisation, fill-rate and logging tests build their own because they need other settings. No
 * real clock is involved, so outcomes depend on the configured durations, the scripted outcomes
 * and the seed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/EventLog.h"
#include "engine/platform/LocalAdMediation.h"
#include "engine/platform/Platform.h"

namespace swarm {
namespace {

const std::string kRewarded = "aaaaaaaaaaaaaaaa";
const std::string kInter = "bbbbbbbbbbbbbbbb";
const std::string kBanner = "cccccccccccccccc";

// Durations differ so that a test can tell which timer fired, and are long compared with the usual
// 0.1 s frame. A fill rate of 1.0 leaves failures to the scripts, and zero initSeconds lets a
// single Tick finish initialisation. Tests below have these numbers written into their
// expectations, so changing one here means reworking them.
AdStandInConfig TestConfig() {
  AdStandInConfig c;
  c.fillRate = 1.0;
  c.initSeconds = 0.0f;
  c.loadSeconds = 1.0f;
  c.rewardedSeconds = 10.0f;
  c.interstitialSeconds = 3.0f;
  c.bannerRefreshSeconds = 30.0f;
  c.bannerExpandedSeconds = 2.0f;
  c.revenuePerImpression = 0.02;
  c.networkName = "TestNet";
  return c;
}

// Records every callback as "format.event" in order.
class Recorder {
 public:
  // The handlers capture this, so the recorder must stay at the same address for as long as the
  // service can raise callbacks. Load and display failures go through Error, and callbacks that
  // carry an AdInfo for a working ad go through Info.
  explicit Recorder(AdMediation& ads) {
    ads.OnSdkInitialized += [this](const SdkConfiguration& c) {
      Add(c.isSuccessfullyInitialized ? "sdk.ok" : "sdk.failed");
    };
    ads.OnRewardedAdLoaded +=
        [this](const std::string& u, const AdInfo& i) { Info("rewarded.loaded", u, i); };
    ads.OnRewardedAdLoadFailed +=
        [this](const std::string&, const AdErrorInfo& e) { Error("rewarded.loadFailed", e); };
    ads.OnRewardedAdDisplayed +=
        [this](const std::string& u, const AdInfo& i) { Info("rewarded.displayed", u, i); };
    ads.OnRewardedAdDisplayFailed += [this](const std::string&, const AdErrorInfo& e,
                                            const AdInfo&) { Error("rewarded.displayFailed", e); };
    ads.OnRewardedAdClicked +=
        [this](const std::string& u, const AdInfo& i) { Info("rewarded.clicked", u, i); };
    ads.OnRewardedAdRevenuePaid +=
        [this](const std::string& u, const AdInfo& i) { Info("rewarded.revenue", u, i); };
    ads.OnRewardedAdReceivedReward +=
        [this](const std::string& u, const AdReward& r, const AdInfo& i) {
          lastReward = r;
          Info("rewarded.reward", u, i);
        };
    ads.OnRewardedAdHidden +=
        [this](const std::string& u, const AdInfo& i) { Info("rewarded.hidden", u, i); };
    ads.OnInterstitialLoaded +=
        [this](const std::string& u, const AdInfo& i) { Info("inter.loaded", u, i); };
    ads.OnInterstitialLoadFailed +=
        [this](const std::string&, const AdErrorInfo& e) { Error("inter.loadFailed", e); };
    ads.OnInterstitialDisplayed +=
        [this](const std::string& u, const AdInfo& i) { Info("inter.displayed", u, i); };
    ads.OnInterstitialDisplayFailed += [this](const std::string&, const AdErrorInfo& e,
                                              const AdInfo&) { Error("inter.displayFailed", e); };
    ads.OnInterstitialClicked +=
        [this](const std::string& u, const AdInfo& i) { Info("inter.clicked", u, i); };
    ads.OnInterstitialHidden +=
        [this](const std::string& u, const AdInfo& i) { Info("inter.hidden", u, i); };
    ads.OnInterstitialRevenuePaid +=
        [this](const std::string& u, const AdInfo& i) { Info("inter.revenue", u, i); };
    ads.OnBannerLoaded +=
        [this](const std::string& u, const AdInfo& i) { Info("banner.loaded", u, i); };
    ads.OnBannerLoadFailed +=
        [this](const std::string&, const AdErrorInfo& e) { Error("banner.loadFailed", e); };
    ads.OnBannerClicked +=
        [this](const std::string& u, const AdInfo& i) { Info("banner.clicked", u, i); };
    ads.OnBannerRevenuePaid +=
        [this](const std::string& u, const AdInfo& i) { Info("banner.revenue", u, i); };
    ads.OnBannerExpanded +=
        [this](const std::string& u, const AdInfo& i) { Info("banner.expanded", u, i); };
    ads.OnBannerCollapsed +=
        [this](const std::string& u, const AdInfo& i) { Info("banner.collapsed", u, i); };
  }
  // Swapping with an empty vector returns the events and clears the list in one step, so the next
  // check sees only what happened since. The infos and errors vectors are not cleared and keep
  // growing over the whole test.
  std::vector<std::string> TakeEvents() {
    std::vector<std::string> out;
    out.swap(events);
    return out;
  }

  std::vector<std::string> events;
  std::vector<AdInfo> infos;
  std::vector<AdErrorInfo> errors;
  AdReward lastReward;

 private:
  void Add(const std::string& e) { events.push_back(e); }
  // Besides recording, this checks on every such callback that the unit passed as an argument
  // matches the one inside the info. The event name is printed if they differ.
  void Info(const std::string& e, const std::string& unit, const AdInfo& info) {
    EXPECT_EQ(unit, info.adUnitIdentifier) << e;
    infos.push_back(info);
    Add(e);
  }
  void Error(const std::string& e, const AdErrorInfo& error) {
    errors.push_back(error);
    Add(e);
  }
};

class AdMediationTest : public ::testing::Test {
 protected:
  // The recorder subscribes before InitializeSdk so that nothing is missed. Tick(0) is still
  // needed, since initialisation completes in a Tick even when it takes no time. The resulting sdk
  // event is then dropped so that tests start with an empty list.
  AdMediationTest() : ads(TestConfig()), rec(ads) {
    ads.InitializeSdk("key");
    ads.Tick(0.0f);
    rec.TakeEvents();
  }
  // Steps in frames of `step` real seconds.
  void Run(float seconds, float step = 0.1f) {
    // The small tolerance stops accumulated float error from adding an extra frame. Time is
    // rounded up to whole frames: Run(1.05f) with 0.1 s steps makes 11 calls, or 1.1 s, which
    // clears the 1 s load time without depending on rounding at exactly 1.0.
    for (float t = 0; t < seconds - 1e-4f; t += step) ads.Tick(step);
  }
  void LoadRewarded() {
    ads.LoadRewardedAd(kRewarded);
    Run(1.05f);
    // A failed ASSERT returns from this helper only, not from the test that called it.
    ASSERT_TRUE(ads.IsRewardedAdReady(kRewarded));
    rec.TakeEvents();
  }

  // Members are constructed in declaration order, and rec subscribes to ads in its constructor, so
  // ads must stay declared first.
  LocalAdMediation ads;
  Recorder rec;
};

TEST_F(AdMediationTest, RewardedCallbackOrderForEachScriptedOutcome) {
  using V = std::vector<std::string>;
  // Each case runs against the same service, so it also shows that one outcome leaves nothing
  // behind for the next. An ad closed early still earns revenue and lacks only the reward.
  struct Case {
    AdOutcome outcome;
    V events;  // after load, show, and long enough for the ad to end
  } cases[] = {
      {AdOutcome::Completes,
       {"rewarded.loaded", "rewarded.displayed", "rewarded.revenue", "rewarded.reward",
        "rewarded.hidden"}},
      {AdOutcome::ClosedEarly,
       {"rewarded.loaded", "rewarded.displayed", "rewarded.revenue", "rewarded.hidden"}},
      {AdOutcome::FailsToDisplay, {"rewarded.loaded", "rewarded.displayFailed"}},
      {AdOutcome::NeverLoads, {"rewarded.loadFailed"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.outcome));
    ads.Script(kRewarded, c.outcome);
    ads.LoadRewardedAd(kRewarded);
    Run(1.05f);
    // A caller checks readiness first, so a request without a loaded ad shows nothing.
    if (ads.IsRewardedAdReady(kRewarded)) ads.ShowRewardedAd(kRewarded, "revive");
    // 12 s outlasts the 10 s rewarded ad, so a case that plays to the end has finished before the
    // checks.
    Run(12.0f);
    EXPECT_EQ(rec.TakeEvents(), c.events);
    EXPECT_FALSE(ads.showing().active);
    EXPECT_FALSE(ads.IsRewardedAdReady(kRewarded));  // a shown or failed ad is used up
  }
  // Errors survive TakeEvents, so both failing cases are still here in case order: index 0 from
  // FailsToDisplay, index 1 from NeverLoads.
  EXPECT_EQ(rec.errors.at(0).code, AdErrorCode::DisplayFailed);
  EXPECT_EQ(rec.errors.at(1).code, AdErrorCode::NoFill);
  // Each load used up exactly one queued script.
  EXPECT_EQ(ads.scriptedLeft(kRewarded), 0u);
}

TEST_F(AdMediationTest, CallbacksWaitForTickAndTheRewardComesBeforeHidden) {
  LoadRewarded();
  ads.ShowRewardedAd(kRewarded, "double_coin");
  EXPECT_TRUE(rec.events.empty());  // nothing from inside the call
  ASSERT_TRUE(ads.showing().active);
  EXPECT_EQ(ads.showing().format, AdFormat::Rewarded);
  EXPECT_EQ(ads.showing().adUnitIdentifier, kRewarded);
  EXPECT_EQ(ads.showing().placement, "double_coin");
  EXPECT_FLOAT_EQ(ads.showing().secondsLeft, 10.0f);

  ads.Tick(5.0f);  // displays; play time starts with the next Tick
  EXPECT_EQ(rec.TakeEvents(), (std::vector<std::string>{"rewarded.displayed", "rewarded.revenue"}));
  EXPECT_FLOAT_EQ(ads.showing().secondsLeft, 10.0f);
  EXPECT_DOUBLE_EQ(rec.infos.back().revenue, 0.02);
  EXPECT_EQ(rec.infos.back().networkName, "TestNet");
  EXPECT_EQ(rec.infos.back().placement, "double_coin");

  // Clicking does not interrupt playback: the following 6 s Tick takes 10 s down to 4 s.
  ads.Click();
  ads.Tick(6.0f);
  EXPECT_EQ(rec.TakeEvents(), std::vector<std::string>{"rewarded.clicked"});
  EXPECT_FLOAT_EQ(ads.showing().secondsLeft, 4.0f);
  ads.Tick(3.9f);
  EXPECT_TRUE(rec.events.empty());
  // After 3.9 s only 0.1 s is left, so this 0.2 s step passes the end, and both closing callbacks
  // arrive in the same Tick.
  ads.Tick(0.2f);
  EXPECT_EQ(rec.TakeEvents(), (std::vector<std::string>{"rewarded.reward", "rewarded.hidden"}));
  EXPECT_EQ(rec.lastReward.amount, 1);
  EXPECT_EQ(ads.impressions(), 1);
}

TEST_F(AdMediationTest, UserClosingARewardedAdEarlyGetsNoReward) {
  LoadRewarded();
  ads.ShowRewardedAd(kRewarded);
  Run(3.0f);
  ads.Close();
  // Close is only a request. The ad counts as showing until the next Tick hides it.
  EXPECT_TRUE(ads.showing().active);
  ads.Tick(0.1f);
  EXPECT_EQ(rec.TakeEvents(), (std::vector<std::string>{"rewarded.displayed", "rewarded.revenue",
                                                        "rewarded.hidden"}));
  EXPECT_FALSE(ads.showing().active);
}

TEST_F(AdMediationTest, ScriptedEarlyCloseHappensAtItsTime) {
  // The second script value is the playing time at which the ad closes. The first Tick only
  // displays it, so 3.9 s leaves it open and the next 0.2 s passes the 4 s mark, well before the
  // normal 10 s end.
  ads.Script(kRewarded, AdScript{AdOutcome::ClosedEarly, 4.0f});
  LoadRewarded();
  ads.ShowRewardedAd(kRewarded);
  ads.Tick(0.1f);  // displayed
  rec.TakeEvents();
  Run(3.9f);
  EXPECT_TRUE(ads.showing().active);
  Run(0.2f);
  EXPECT_EQ(rec.TakeEvents(), std::vector<std::string>{"rewarded.hidden"});
}

TEST_F(AdMediationTest, LoadLatencyIsCountedInTickAndRepeatedLoadsAreIgnored) {
  ads.LoadRewardedAd(kRewarded);
  ads.Tick(0.5f);
  ads.LoadRewardedAd(kRewarded);  // already loading: does not restart the wait
  ads.Tick(0.4f);
  EXPECT_FALSE(ads.IsRewardedAdReady(kRewarded));
  EXPECT_TRUE(rec.events.empty());
  // 0.5 + 0.4 + 0.2 = 1.1 s since the first request, past the 1 s load time. Had the second
  // request restarted the wait, only 0.6 s would have passed and the ad would not be ready.
  ads.Tick(0.2f);
  EXPECT_TRUE(ads.IsRewardedAdReady(kRewarded));
  EXPECT_EQ(rec.TakeEvents(), std::vector<std::string>{"rewarded.loaded"});
  ads.LoadRewardedAd(kRewarded);  // already loaded
  Run(2.0f);
  EXPECT_TRUE(rec.events.empty());
}

TEST(AdMediationInit, LoadsWaitForInitialisationAndFailWithoutIt) {
  AdStandInConfig config = TestConfig();
  config.initSeconds = 0.5f;
  LocalAdMediation ads(config);
  Recorder rec(ads);

  ads.LoadInterstitial(kInter);  // no InitializeSdk at all
  ads.Tick(0.1f);
  EXPECT_EQ(rec.TakeEvents(), std::vector<std::string>{"inter.loadFailed"});
  EXPECT_EQ(rec.errors.back().code, AdErrorCode::NotInitialized);

  ads.InitializeSdk("key");
  // This load is held rather than rejected, because initialisation has begun. Compare the request
  // above, made before InitializeSdk, which fails with NotInitialized.
  ads.LoadRewardedAd(kRewarded);  // before initialisation has finished
  ads.Tick(0.3f);
  EXPECT_FALSE(ads.IsInitialized());
  ads.Tick(0.3f);
  EXPECT_TRUE(ads.IsInitialized());
  EXPECT_EQ(rec.TakeEvents(), std::vector<std::string>{"sdk.ok"});
  // The load wait starts when initialisation ends, not at the request. Counted from the request,
  // 0.6 + 0.8 = 1.4 s would already exceed the 1 s load time, yet the ad is not ready here.
  for (int i = 0; i < 8; ++i) ads.Tick(0.1f);
  EXPECT_FALSE(ads.IsRewardedAdReady(kRewarded));
  ads.Tick(0.2f);
  EXPECT_TRUE(ads.IsRewardedAdReady(kRewarded));

  LocalAdMediation noKey(config);
  Recorder noKeyRec(noKey);
  noKey.InitializeSdk("");
  noKey.LoadRewardedAd(kRewarded);
  noKey.Tick(1.0f);
  EXPECT_FALSE(noKey.IsInitialized());
  // A load held during a start-up that fails is reported as failed too, after the sdk event,
  // instead of waiting forever.
  EXPECT_EQ(noKeyRec.TakeEvents(), (std::vector<std::string>{"sdk.failed", "rewarded.loadFailed"}));
}

TEST(AdMediationFill, SeededFillDecisionsRepeatAndFollowTheRate) {
  // Returns one character per load, 1 for filled and 0 for no fill, so that two runs can be
  // compared as strings.
  auto fills = [](std::uint64_t seed) {
    AdStandInConfig config = TestConfig();
    config.fillRate = 0.5;
    config.loadSeconds = 0.0f;
    config.seed = seed;
    LocalAdMediation ads(config);
    ads.InitializeSdk("key");
    std::string pattern;
    ads.OnInterstitialLoaded += [&](const std::string&, const AdInfo&) { pattern += '1'; };
    ads.OnInterstitialLoadFailed += [&](const std::string&, const AdErrorInfo&) { pattern += '0'; };
    for (int i = 0; i < 200; ++i) {
      ads.LoadInterstitial(kInter);
      ads.Tick(0.1f);
      // A filled ad has to be used up before the next round. A load request for a unit that
      // already holds an ad is ignored and would add no character, leaving the pattern shorter
      // than 200.
      if (ads.IsInterstitialReady(kInter)) {
        ads.ShowInterstitial(kInter);
        ads.Close();
        ads.Tick(0.1f);
        ads.Tick(0.1f);
      }
    }
    return pattern;
  };
  const std::string a = fills(7);
  ASSERT_EQ(a.size(), 200u);
  EXPECT_EQ(a, fills(7));
  EXPECT_NE(a, fills(8));
  const auto filled = std::count(a.begin(), a.end(), '1');
  // With a rate of 0.5 the mean is 100 of 200 and the standard deviation about 7, so the bounds
  // sit more than four deviations out. The fixed seed makes the count the same on every run.
  EXPECT_GT(filled, 70);
  EXPECT_LT(filled, 130);
}

TEST_F(AdMediationTest, InterstitialCompletesWithoutReward) {
  ads.LoadInterstitial(kInter);
  Run(1.05f);
  ASSERT_TRUE(ads.IsInterstitialReady(kInter));
  EXPECT_FALSE(ads.IsRewardedAdReady(kInter));  // readiness is per format
  ads.ShowInterstitial(kInter, "home");
  Run(3.5f);
  EXPECT_EQ(rec.TakeEvents(), (std::vector<std::string>{"inter.loaded", "inter.displayed",
                                                        "inter.revenue", "inter.hidden"}));
}

TEST_F(AdMediationTest, ShowingWithoutAnAdOrOverAnotherFailsToDisplay) {
  ads.ShowRewardedAd(kRewarded);  // nothing loaded
  ads.Tick(0.1f);
  EXPECT_EQ(rec.TakeEvents(), std::vector<std::string>{"rewarded.displayFailed"});
  EXPECT_EQ(rec.errors.back().code, AdErrorCode::NotReady);

  LoadRewarded();
  ads.LoadInterstitial(kInter);
  Run(1.05f);
  rec.TakeEvents();
  ads.ShowRewardedAd(kRewarded);
  ads.ShowInterstitial(kInter);
  ads.Tick(0.1f);
  // The rejected show is reported first, ahead of the display of the ad that was accepted earlier.
  EXPECT_EQ(rec.TakeEvents(), (std::vector<std::string>{"inter.displayFailed", "rewarded.displayed",
                                                        "rewarded.revenue"}));
  EXPECT_EQ(rec.errors.back().code, AdErrorCode::AlreadyShowing);
  // A show refused because another ad is up does not consume the loaded ad, unlike a scripted
  // FailsToDisplay, which does.
  EXPECT_TRUE(ads.IsInterstitialReady(kInter));  // still loaded for later
}

// Checks that the service accepts a new load from inside its own callback. The ad hides after
// about 10 s of play, so after 10.3 s the new load has had only a fraction of its 1 s, and a
// further 1.1 s completes it.
TEST_F(AdMediationTest, ReloadingFromTheHiddenCallbackServesTheNextAd) {
  ads.OnRewardedAdHidden +=
      [this](const std::string& unit, const AdInfo&) { ads.LoadRewardedAd(unit); };
  ads.OnRewardedAdLoadFailed +=
      [this](const std::string& unit, const AdErrorInfo&) { ads.LoadRewardedAd(unit); };
  LoadRewarded();
  ads.ShowRewardedAd(kRewarded);
  Run(10.3f);
  EXPECT_FALSE(ads.IsRewardedAdReady(kRewarded));
  Run(1.1f);
  EXPECT_TRUE(ads.IsRewardedAdReady(kRewarded));
}

TEST_F(AdMediationTest, BannerLoadsShowsEarnsExpandsAndCollapses) {
  // Creating a banner starts its load, with no separate load call. Once loaded it stays invisible
  // until ShowBanner.
  ads.CreateBanner(kBanner, BannerPosition::BottomCenter);
  ads.SetBannerBackgroundColor(kBanner, Color::black());
  ASSERT_EQ(ads.banners().size(), 1u);
  EXPECT_EQ(ads.banners()[0].position, BannerPosition::BottomCenter);
  EXPECT_FALSE(ads.banners()[0].loaded);
  Run(1.05f);
  EXPECT_EQ(rec.TakeEvents(), std::vector<std::string>{"banner.loaded"});
  EXPECT_TRUE(ads.banners()[0].loaded);
  EXPECT_FALSE(ads.banners()[0].visible);
  Run(40.0f, 1.0f);  // hidden banners neither earn nor refresh
  EXPECT_TRUE(rec.events.empty());

  ads.ShowBanner(kBanner);
  // The repeated show must not count as a second impression, so one revenue event is expected.
  ads.ShowBanner(kBanner);
  ads.Tick(0.1f);
  EXPECT_EQ(rec.TakeEvents(), std::vector<std::string>{"banner.revenue"});
  EXPECT_TRUE(ads.banners()[0].visible);

  ads.ClickBanner(kBanner);
  ads.Tick(0.1f);
  EXPECT_EQ(rec.TakeEvents(), (std::vector<std::string>{"banner.clicked", "banner.expanded"}));
  EXPECT_TRUE(ads.banners()[0].expanded);
  // The expanded state lasts 2 s: 1.9 s keeps it open and the next 0.2 s passes the limit.
  Run(1.9f);
  EXPECT_TRUE(ads.banners()[0].expanded);
  Run(0.2f);
  EXPECT_EQ(rec.TakeEvents(), std::vector<std::string>{"banner.collapsed"});

  // With the 2.3 s ticked since ShowBanner, these 29 frames reach 31.3 s, past the 30 s refresh
  // interval but far short of a second one.
  Run(29.0f, 1.0f);  // refresh: a new creative and a new impression
  EXPECT_EQ(rec.TakeEvents(), (std::vector<std::string>{"banner.loaded", "banner.revenue"}));

  ads.HideBanner(kBanner);
  EXPECT_FALSE(ads.banners()[0].visible);
  ads.DestroyBanner(kBanner);
  EXPECT_TRUE(ads.banners().empty());
}

TEST_F(AdMediationTest, CollapsedHandlerMayDestroyAndRecreateTheBanner) {
  // The handler removes the very banner whose callback is being delivered and adds a new one under
  // the same id, so the service must not rely on the old entry after raising the event.
  ads.OnBannerCollapsed += [this](const std::string& unit, const AdInfo&) {
    ads.DestroyBanner(unit);
    ads.CreateBanner(unit, BannerPosition::BottomCenter);
  };
  ads.CreateBanner(kBanner, BannerPosition::BottomCenter);
  Run(1.05f);
  ads.ShowBanner(kBanner);
  ads.Tick(0.1f);
  ads.ClickBanner(kBanner);
  Run(2.5f);
  EXPECT_EQ(rec.TakeEvents(),
            (std::vector<std::string>{"banner.loaded", "banner.revenue", "banner.clicked",
                                      "banner.expanded", "banner.collapsed"}));
  ASSERT_EQ(ads.banners().size(), 1u);
  // The replacement starts from scratch, without the old banner's loaded or visible state. It
  // appears roughly 2 s into the 2.5 s run, so its own 1 s load is still pending here.
  EXPECT_FALSE(ads.banners()[0].loaded);
  EXPECT_FALSE(ads.banners()[0].visible);
  Run(1.05f);
  EXPECT_EQ(rec.TakeEvents(), std::vector<std::string>{"banner.loaded"});
}

TEST_F(AdMediationTest, FailedBannerLoadsRetryAfterTheRefreshInterval) {
  ads.Script(kBanner, AdOutcome::NeverLoads);
  ads.CreateBanner(kBanner, BannerPosition::BottomCenter);
  Run(1.05f);
  EXPECT_EQ(rec.TakeEvents(), std::vector<std::string>{"banner.loadFailed"});
  // The script covered only the first load, so the retry succeeds. It needs the 30 s interval plus
  // the 1 s load, and it happens although the banner was never shown.
  Run(30.0f, 1.0f);
  Run(1.05f);
  EXPECT_EQ(rec.TakeEvents(), std::vector<std::string>{"banner.loaded"});
}

}  // namespace
}  // namespace swarm

namespace swarm {
namespace {

TEST_F(AdMediationTest, AnOutcomeForEveryLoadStandsInForTheFillDraw) {
  ads.ScriptEvery({AdOutcome::ClosedEarly, 2.0f});
  ads.Script(kRewarded, AdOutcome::Completes);  // a queued script still comes first
  // The first pass uses the queued Completes and earns the reward. The second finds the queue
  // empty and falls back to the standing ClosedEarly, which closes after 2 s without one.
  for (bool rewarded : {true, false}) {
    LoadRewarded();
    ads.ShowRewardedAd(kRewarded);
    Run(11.0f);
    const std::vector<std::string> events = rec.TakeEvents();
    EXPECT_EQ(std::count(events.begin(), events.end(), "rewarded.reward"), rewarded ? 1 : 0);
    EXPECT_EQ(events.back(), "rewarded.hidden");
  }
  // This replaces the standing outcome, which applies to other units and formats as well as the
  // rewarded one.
  ads.ScriptEvery({AdOutcome::NeverLoads});
  ads.LoadInterstitial(kInter);
  Run(1.05f);
  EXPECT_EQ(rec.TakeEvents(), std::vector<std::string>{"inter.loadFailed"});
}

TEST(AdMediationLog, ImpressionsAreRecordedWhenAsked) {
  Platform::Reset();
  Platform::eventLog(EventLog::InMemory());
  // Both passes write to the same log, so the unlogged one goes first: it must leave zero lines
  // for the single line after the second pass to be proof of logging.
  for (bool logged : {false, true}) {
    LocalAdMediation ads(TestConfig(), logged);
    ads.InitializeSdk("key");
    ads.LoadInterstitial(kInter);
    for (int i = 0; i < 12; ++i) ads.Tick(0.1f);
    ads.ShowInterstitial(kInter);
    ads.Tick(0.1f);
    ASSERT_EQ(ads.impressions(), 1);
    const auto& lines = Platform::eventLog().lines();
    ASSERT_EQ(lines.size(), logged ? 1u : 0u);
    if (logged) {
      const nlohmann::json line = nlohmann::json::parse(lines[0]);
      EXPECT_EQ(line["service"], "AdMediation");
      EXPECT_EQ(line["name"], "Impression");
      EXPECT_EQ(line["args"]["format"], "interstitial");
      EXPECT_EQ(line["args"]["adUnit"], kInter);
      EXPECT_DOUBLE_EQ(line["args"]["revenue"].get<double>(), 0.02);
    }
  }
  // The event log is shared through Platform, so it is reset to keep these entries out of later
  // tests.
  Platform::Reset();
}

}  // namespace
}  // namespace swarm
