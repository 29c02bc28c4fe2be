/*
 * Checks which attribution events the game sends for starts, play time, returning days, level
 * starts and level-one milestones, and that repeated triggers do not send them again. Tests put
 * saved values into the harness store before Boot, because the start itself decides whether it is
 * a new day, what to reset and which events are due. After that they advance time or call
 * AdjustManager and UploadTool, and read SentLog. Flags and counters in the store carry the
 * "already sent" state between calls and starts.
 */
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/platform/Attribution.h"
#include "engine/store/PlayerPrefs.h"
#include "game/enemies/EnemySpwan.h"
#include "game/persist/SetInfo.h"
#include "game/services/AdjustManager.h"
#include "game/services/UploadTool.h"
#include "tests/game/services/ServicesFixture.h"

namespace swarm::test {
namespace {

using E = AdJustEventEnum;

// The harness starts on 2024-01-01: day number 2026.
constexpr int kToday = 2024 + 1 + 1;

// Shared helpers for seeding the store; the tests call Boot themselves, since the saved values
// have to be in place before it.
class AttributionTest : public ServicesTest {
 protected:
  void Put(const std::string& key, int value) { h.store().Put(key, PrefValue::Int(value)); }
  // A player who first played `firstDaysAgo` days (in day numbers) before today and last
  // started yesterday.
  void ReturningPlayer(int firstDaysAgo) {
    // Yesterday's upload day differs from today's number, so the boot treats the day as new. The
    // stored start flag keeps the delayed start events out of the log.
    Put("Torvane_FirstDay", kToday - firstDaysAgo);
    Put("Torvane_UploadDay", kToday - 1);
    Put("HaveSendStart", 1);
  }
  AdjustManager* Adjust() { return AdjustManager::Instance; }
};

TEST_F(AttributionTest, AFirstStartSendsTheStartEventsOnceThreeSecondsLater) {
  ASSERT_NO_FATAL_FAILURE(Boot());
  // Brackets the three-second delay: nothing after 2.5 s, sent by 3.5 s.
  Run(2.5f);
  EXPECT_EQ(SentLog::Count(E::_1_star_game_act), 0);
  Run(1.0f);
  const std::vector<E> sent = SentLog::Attribution();
  const std::vector<E> start{E::_1_star_game_act, E::_1_stargame_firstpage_act,
                             E::_1_goto_levelmap_page_act};
  ASSERT_GE(sent.size(), 3u);
  // Only the tail is compared, as the boot may have sent other events before these three.
  EXPECT_EQ(std::vector<E>(sent.end() - 3, sent.end()), start);
  EXPECT_EQ(PlayerPrefs::GetInt("HaveSendStart", 0), 1);
  // Clearing isInit lets InitAdjust run again in the same process, which leaves the stored key as
  // the thing that holds the events back. Four seconds is longer than their delay, so a second
  // sending would be seen.
  Adjust()->isInit = false;
  Adjust()->InitAdjust();  // a later start of the wrapper, the key stored
  Run(4.0f);
  EXPECT_EQ(SentLog::Count(E::_1_star_game_act), 1);
  // Each is mirrored to the social network by its name without the leading "_".
  int mirrored = 0;
  // Each matching line adds one, so the sum counts mirrored copies of this one event, and the
  // resend attempt above must not have added another.
  for (const auto& line : SentLog::Lines())
    mirrored += line["service"] == "SocialEvents" && line["name"] == "LogEvent" &&
                line["args"]["eventName"] == "1_star_game_act";
  EXPECT_EQ(mirrored, 1);
}

TEST_F(AttributionTest, ALaterStartSendsNoStartEvents) {
  Put("HaveSendStart", 1);
  ASSERT_NO_FATAL_FAILURE(Boot());
  Run(4.0f);
  EXPECT_EQ(SentLog::Count(E::_1_star_game_act), 0);
}

// Play time t = seconds since the app started + GameTimeLength: only the highest band reached
// is looked at.
struct BandCase {
  int stored;  // GameTimeLength at the check, the check coming at 1 s of app time
  bool firstDay;
  std::vector<E> expected;
};

class AttributionBandTest : public AttributionTest,
                            public ::testing::WithParamInterface<BandCase> {};

TEST_P(AttributionBandTest, ThePlayTimeCheckReportsTheHighestBandReached) {
  const BandCase c = GetParam();
  if (!c.firstDay) ReturningPlayer(3);
  // Quarter seconds add up in binary without rounding, which is what lets the app time be compared
  // with exactly 1.0 below.
  h.options().frameTime = 0.25f;  // whole seconds of app time at every fourth frame
  ASSERT_NO_FATAL_FAILURE(Boot());
  Run(0.5f);
  ASSERT_EQ(Time::realtimeSinceStartup(), 1.0f);
  // Set after Boot, because a new day's boot resets the stored play time to 0 and would wipe a
  // value put in earlier. The log is cleared next, as the boot already runs a check of its own.
  AdjustManager::GameTimeLength(c.stored);
  SentLog::Clear();
  Adjust()->SetTimer();
  EXPECT_EQ(SentLog::Attribution(), c.expected);
  SentLog::Clear();
  // Nothing has changed but the band's flag, so a second check at the same time must stay silent.
  Adjust()->SetTimer();  // the band is done
  EXPECT_TRUE(SentLog::Attribution().empty());
}

// Both sides of an edge are covered: 298 + 1 = 299 sends nothing and 299 + 1 = 300 sends the
// 5-minute event. At the top, 7499 + 1 = 7500 still belongs to the 120-minute band and 7501 to the
// one above it. The 24h events need the first day, so a returning player at 2000 s gets just the
// daily one.
INSTANTIATE_TEST_SUITE_P(
    Bands, AttributionBandTest,
    ::testing::Values(
        BandCase{298, true, {}}, BandCase{299, true, {E::_1_24h_reach5min_act}},
        BandCase{299, false, {}},  // no daily 5-minute event
        BandCase{599, true, {E::_1_daily_reach10min_act, E::_1_24h_reach10min_act}},
        BandCase{899, true, {E::_1_24h_reach15min_act}},
        BandCase{1999, true, {E::_1_daily_reach30min_act, E::_1_24h_reach30min_act}},
        BandCase{1999, false, {E::_1_daily_reach30min_act}},
        BandCase{7499, true, {E::_1_daily_reach120min_act, E::_1_24h_reach120min_act}},
        BandCase{7500, true, {E::_1_daily_reach120moremin_act, E::_1_24h_reach120moremin_act}}));

TEST_F(AttributionTest, ThePlayTimeIsCheckedAtOnceAndEveryMinute) {
  // 250 s leaves the check at the start below the 300 s limit.
  Put("Ostrel_GameTimeLength", 250);
  ReturningPlayer(0);  // first day, already started today: nothing resets the stored time
  // Overwrites the upload day that ReturningPlayer set to yesterday; with the old value the boot
  // would reset the 250 s.
  Put("Torvane_UploadDay", kToday);
  ASSERT_NO_FATAL_FAILURE(Boot());
  EXPECT_FALSE(AdjustManager::Flag(AdjustManager::kMinutes5));
  // The total passes 300 s after about 50 s, yet the flag must still be off at 59 s, because the
  // time is looked at once a minute and not in each frame.
  Run(59.0f);
  EXPECT_FALSE(AdjustManager::Flag(AdjustManager::kMinutes5));
  Run(2.0f);  // the check at 60 s: 250 + 60 >= 300
  EXPECT_TRUE(AdjustManager::Flag(AdjustManager::kMinutes5));
  EXPECT_EQ(SentLog::Count(E::_1_24h_reach5min_act), 1);
}

TEST_F(AttributionTest, QuittingAddsTheSessionToThePlayTime) {
  Put("Ostrel_GameTimeLength", 100);
  // The upload day is today's, so the boot keeps the stored 100 s and the 40 s of the session
  // bring it to 140.
  Put("Torvane_UploadDay", kToday);
  Put("Torvane_FirstDay", kToday);
  ASSERT_NO_FATAL_FAILURE(Boot());
  Run(40.0f);
  h.scene().ApplicationQuit();
  EXPECT_EQ(AdjustManager::GameTimeLength(), 140);
}

// The difference between today's day number and the first day's, with the retention events it
// should cause; an empty list means a distance that has none.
struct RetentionCase {
  int daysSinceFirst;
  std::vector<E> expected;
};

class AttributionRetentionTest : public AttributionTest,
                                 public ::testing::WithParamInterface<RetentionCase> {};

TEST_P(AttributionRetentionTest, ANewDaySendsTheRetentionEventOfItsDistance) {
  ReturningPlayer(GetParam().daysSinceFirst);
  ASSERT_NO_FATAL_FAILURE(Boot());
  std::vector<E> retention;
  // The filter relies on the retention events standing next to each other in the enum, from day 2
  // to day 30; other boot events are ignored.
  for (E e : SentLog::Attribution())
    if (e >= E::_1_start_game_at2day_act && e <= E::_1_start_game_at30day_act)
      retention.push_back(e);
  EXPECT_EQ(retention, GetParam().expected);
  EXPECT_TRUE(UploadTool::IsNewDay);
}

// The event's name counts the first day as day one, so a difference of 1 is day 2 and 29 is day
// 30. A difference of 3 has no event. A negative one can really occur, since the number drops at a
// month's end: 31 January is 2056 and 1 February 2027, which makes -29.
INSTANTIATE_TEST_SUITE_P(Days, AttributionRetentionTest,
                         ::testing::Values(RetentionCase{1, {E::_1_start_game_at2day_act}},
                                           RetentionCase{2, {E::_1_start_game_at3day_act}},
                                           RetentionCase{3, {}},
                                           RetentionCase{6, {E::_1_start_game_at7day_act}},
                                           RetentionCase{13, {E::_1_start_game_at14day_act}},
                                           RetentionCase{29, {E::_1_start_game_at30day_act}},
                                           RetentionCase{-29, {}}));

TEST_F(AttributionTest, ANewDayResetsTheDailyCountersAndTheSameDayKeepsThem) {
  for (bool newDay : {true, false}) {
    SCOPED_TRACE(newDay ? "new day" : "same day");
    // Each pass boots a harness of its own with its own store, so the new-day pass cannot leave
    // reset values behind for the same-day pass. The fixture's harness is not booted here.
    Harness other(Options({}));
    other.store().Put("Torvane_UploadDay", PrefValue::Int(newDay ? kToday - 1 : kToday));
    other.store().Put("Torvane_FirstDay", PrefValue::Int(kToday - 5));
    other.store().Put("Torvane_Free_Gem_Count", PrefValue::Int(3));
    other.store().Put("Torvane_Play_Ads_Count", PrefValue::Int(7));
    // The wrapper's daily state: the play time, the bands (5 min stays) and the milestones.
    other.store().Put("Ostrel_GameTimeLength", PrefValue::Int(5000));
    other.store().Put("Ostrel_Minutes_30", PrefValue::Int(1));
    other.store().Put("Ostrel_Minutes_5", PrefValue::Int(1));
    other.store().Put("Ostrel_SendKillBoss", PrefValue::Int(1));
    other.Boot();
    EXPECT_EQ(UploadTool::IsNewDay, newDay);
    // The free gem count is refilled to 10 on a new day, whereas the ad count falls back to 0.
    EXPECT_EQ(SetInfo::FreeGemCount(), newDay ? 10 : 3);
    EXPECT_EQ(SetInfo::AdCount(), newDay ? 0 : 7);
    EXPECT_EQ(UploadTool::DayNum(), kToday);
    EXPECT_EQ(AdjustManager::GameTimeLength(), newDay ? 0 : 5000);
    EXPECT_EQ(AdjustManager::Flag(AdjustManager::kMinutes30), !newDay);
    // Unlike the 30-minute flag, the 5-minute flag survives the new day, so its event is not
    // repeated daily.
    EXPECT_TRUE(AdjustManager::Flag(AdjustManager::kMinutes5));
    EXPECT_EQ(AdjustManager::Flag(AdjustManager::kSendKillBoss), !newDay);
  }
}

// The day number is year + month + day: two dates may share one, and stored data relies on it.
struct DayCase {
  DateTime last;
  DateTime today;
  bool newDay;
};

TEST_F(AttributionTest, DayNumbersAreTheSumOfTheDateAndMayCollide) {
  // A day is new when its number differs from the stored one, not when it is larger: 2027 after
  // 2056 still counts. 15 March and 14 April both add up to 2042, so the ad count of 4 stays
  // although a month has passed.
  const std::vector<DayCase> cases{
      {DateTime(2024, 1, 31), DateTime(2024, 2, 1), true},    // 2056, then 2027
      {DateTime(2024, 3, 15), DateTime(2024, 4, 14), false},  // both 2042
      {DateTime(2024, 3, 15), DateTime(2024, 3, 16), true},
  };
  EXPECT_EQ(UploadTool::DayNumber(DateTime(2024, 3, 15)), 2042);
  for (const DayCase& c : cases) {
    SCOPED_TRACE(c.today.ToString());
    HarnessOptions o = Options({});
    o.now = DateTime(c.today.Year(), c.today.Month(), c.today.Day(), 9, 0, 0, DateTimeKind::Local);
    Harness other(o);
    other.store().Put("Torvane_UploadDay", PrefValue::Int(UploadTool::DayNumber(c.last)));
    other.store().Put("Torvane_FirstDay", PrefValue::Int(UploadTool::DayNumber(c.last)));
    other.store().Put("Torvane_Play_Ads_Count", PrefValue::Int(4));
    other.Boot();
    EXPECT_EQ(UploadTool::IsNewDay, c.newDay);
    EXPECT_EQ(SetInfo::AdCount(), c.newDay ? 0 : 4);
  }
}

TEST_F(AttributionTest, AFirstStartRecordsTheFirstDayAndTheLoginTimes) {
  ASSERT_NO_FATAL_FAILURE(Boot());
  EXPECT_EQ(UploadTool::FirstDay(), kToday);
  EXPECT_TRUE(UploadTool::IsFirstDay());
  const auto once = SentLog::Native("SetUserOnceLong");
  ASSERT_EQ(once.size(), 1u);
  EXPECT_EQ(once[0]["values"][0], "first_login_time");
  EXPECT_EQ(once[0]["types"][1], "long");
  // The login time is the harness clock in the binary form of DateTime, sent as a long.
  EXPECT_EQ(once[0]["values"][1].get<long long>(), h.options().now.ToBinary());
  const auto adid = SentLog::Native("SetUserOnceString");
  ASSERT_EQ(adid.size(), 1u);
  EXPECT_EQ(adid[0]["values"][1], Platform::attribution().adid());
  EXPECT_EQ(SentLog::Native("SetUserLong").size(), 1u);
}

TEST_F(AttributionTest, LevelStartEventsFollowTheLevelIndex) {
  ASSERT_NO_FATAL_FAILURE(Boot());
  // Turns the level start events of the whole log into level indices by their offset from the
  // first one, which needs the twenty events to be consecutive in the enum.
  const auto starts = [] {
    std::vector<int> out;
    for (E e : SentLog::Attribution())
      if (e >= E::_1_star_lv1_act && e <= E::_1_star_lv20_act)
        out.push_back(static_cast<int>(e) - static_cast<int>(E::_1_star_lv1_act));
    return out;
  };
  // Only a repeat of the last index is dropped. The calls 0, 0, 1, 0, 19 give 0, 1, 0, 19, so
  // level 0 is reported again once another level has come between.
  UploadTool::PlayGame(0);
  UploadTool::PlayGame(0);
  EXPECT_EQ(starts(), std::vector<int>{0});
  UploadTool::PlayGame(1);
  UploadTool::PlayGame(0);
  UploadTool::PlayGame(19);
  EXPECT_EQ(starts(), (std::vector<int>{0, 1, 0, 19}));
  // From index 20 on level + 3 would name a retention event: nothing is sent.
  SentLog::Clear();
  UploadTool::PlayGame(20);
  UploadTool::PlayGame(25);
  EXPECT_TRUE(SentLog::Attribution().empty());
  // The index is still recorded when no event goes out for it.
  EXPECT_EQ(UploadTool::NewLevelIndex(), 25);
}

TEST_F(AttributionTest, LevelOneMilestonesAreSentOnceAndOnlyOnLevelOne) {
  ASSERT_NO_FATAL_FAILURE(Boot());
  // One milestone: the AdjustManager method that triggers it, the stored flag that marks it as
  // sent, its event, and whether it counts on levels other than the first.
  struct Milestone {
    void (AdjustManager::*op)();
    const char* flag;
    E event;
    bool anyLevel;
  };
  const std::vector<Milestone> milestones{
      {&AdjustManager::JoinLevel, AdjustManager::kSendJoinLevel, E::_1_user_level1_first_act,
       false},
      {&AdjustManager::KillBoss, AdjustManager::kSendKillBoss, E::_1_user_level1_eliminate_boss_act,
       false},
      {&AdjustManager::KillElite, AdjustManager::kSendKillElite,
       E::_1_user_level1_eliminate_elitemonster_act, false},
      {&AdjustManager::LevelFail, AdjustManager::kSendLevelFail, E::_1_user_level1_fail_act, false},
      {&AdjustManager::Relife, AdjustManager::kSendRelife, E::_1_user_level1_revive_act, false},
      {&AdjustManager::OpenBox, AdjustManager::kSendOpenBox, E::_1_user_level1_open_treasure_act,
       false},
      {&AdjustManager::UseMagic, AdjustManager::kSendUseMagic, E::_1_user_level1_magnet_act, false},
      {&AdjustManager::UseDoubleCoin, AdjustManager::kSendUseDoubleCoin,
       E::_1_user_level1_doublecoin_act, false},
      {&AdjustManager::LevelUpProperty, AdjustManager::kSendLevelUpProperty,
       E::_1_user_level1_upgrade_skillattribute_act, true},
  };
  for (const Milestone& m : milestones) {
    SCOPED_TRACE(AdJustEventName(m.event));
    // Off the first level a tied milestone must neither send nor set its flag; a flag set here
    // would swallow the real event later.
    gm->levelIndex = 3;
    (Adjust()->*m.op)();
    EXPECT_EQ(SentLog::Count(m.event), m.anyLevel ? 1 : 0);
    EXPECT_EQ(AdjustManager::Flag(m.flag), m.anyLevel);
    // Two calls on the first level leave the total at one. For the property upgrade that one was
    // already sent at index 3, so both calls here add nothing.
    gm->levelIndex = 0;
    (Adjust()->*m.op)();
    (Adjust()->*m.op)();
    EXPECT_EQ(SentLog::Count(m.event), 1);
    EXPECT_TRUE(AdjustManager::Flag(m.flag));
  }
}

}  // namespace
}  // namespace swarm::test
