/*
 * Drives the AdManager wrapper and the AdPanle waiting page against a scripted ad platform and a
 * clock the tests advance with Run. A test usually loads a video, starts listening with Record,
 * shows the video, runs time forward and then compares the events heard, the counters in SetInfo
 * and the messages in SentLog. Order matters: events before Record are not compared, and SentLog
 * is cleared just before the step being measured. Counters are read before an action and compared
 * as differences.
 */
#include <string>
#include <vector>

#include "engine/store/PlayerPrefs.h"
#include "game/persist/SetInfo.h"
#include "game/services/FireBaseManager.h"
#include "game/services/UploadTool.h"
#include "tests/game/services/ServicesFixture.h"

namespace swarm::test {
namespace {

constexpr int kRevival = static_cast<int>(VideoAdEnum::REVIVAL);
constexpr int kHomeCoin = static_cast<int>(VideoAdEnum::HOME_COIN);

// Expected log texts end with the columns UploadTool adds for a purpose. Taking them from
// UploadTool keeps these tests to the part that precedes them.
std::string Columns(VideoAdEnum purpose) {
  return UploadTool::AdColumns(purpose);
}

class AdManagerTest : public ServicesTest {
 protected:
  // The default argument lets plain tests use the standard setup while a derived fixture passes
  // another one.
  explicit AdManagerTest(Setup setup = {}) : ServicesTest(setup) {}
  // A fatal failure inside a helper only returns from that helper. The wrapper makes SetUp stop as
  // well, and GoogleTest then skips the test body instead of running it on a half-built game.
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(Boot()); }
};

TEST_F(AdManagerTest, AWatchedVideoIsDisplayedThenCompletedAtItsClose) {
  ASSERT_NO_FATAL_FAILURE(LoadRewarded());
  Record();
  SentLog::Clear();
  // Read before the show, because the counter may already hold a value and only the step of one
  // matters.
  const int before = SetInfo::RewardedAdTotalSize();
  ads->ShowRewardVideo(VideoAdEnum::REVIVAL);
  Run(0.1f);
  // After a tenth of a second only the display may have been reported. A completion already here
  // would mean the reward came before the close. The 2 is the number of REVIVAL.
  EXPECT_EQ(heard, std::vector<std::string>{"displayed:2"});
  EXPECT_EQ(SentLog::Texts("ad_start"),
            std::vector<std::string>{"0,REVIVAL" + Columns(VideoAdEnum::REVIVAL)});
  Run(2.5f);
  EXPECT_EQ(heard, (std::vector<std::string>{"displayed:2", "complete:2"}));
  EXPECT_EQ(SetInfo::RewardedAdTotalSize(), before + 1);
  EXPECT_FALSE(ads->isGetReward);
  // The "停止播放" record: seconds watched (the seconds part), the purpose, earned.
  EXPECT_EQ(SentLog::Texts("ad_end"),
            std::vector<std::string>{"0,2,REVIVAL,true" + Columns(VideoAdEnum::REVIVAL)});
  EXPECT_EQ(SentLog::Texts("ad_total"), std::vector<std::string>{UploadTool::AdTotals()});
  // The line above compares the record with AdTotals itself, which proves only that it was sent.
  // This one fixes the content: if `before` is 4, the text has to be "5,0,5,0".
  EXPECT_EQ(UploadTool::AdTotals(),
            std::to_string(before + 1) + ",0," + std::to_string(before + 1) + ",0");
  EXPECT_TRUE(h.Logged("展示激励视频REVIVAL"));
}

// A close without the reward callback: the wall-clock time on screen decides.
struct CloseCase {
  float closeAfter;
  const char* heard;
  const char* record;
};

class AdManagerCloseTest : public AdManagerTest, public ::testing::WithParamInterface<CloseCase> {
 protected:
  // GoogleTest creates a parameterised fixture without arguments, so the setup for these cases is
  // passed on here.
  AdManagerCloseTest() : AdManagerTest(Setup{60.0f}) {}
};

TEST_P(AdManagerCloseTest, ClosingWithoutTheRewardCountsFromThirtySecondsOn) {
  const CloseCase c = GetParam();
  ASSERT_NO_FATAL_FAILURE(LoadRewarded({AdOutcome::ClosedEarly, c.closeAfter}));
  // Set after LoadRewarded, so the loaded video keeps its early close and this outcome applies to
  // the next load.
  Stand().Script(ads->RewardID, AdOutcome::Completes);  // the load that follows the close
  Record();
  SentLog::Clear();
  const int before = SetInfo::RewardedAdTotalSize();
  ads->ShowRewardVideo(VideoAdEnum::REVIVAL);
  // Half a second more than the closing time, so the close has surely been handled: the 29 second
  // case runs for 29.5.
  Run(c.closeAfter + 0.5f);
  EXPECT_EQ(heard, (std::vector<std::string>{"displayed:2", c.heard}));
  // The comparison yields 0 or 1, so the total has to rise only in the cases that count as
  // watched.
  EXPECT_EQ(SetInfo::RewardedAdTotalSize(), before + (std::string(c.heard) == "complete:2"));
  EXPECT_EQ(SentLog::Texts("ad_end"),
            std::vector<std::string>{std::string(c.record) + Columns(VideoAdEnum::REVIVAL)});
  // A new video is loading for the next request.
  Run(0.5f);
  EXPECT_TRUE(ads->IsRewardedAdReady());
}

// The cases lie on both sides of thirty seconds: 29 fails and 30.5 completes. The record holds
// whole seconds with the fraction dropped, so 30.5 is written as 30.
INSTANTIATE_TEST_SUITE_P(Closes, AdManagerCloseTest,
                         ::testing::Values(CloseCase{10.0f, "fail:2", "0,10,REVIVAL,false"},
                                           CloseCase{29.0f, "fail:2", "0,29,REVIVAL,false"},
                                           CloseCase{30.5f, "complete:2", "0,30,REVIVAL,true"},
                                           CloseCase{35.0f, "complete:2", "0,35,REVIVAL,true"}));

TEST_F(AdManagerTest, WithoutALoadedVideoNothingComesBackButTheRequestCounts) {
  Record();
  const int count = SetInfo::AdCount();
  // The request counts and its purpose is stored even though there is no video to show.
  ads->ShowRewardVideo(VideoAdEnum::RELOAD_SKILL);
  Run(1.0f);
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(SetInfo::AdCount(), count + 1);
  EXPECT_EQ(ads->adEnum, static_cast<int>(VideoAdEnum::RELOAD_SKILL));
  // The request started a load: the next request finds a video.
  Stand().Script(ads->RewardID, AdOutcome::Completes);
  ads->ShowRewardVideo(VideoAdEnum::RELOAD_SKILL);
  // Longer than the eight seconds between load attempts, so a retry falls within this time and
  // meets the scripted success.
  Run(8.5f);
  EXPECT_TRUE(ads->IsRewardedAdReady());
}

TEST_F(AdManagerTest, TheFifthTenthAndTwentiethRequestOfADaySendTheirEvents) {
  // Starting from zero makes the loop's request number equal to the day's count.
  SetInfo::AdCount(0);
  SentLog::Clear();
  std::vector<int> at5, at10, at20;
  for (int request = 1; request <= 21; ++request) {
    ads->ShowRewardVideo(VideoAdEnum::RELOAD_SKILL);
    // The list grows only when the number of events exceeds its size, so it records the request at
    // which each event appeared. At request 5 the count becomes 1 while the list is empty, and 5
    // is stored; afterwards 1 is no longer greater than 1. A repeated event would add a second
    // entry and fail the comparison.
    if (SentLog::Count(AdJustEventEnum::_1_user_play_ads5_act) > static_cast<int>(at5.size()))
      at5.push_back(request);
    if (SentLog::Count(AdJustEventEnum::_1_user_play_ads10_act) > static_cast<int>(at10.size()))
      at10.push_back(request);
    if (SentLog::Count(AdJustEventEnum::_1_user_play_ads20_act) > static_cast<int>(at20.size()))
      at20.push_back(request);
  }
  EXPECT_EQ(at5, std::vector<int>{5});
  EXPECT_EQ(at10, std::vector<int>{10});
  // The loop goes one request beyond twenty, so an event sent for every request from the twentieth
  // on would show up as a further entry.
  EXPECT_EQ(at20, std::vector<int>{20});
}

TEST_F(AdManagerTest, ARewardedRequestBeforeInitialisationDoesNothing) {
  ads->isInit = false;
  const int count = SetInfo::AdCount();
  ads->ShowRewardVideo(VideoAdEnum::REVIVAL);
  EXPECT_EQ(SetInfo::AdCount(), count);
}

// The three cooldowns: from start-up, after a closed interstitial and after a rewarded show.
enum class Before { StartUp, Interstitial, Rewarded };
// What happened last, and how many seconds must pass after it before an interstitial may be shown.
struct CooldownCase {
  Before before;
  double cooldown;
};

class AdManagerCooldownTest : public AdManagerTest,
                              public ::testing::WithParamInterface<CooldownCase> {};

TEST_P(AdManagerCooldownTest, AnInterstitialWaitsForTheCooldown) {
  const CooldownCase c = GetParam();
  DateTime from = h.options().now;  // the wrapper started as the scene was built
  if (c.before == Before::Interstitial) {
    // Gets past the thirty-second start-up cooldown, which would otherwise block the interstitial
    // this case has to show first.
    Run(30.5f);
    ASSERT_NO_FATAL_FAILURE(LoadInterstitial());
    // Takes the time at which the interstitial is dismissed, because this cooldown runs from the
    // close and not from the moment of showing.
    ads->OnInterstitialLoaded.Add([&from](const std::string& name) {
      if (name == "DismissedEvent") from = DateTime::Now();
    });
    ads->ShowInterstitial(0.0f);
    ASSERT_TRUE(Platform::ads().showing().active);
    Run(1.5f);  // plays 1 s and closes
    ASSERT_FALSE(Platform::ads().showing().active);
  } else if (c.before == Before::Rewarded) {
    Run(30.5f);
    ASSERT_NO_FATAL_FAILURE(LoadRewarded());
    // Taken before the show: after a rewarded video the cooldown runs from the show, not from its
    // close.
    from = DateTime::Now();
    ads->ShowRewardVideo(VideoAdEnum::REVIVAL);
  }
  // A loaded ad is needed before the checks, so that only the cooldown can make
  // InterstitialIsReady false.
  ASSERT_NO_FATAL_FAILURE(LoadInterstitial());
  // Checks one second before the end of the cooldown and again a tenth after it. For the 60 second
  // case that means not ready at 59 and ready at 60.1.
  RunUntil(from.AddSeconds(c.cooldown - 1.0));
  EXPECT_FALSE(ads->InterstitialIsReady());
  const int requests = SetInfo::IntersAdTotalSize();
  const int shown = SentLog::Count(AdJustEventEnum::_2_play_settlement_screen_video_click);
  ads->ShowInterstitial(0.0f);
  EXPECT_FALSE(Platform::ads().showing().active);
  EXPECT_FALSE(ads->isIntersitialDisplay);
  EXPECT_EQ(SetInfo::IntersAdTotalSize(), requests + 1);  // counted though not shown
  RunUntil(from.AddSeconds(c.cooldown + 0.1));
  EXPECT_TRUE(ads->InterstitialIsReady());
  ads->ShowInterstitial(0.0f);
  EXPECT_TRUE(Platform::ads().showing().active);
  // `shown` was read before both attempts, so a rise of exactly one proves the blocked attempt
  // sent no event, although it did raise the request total.
  EXPECT_EQ(SentLog::Count(AdJustEventEnum::_2_play_settlement_screen_video_click), shown + 1);
}

INSTANTIATE_TEST_SUITE_P(Cooldowns, AdManagerCooldownTest,
                         ::testing::Values(CooldownCase{Before::StartUp, 30.0},
                                           CooldownCase{Before::Interstitial, 60.0},
                                           CooldownCase{Before::Rewarded, 120.0}));

TEST_F(AdManagerTest, ADelayedInterstitialComesAfterOneSecondWhateverTheDelay) {
  Run(31.0f);
  ASSERT_NO_FATAL_FAILURE(LoadInterstitial());
  // Asks for a delay of five seconds. The flag is set at once, nothing is on screen at 0.9
  // seconds, and the ad is showing by 1.1.
  ads->ShowInterstitial(5.0f);
  EXPECT_TRUE(ads->isIntersitialDisplay);
  Run(0.9f);
  EXPECT_FALSE(Platform::ads().showing().active);
  Run(0.2f);
  EXPECT_TRUE(Platform::ads().showing().active);
  EXPECT_EQ(Platform::ads().showing().format, AdFormat::Interstitial);
}

TEST_F(AdManagerTest, InterstitialCallbacksAreBroadcastByName) {
  std::vector<std::string> names;
  ads->OnInterstitialLoaded.Add([&names](const std::string& n) { names.push_back(n); });
  Run(31.0f);
  ASSERT_NO_FATAL_FAILURE(LoadInterstitial());
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(names.back(), "LoadedEvent");
  // Drops the events of loading, so the list below starts with the show.
  names.clear();
  ads->ShowInterstitial(0.0f);
  Run(1.5f);
  // Closed, then a new load (no fill here) for the next request.
  ASSERT_GE(names.size(), 3u);
  // Compares only the first three names, as later load attempts may add more. The size check above
  // is needed because begin() + 3 is invalid on a shorter list.
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 3),
            (std::vector<std::string>{"DisplayedEvent", "DismissedEvent", "FailedEvent"}));
  EXPECT_FALSE(ads->isIntersitialDisplay);
}

