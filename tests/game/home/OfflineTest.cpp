/*
 * Checks the coins earned while the game is closed, from the stored claim time through the home
 * widget to the claim panel and its payout. Preferences go into the store before start-up, and the
 * manager then derives the amount from the wall clock minus the stored time. Two kinds of time
 * matter here: the wall clock decides the amount, while frames drive ticks, animation and videos.
 * `h.Frames` moves only the frames, so a test can hold the amount still while the game goes on.
 */
#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/NumberText.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/home/OffLineManager.h"
#include "game/home/OffLinePanel.h"
#include "game/persist/SetInfo.h"
#include "game/services/VideoAdEnum.h"
#include "tests/game/services/ServicesFixture.h"

namespace swarm::test {
namespace {

constexpr const char* kWidget = "Canvas/HomePanel(Clone)/OffLineUI";
constexpr const char* kPanel = "Canvas/OffLinePanel(Clone)";
const DateTime kNow(2024, 1, 1, 12, 0, 0, DateTimeKind::Local);

// Builds the text form in which the claim time is kept, the decimal digits of the binary date
// value, so tests can compare stored strings directly.
std::string Encoded(const DateTime& at) {
  return NumberText::Int(at.ToBinary());
}

// The real scene on the harness's wall clock (2024-01-01 12:00), offline earnings switched on
// and last claimed `away` before it.
class Offline : public ServicesTest {
 protected:
  // All three preferences must be in the store before Boot, since the manager works out its first
  // amount from them at start-up. A negative `away` puts the claim in the future.
  void BootAway(TimeSpan away, int offlineLevel = 0) {
    h.store().Put(OffLineManager::kOpenKey, PrefValue::Int(1));
    h.store().Put(OffLineManager::kLastTimeKey, PrefValue::String(Encoded(kNow - away)));
    h.store().Put("Torvane_Skill_Offline_Level", PrefValue::Int(offlineLevel));
    Boot();
  }
  OffLineManager& Manager() { return *OffLineManager::_instance; }
  std::string TextOf(const std::string& path) {
    GameObject* go = h.Find(path);
    return go != nullptr && go->GetComponent<Text>() ? go->GetComponent<Text>()->text() : "<none>";
  }
  std::string Time() { return TextOf(std::string(kWidget) + "/text_Time"); }
  // Ticks exactly once more with the wall clock `seconds` on, the frames not moving it.
  void TickAfter(double seconds) {
    h.clock().AdvanceSeconds(seconds);
    h.Frames(61);
  }
  // A failed ASSERT here leaves only this helper; the calling test carries on with its next line.
  void OpenPanel() {
    ASSERT_TRUE(h.Tap(std::string(kWidget) + "/button"));
    ASSERT_EQ(TopName(), "OffLinePanel(Clone)");
  }
};

struct AmountCase {
  const char* what;
  TimeSpan away;
  int level;
  int coins;
  const char* left;
};

class OfflineAmount : public Offline, public ::testing::WithParamInterface<AmountCase> {};

TEST_P(OfflineAmount, FollowsTheUpgradeLevelAndTheSecondsCountedUpToTheCap) {
  const AmountCase& c = GetParam();
  BootAway(c.away, c.level);
  // The manager's amount and the widget's text are checked separately, so a right amount that is
  // shown wrongly still fails.
  EXPECT_EQ(Manager().GetCurry(), c.coins);
  EXPECT_EQ(TextOf(std::string(kWidget) + "/msg/text_Coin"), std::to_string(c.coins));
  EXPECT_EQ(Time(), c.left);
  // Reaching the cap has three visible effects that must agree: the time reads "Max", the glow is
  // on and `standPlayer` is true. Below the cap both flags must be false.
  const bool full = std::string(c.left) == "Max";
  EXPECT_EQ(GameManager::instance->standPlayer(), full);
  EXPECT_EQ(h.Find(std::string(kWidget) + "/glow")->activeSelf(), full);
}

// At level 0 the rows fit 25 coins a minute, and level 2 gives three times that. So 89 s is 37.08,
// cut to 37, and 14399 s is 5999.58, cut to 5999. The time left is four hours minus the time away:
// 4:00:00 less 89 s is 03:58:31. Anything from four hours up pays 6000.
INSTANTIATE_TEST_SUITE_P(
    Away, OfflineAmount,
    ::testing::Values(
        AmountCase{"30 min at level 0", TimeSpan::FromMinutes(30), 0, 750, "03:30:00"},
        AmountCase{"30 min at level 2", TimeSpan::FromMinutes(30), 2, 2250, "03:30:00"},
        AmountCase{"89 s, the fraction dropped", TimeSpan::FromSeconds(89), 0, 37, "03:58:31"},
        AmountCase{"a second before the cap", TimeSpan::FromSeconds(14399), 0, 5999, "00:00:01"},
        AmountCase{"5 h counts as 4 h", TimeSpan::FromHours(5), 0, 6000, "Max"},
        AmountCase{"the clock a year on", TimeSpan::FromDays(365), 0, 6000, "Max"}));

TEST_F(Offline, AtTheCapTheWidgetPulsesBetweenOneAndATenthMore) {
  BootAway(TimeSpan::FromHours(6));
  Transform* widget = h.Find(kWidget)->transform();
  // Both start outside the expected range, so the first sample replaces them. The 90 samples cover
  // 1.5 s, and the widget has to touch both ends of its pulse within that time.
  float low = 2.0f, high = 0.0f;
  for (int i = 0; i < 90; ++i) {
    Run(1.0f / 60.0f);
    low = std::min(low, widget->localScale().x);
    high = std::max(high, widget->localScale().x);
  }
  EXPECT_NEAR(low, 1.0f, 0.01f);
  EXPECT_NEAR(high, 1.1f, 0.01f);
}

TEST_F(Offline, APlainClaimPaysStoresTheTimeAndCannotPayTwice) {
  h.store().Put("Torvane_Coin_Count", PrefValue::Int(100));
  BootAway(TimeSpan::FromMinutes(30));
  OpenPanel();
  EXPECT_EQ(TextOf(std::string(kPanel) + "/frame/text_Num"), "x750");
  ASSERT_TRUE(h.Tap(std::string(kPanel) + "/frame/button_Clim"));
  // The 100 coins held before plus the 750 claimed.
  EXPECT_EQ(SetInfo::Coin_Count(), 850);
  EXPECT_NE(TopName(), "OffLinePanel(Clone)");
  // The claim time is the wall clock's, as the encoding's decimal text (local: negative).
  const std::string stored = PlayerPrefs::GetString(OffLineManager::kLastTimeKey);
  EXPECT_EQ(stored, Encoded(DateTime::Now()));
  EXPECT_EQ(stored.front(), '-');
  // Opened again within the same second: nothing is left to pay.
  OpenPanel();
  EXPECT_EQ(TextOf(std::string(kPanel) + "/frame/text_Num"), "x0");
  ASSERT_TRUE(h.Tap(std::string(kPanel) + "/frame/button_Clim"));
  EXPECT_EQ(SetInfo::Coin_Count(), 850);
  // The clock restarts from the claim.
  TickAfter(1.0);
  EXPECT_EQ(Time(), "03:59:59");
}

TEST_F(Offline, TheVideoDoublesOnItsOwnPurposeAndTheNextTickShowsTheBareAmount) {
  BootAway(TimeSpan::FromMinutes(30));
  OpenPanel();
  GameObject* gem = h.Find(std::string(kPanel) + "/frame/button_Gem");
  EXPECT_FALSE(gem->activeSelf()) << "nobody is a buyer";
  // The clock does not move, so the amount stays 750 and only the text changes: the panel opens
  // with "x750" and the tick rewrites it without the prefix.
  TickAfter(0.0);
  EXPECT_EQ(TextOf(std::string(kPanel) + "/frame/text_Num"), "750");
  // Another purpose's video pays nothing here.
  LoadRewarded();
  ads->ShowRewardVideo(VideoAdEnum::FREE_GEM);
  Run(3.0f);
  EXPECT_EQ(SetInfo::Coin_Count(), 0);
  EXPECT_EQ(TopName(), "OffLinePanel(Clone)");
  // A video closed early pays nothing and leaves the page open.
  LoadRewarded(AdScript{AdOutcome::ClosedEarly, 0.5f});
  ASSERT_TRUE(h.Tap(std::string(kPanel) + "/frame/button_Double"));
  Run(3.0f);
  EXPECT_EQ(SetInfo::Coin_Count(), 0);
  EXPECT_EQ(TopName(), "OffLinePanel(Clone)");
  // The amount of the last tick, twice. The wall clock stands still meanwhile (the frames alone
  // move the video on), so every tick computes the same amount.
  LoadRewarded();
  h.Frames(61);
  const int amount = Manager().GetCurry();
  // Above 750 because Run moved the wall clock on during the two earlier videos. The payout below
  // is therefore compared with the amount read here and not with a fixed number.
  ASSERT_GT(amount, 750);
  // The video closed early was also started from this button, so the log is emptied to count the
  // events of the next tap alone.
  SentLog::Clear();
  ASSERT_TRUE(h.Tap(std::string(kPanel) + "/frame/button_Double"));
  EXPECT_EQ(SentLog::Count(AdJustEventEnum::_2_click_doubleprofit_act), 1);
  EXPECT_EQ(SentLog::Count(AdJustEventEnum::_2_show_click_doubleprofit_act), 1);
  h.Frames(180);
  EXPECT_EQ(SetInfo::Coin_Count(), 2 * amount);
  EXPECT_NE(TopName(), "OffLinePanel(Clone)");
  EXPECT_EQ(SentLog::Count(AdJustEventEnum::_2_click_play_doubleprofit_video_act), 1);
}

TEST_F(Offline, TheGemClaimCostsThirtyAndDoublesOrOpensTheShopWhenShort) {
  h.store().Put("Torvane_Gem_Count", PrefValue::Int(45));
  BootAway(TimeSpan::FromMinutes(30));
  OpenPanel();
  auto* panel = static_cast<OffLinePanel*>(UIManager::Instance().TopPanel());
  // The handler is called directly because the gem button is inactive for a player who is not a
  // buyer, so a tap could not reach it. The claim takes 45 - 30 = 15 gems and pays 2 * 750 coins.
  panel->OnGemClicked();
  EXPECT_EQ(SetInfo::Gem_Count(), 15);
  EXPECT_EQ(SetInfo::Coin_Count(), 1500);
  OpenPanel();
  // With 15 gems the price of 30 cannot be met, so the shop opens and neither balance changes. The
  // pointer from the first opening is used again, which relies on the manager keeping the panel
  // object after it closes.
  panel->OnGemClicked();
  EXPECT_EQ(TopName(), "ShopPanel(Clone)");
  EXPECT_EQ(SetInfo::Gem_Count(), 15);
  EXPECT_EQ(SetInfo::Coin_Count(), 1500);
}

TEST_F(Offline, SwitchedOffUntilTheFirstVictoryOverLevel0) {
  Boot();
  EXPECT_FALSE(Manager().StartOffLine());
  // The default "unset" would come back if the key were absent, so this also proves that start-up
  // wrote the key.
  EXPECT_EQ(PlayerPrefs::GetString(OffLineManager::kLastTimeKey, "unset"), "");
  EXPECT_FALSE(h.Find(std::string(kWidget) + "/button")->GetComponent<Button>()->interactable());
  EXPECT_FALSE(h.Find(std::string(kWidget) + "/msg")->activeSelf());
  Run(2.0f);
  EXPECT_EQ(Manager().GetCurry(), 0);

  StartRun();
  // The first win both opens the feature and stamps the claim time, so earning starts at the
  // victory and not at some earlier moment.
  gm->GameEnd(true);
  EXPECT_TRUE(Manager().StartOffLine());
  EXPECT_EQ(PlayerPrefs::GetString(OffLineManager::kLastTimeKey), Encoded(DateTime::Now()));
}

TEST_F(Offline, StartUpSwitchesItOnFromLevel2) {
  // The open key is not stored here; the level alone has to switch the feature on.
  h.store().Put("Torvane_Game_Level", PrefValue::Int(2));
  Boot();
  EXPECT_TRUE(Manager().StartOffLine());
  EXPECT_TRUE(h.Find(std::string(kWidget) + "/msg")->activeSelf());
}

// Start-up after the app was closed: the amount comes from the stored claim time.
TEST(OfflineRestart, RecomputesFromTheStoredTime) {
  PrefMap kept;
  std::string claimed;
  {
    // The inner scope destroys the first harness before the second is built. The preferences are
    // copied out first because the store belongs to that harness.
    Harness first;
    first.store().Put(OffLineManager::kOpenKey, PrefValue::Int(1));
    first.Boot();
    first.Seconds(1.5f);
    claimed = Encoded(DateTime::Now());
    kept = first.store().Stored();
  }
  ASSERT_EQ(kept.at(OffLineManager::kLastTimeKey).stringValue, claimed);
  HarnessOptions later;
  later.now = kNow + TimeSpan::FromMinutes(30);
  Harness second(later);
  for (const auto& [key, value] : kept) second.store().Put(key, value);
  second.Boot();
  // Exactly 1800 s after the claim. A claim stored even one second later would give 749.
  EXPECT_EQ(OffLineManager::_instance->GetCurry(), 750);
}

TEST_F(Offline, TheClockSetBackPaysNothingAndCountsOnFromThenWithoutLosingCoins) {
  h.store().Put("Torvane_Coin_Count", PrefValue::Int(500));
  // The stored claim lies a day after the device's clock.
  BootAway(-TimeSpan::FromDays(1));
  EXPECT_EQ(Manager().GetCurry(), 0);
  EXPECT_EQ(Time(), "04:00:00");
  EXPECT_EQ(PlayerPrefs::GetString(OffLineManager::kLastTimeKey), Encoded(kNow));
  EXPECT_EQ(SetInfo::Coin_Count(), 500);
  // Counting restarts at the device's time and not at the future claim, so half an hour is again
  // worth 750.
  TickAfter(30 * 60);
  EXPECT_EQ(Manager().GetCurry(), 750);
}

TEST_F(Offline, AnUnreadableClaimTimeCountsAsNowAndIsRewritten) {
  h.store().Put(OffLineManager::kOpenKey, PrefValue::Int(1));
  h.store().Put(OffLineManager::kLastTimeKey, PrefValue::String("soon"));
  Boot();
  // Not a number, both kind bits set (not an encoding), not a whole number.
  for (const char* bad : {"soon", "-1", "12.5"}) {
    SCOPED_TRACE(bad);
    PlayerPrefs::SetString(OffLineManager::kLastTimeKey, bad);
    // Sixty seconds would be worth 25 coins if an earlier claim time were still in use. Zero shows
    // that the unreadable text was replaced by the current time.
    TickAfter(60.0);
    EXPECT_EQ(Manager().GetCurry(), 0);
    EXPECT_EQ(PlayerPrefs::GetString(OffLineManager::kLastTimeKey), Encoded(DateTime::Now()));
    EXPECT_TRUE(h.Logged(std::string("\"") + bad + "\""));
  }
}

}  // namespace
}  // namespace swarm::test