TEST_F(AdManagerTest, RevenueIsHandedOverInBatchesOfATenth) {
  AdInfo info;
  info.adUnitIdentifier = ads->RewardID;
  info.format = AdFormat::Rewarded;
  std::vector<std::string> stored;
  // The sum grows from 0.04 to 0.08, both below a tenth, and stays stored. The third payment
  // brings it to 0.11, which is handed over as one batch, and the stored sum returns to 0.
  for (double revenue : {0.04, 0.04, 0.03}) {
    info.revenue = revenue;
    Platform::ads().OnRewardedAdRevenuePaid.Invoke(ads->RewardID, info);
    stored.push_back(PlayerPrefs::GetString(AdManager::kRevenueKey, "?"));
  }
  EXPECT_EQ(stored, (std::vector<std::string>{"0.04", "0.08", "0"}));
  const FireBaseManager* firebase = FireBaseManager::Existing();
  ASSERT_NE(firebase, nullptr);
  EXPECT_EQ(firebase->batches, 1);
  // Decimal fractions such as 0.04 have no exact binary form, so the sum is compared with a tiny
  // tolerance.
  EXPECT_NEAR(firebase->lastRevenue, 0.11, 1e-12);
}

// An odd stored text must not stop the reports nor carry on into the sums.
TEST_F(AdManagerTest, AnUnreadableStoredRevenueCountsAsZeroAndIsRewritten) {
  // "NaN" and "-1" are texts a number parser can accept, so a check for parse errors alone would
  // not refuse them. "0,05" uses a comma, where a lenient parser might stop and keep only the
  // leading 0.
  for (const char* odd : {"abc", "0,05", "NaN", "-1"}) {
    SCOPED_TRACE(odd);
    PlayerPrefs::SetString(AdManager::kRevenueKey, odd);
    // Cleared on each pass, otherwise the message logged for an earlier text would satisfy the
    // check for this one.
    h.logs.clear();
    AdInfo info;
    info.revenue = 0.02;
    Platform::ads().OnBannerRevenuePaid.Invoke(ads->BannerID, info);
    // Only the new 0.02 remains, so the odd text counted as zero. The sum is far below a tenth, so
    // it stays stored where it can be compared.
    EXPECT_EQ(PlayerPrefs::GetString(AdManager::kRevenueKey, "?"), "0.02");
    EXPECT_TRUE(h.Logged("is not a number"));
  }
}

TEST_F(AdManagerTest, AHiddenCallbackWithoutItsDisplayedOneIsAnEarlyClose) {
  // A first video, watched: the display time of that show must not serve the next one.
  ASSERT_NO_FATAL_FAILURE(LoadRewarded());
  ads->ShowRewardVideo(VideoAdEnum::REVIVAL);
  Run(2.5f);
  ASSERT_NO_FATAL_FAILURE(LoadRewarded());
  // Puts the first video's display time more than thirty seconds in the past. If it were still
  // used, the coming close would look like a long watch and earn the reward.
  Run(60.0f);
  // Listening starts only now, so the first video's events are not among those compared.
  Record();
  const int before = SetInfo::RewardedAdTotalSize();
  ads->ShowRewardVideo(VideoAdEnum::HOME_COIN);
  // The mediation closes the show before it was ever displayed.
  Platform::ads().OnRewardedAdHidden.Invoke(ads->RewardID, AdInfo{});
  // The close is invoked directly after the request with no time run in between, so no display was
  // reported. It has to count as a failure for the second purpose and leave the total alone.
  EXPECT_EQ(heard, std::vector<std::string>{"fail:" + std::to_string(kHomeCoin)});
  EXPECT_EQ(SetInfo::RewardedAdTotalSize(), before);
}

TEST_F(AdManagerTest, ARequestDuringAVideoCannotRedirectItsReward) {
  ASSERT_NO_FATAL_FAILURE(LoadRewarded());
  Record();
  ads->ShowRewardVideo(VideoAdEnum::REVIVAL);
  Run(0.5f);
  const int count = SetInfo::AdCount();
  ads->ShowRewardVideo(VideoAdEnum::HOME_COIN);  // nothing loaded while one plays
  // The latest request does replace adEnum, so the running video's purpose has to be held
  // separately for the events below to still say REVIVAL.
  EXPECT_EQ(ads->adEnum, kHomeCoin);
  EXPECT_EQ(SetInfo::AdCount(), count + 1);
  Run(2.5f);
  EXPECT_EQ(heard, (std::vector<std::string>{"displayed:" + std::to_string(kRevival),
                                             "complete:" + std::to_string(kRevival)}));
}

TEST_F(AdManagerTest, ADisplayFailureIsReportedAlone) {
  ASSERT_NO_FATAL_FAILURE(LoadRewarded({AdOutcome::FailsToDisplay}));
  Record();
  ads->ShowRewardVideo(VideoAdEnum::DOUBLE_COIN);
  Run(0.5f);
  // The exact list shows that neither a failed nor a completed view follows a display failure. The
  // 6 is the number of DOUBLE_COIN.
  EXPECT_EQ(heard, std::vector<std::string>{"failedDisplayed:6"});
}

TEST_F(AdManagerTest, FailedLoadsAreRetriedEveryEightSeconds) {
  int loads = 0;
  // This event is raised after failed loads too: the first count below comes from a retry that
  // brought no video.
  ads->RewardedLoadedEvent.Add([&loads] { ++loads; });
  Run(9.0f);  // boot's load failed at once: its retry, 8 s later, fails again
  EXPECT_EQ(loads, 1);
  Stand().Script(ads->RewardID, AdOutcome::Completes);
  // Boot's load failed at the start, so retries fall at about 8 and 16 seconds. The first 9
  // seconds cover one failing retry, and these 8 more reach 17 and cover the one scripted to
  // succeed.
  Run(8.0f);
  EXPECT_TRUE(ads->IsRewardedAdReady());
  EXPECT_EQ(loads, 2);
}

TEST_F(AdManagerTest, ABannerShowsOnTheBattleScreenAndHidesAtHome) {
  // Reads the platform's list anew on each call, so every check sees the current state. With no
  // banner it returns a default view, and the checks fail instead of reading from an empty list.
  const auto banner = [] {
    const auto& banners = Platform::ads().banners();
    return banners.empty() ? BannerView{} : banners.front();
  };
  EXPECT_EQ(banner().adUnitIdentifier, ads->BannerID);
  EXPECT_EQ(banner().position, BannerPosition::BottomCenter);
  EXPECT_FALSE(banner().visible);
  ASSERT_NO_FATAL_FAILURE(StartRun());
  EXPECT_TRUE(banner().visible);
  gm->ToHome();
  Run(0.1f);
  EXPECT_FALSE(banner().visible);
}

TEST_F(AdManagerTest, ASecondWrapperRemovesItself) {
  GameObject* second = GameObject::Create("AdManager2");
  second->AddComponent<AdManager>();
  // Time has to pass before the lookup, so the second object has had a chance to remove itself.
  Run(0.1f);
  EXPECT_EQ(h.Find("AdManager2"), nullptr);
  // The duplicate must not have replaced the registered instance before it went.
  EXPECT_EQ(AdManager::_instance, ads);
}

}  // namespace
}  // namespace swarm::test

namespace swarm::test {
namespace {

class AdPanleTest : public ServicesTest {
 protected:
  // Stops SetUp when booting fails, so the test does not go on to use a missing UI.
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(Boot()); }
};

TEST_F(AdPanleTest, TheWaitingPageClosesAtOnceWithoutAnInterstitialAndOtherwiseAtItsCallback) {
  UIManager& ui = UIManager::Instance();
  ui.PushPanel(UIPanelType::AdPanle);  // during the start-up cooldown: nothing to wait for
  Run(0.05f);
  EXPECT_EQ(TopName(), "HomePanel(Clone)");
  // The stack is counted as well as the top page: the waiting page has to be popped, not merely
  // hidden.
  EXPECT_EQ(ui.panelStac.size(), 1u);
  // A callback while the page is hidden must leave the page on top alone.
  Platform::ads().OnInterstitialLoaded.Invoke(ads->InterstitialID, AdInfo{});
  EXPECT_EQ(TopName(), "HomePanel(Clone)");

  // Passes the start-up cooldown, so that the interstitial loaded next counts as ready and the
  // page has something to wait for.
  Run(30.5f);
  ASSERT_NO_FATAL_FAILURE(LoadInterstitial());
  ui.PushPanel(UIPanelType::AdPanle);
  // No time has run since the push, and the page has to stay until the interstitial reports back.
  ASSERT_EQ(TopName(), "AdPanle(Clone)");
  ads->ShowInterstitial(0.0f);
  Run(0.1f);  // displayed: the page goes
  // The display callback alone has to close the page, since the run of a tenth of a second is too
  // short for the interstitial to finish.
  EXPECT_EQ(TopName(), "HomePanel(Clone)");
}

}  // namespace
}  // namespace swarm::test
