/*
 * Plays bot runs with simulated ads and checks what the game logged about them, then checks the
 * log reader by itself. AdsRun installs the ad services while the harness is configured, plays for
 * a span of game time, and afterwards turns the platform's event log into an EventSummary. The two
 * bot tests compare that summary with the level reached and the skills taken. The last test feeds
 * EventSummary hand-written records, so its counting is checked without a game.
 */
#include <gtest/gtest.h>

#include <string>

#include "apps/sim/AutoBot.h"
#include "apps/sim/EventSummary.h"
#include "apps/sim/SimOptions.h"
#include "apps/sim/SimServices.h"
#include "engine/core/Scene.h"
#include "engine/platform/EventLog.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/time/Time.h"
#include "game/devtools/TestManager.h"
#include "game/frame/GameManager.h"
#include "game/player/PlayerController.h"
#include "game/services/UploadTool.h"
#include "tests/support/harness.h"

namespace swarm {
namespace {

using sim::AutoBot;
using sim::EventSummary;
using sim::SimServices;

// The bot on level 0 with every ad turning out as `mode`, for `seconds` of game time: the
// services' hand goes first each frame, as in `swarmblade-sim run --ads`.
struct AdsRun {
  explicit AdsRun(const std::string& mode) {
    options.ads = mode;
    test::HarnessOptions o;
    // The callback keeps a pointer to this object, so an AdsRun must stay where it was built. The
    // assertion inside leaves only the callback, not the constructor.
    o.configure = [this] {
      std::string error;
      ASSERT_TRUE(services.Install(options, error)) << error;
    };
    h = std::make_unique<test::Harness>(o);
  }
  void Play(float seconds) {
    h->Boot(3);
    // Copied after Boot and before the start button is tapped, so a test has to change boxes
    // before it calls Play.
    TestManager::DropBox = boxes;
    gm = GameManager::instance;
    ASSERT_NE(gm, nullptr);
    ASSERT_TRUE(h->Tap("Canvas/HomePanel(Clone)/button_Start"));
    h->Seconds(0.25f);
    AutoBot bot(*Scene::current());
    const float start = Time::time();
    // The span is measured in game time; the frame cap ends the loop even if that clock stops
    // advancing.
    for (int frames = 0; Time::time() - start < seconds && frames < 40000 && !gm->gameOver;
         ++frames) {
      services.Frame(h->options().frameTime);
      // When the services act in this frame the bot skips its turn, so the two never both act on
      // the same screen state.
      if (!services.Step(*Scene::current())) bot.Step();
      h->Frames(1);
    }
    // The bot is local to this method, so the count is kept for the checks that follow.
    taken = bot.taken().size();
  }
  EventSummary Summary() const {
    EventSummary summary(Platform::settings().tokens);
    for (const std::string& line : Platform::eventLog().lines()) summary.Add(line);
    return summary;
  }

  sim::SimOptions options;
  SimServices services;
  // Declared after options and services, so the harness is destroyed before the members its
  // callback refers to.
  std::unique_ptr<test::Harness> h;
  GameManager* gm = nullptr;
  std::size_t taken = 0;
  bool boxes = true;
};

TEST(AdsBotTest, WatchingEveryVideoTakesAllThreeCardsAtEachLevelUp) {
  AdsRun run("watch");
  // No skill boxes: every skill of the run comes from a level-up.
  run.boxes = false;
  // A failed assertion inside Play returns only from Play; this wrapper also stops the test before
  // it uses gm.
  ASSERT_NO_FATAL_FAILURE(run.Play(60.0f));
  ASSERT_GE(run.gm->level, 1);
  EXPECT_EQ(run.gm->needToUpdateLevel, 0);
  const EventSummary summary = run.Summary();
  const auto it = summary.purposes().find("TAKEALL_SKILL");
  ASSERT_NE(it, summary.purposes().end());
  // Each level-up's video was shown and earned; its three cards went to the hero.
  EXPECT_EQ(it->second.completed, run.gm->level);
  EXPECT_EQ(it->second.failed, 0);
  // One starting weapon plus three cards per level-up: at level 2 that makes 7.
  EXPECT_EQ(run.taken, 1u + 3u * static_cast<std::size_t>(run.gm->level));
  EXPECT_GT(summary.revenue().at("rewarded"), 0.0);
}

TEST(AdsBotTest, WithoutVideosTheBotTakesACardAtEachLevelUp) {
  AdsRun run("none");
  ASSERT_NO_FATAL_FAILURE(run.Play(60.0f));
  ASSERT_GE(run.gm->level, 1);
  EXPECT_EQ(run.gm->needToUpdateLevel, 0);
  EXPECT_EQ(run.gm->mStatus, GameStatus::playing);
  const EventSummary summary = run.Summary();
  const auto it = summary.purposes().find("TAKEALL_SKILL");
  ASSERT_NE(it, summary.purposes().end());
  EXPECT_EQ(it->second.buttonClicked, run.gm->level);  // asked each time, nothing came
  EXPECT_EQ(it->second.started, 0);
  // A lower bound, unlike the exact count above, because skill boxes are left on here and can add
  // skills.
  EXPECT_GE(run.taken, 1u + static_cast<std::size_t>(run.gm->level));
  EXPECT_EQ(summary.Count("Attribution: _1_star_lv1_act"), 1);
}

TEST(EventSummaryTest, CountsEventsPurposesRevenueAndMilestones) {
  const std::vector<std::string> tokens = PlatformSettings::Load().tokens;
  const std::string columns = UploadTool::AdColumns(VideoAdEnum::REVIVAL);
  auto native = [](const std::string& method, const std::string& text) {
    return R"({"service":"NativeAnalytics","name":")" + method + R"(","args":{"method":")" +
           method + R"(","values":[")" + text + R"("],"types":["string"]}})";
  };
  // The record carries only a token, found by event index; the summary needs the same token list
  // to turn it back into an event name.
  auto attribution = [&tokens](int e) {
    return R"({"service":"Attribution","name":"TrackEvent","args":{"token":")" +
           tokens[static_cast<std::size_t>(e)] + R"("}})";
  };
  EventSummary summary(tokens);
  for (
      const std::string& line : {
          attribution(3),    // _1_star_lv1_act
          attribution(117),  // _1_24h_reach5min_act
          attribution(117),
          attribution(114),  // _1_user_level1_eliminate_elitemonster_act
          native("ad_start", "0,REVIVAL" + columns),
          native("ad_end", "0,15,REVIVAL,true" + columns),
          native("ad_end", "0,4,REVIVAL,false" + columns),
          native("ad_start", "0,返回主页" + UploadTool::AdColumns(VideoAdEnum::插屏)),
          native("guide_event", "guide_finish"),
          std::string(
              R"({"service":"AdMediation","name":"Impression","args":{"format":"rewarded","revenue":0.25}})"),
          std::string(
              R"({"service":"AdMediation","name":"Impression","args":{"format":"banner","revenue":0.5}})"),
          std::string("not json"),
          std::string(""),
      })
    summary.Add(line);
  EXPECT_EQ(summary.lines(), 13);
  EXPECT_EQ(summary.Count("Attribution: _1_star_lv1_act"), 1);
  EXPECT_EQ(summary.Count("Attribution: _1_24h_reach5min_act"), 2);
  EXPECT_EQ(summary.Count("NativeAnalytics: guide_event guide_finish"), 1);
  EXPECT_EQ(summary.Count("NativeAnalytics: ad_end"), 2);
  // The two ad_end records differ in their last flag: true counts as completed, false as failed.
  const EventSummary::Purpose& revival = summary.purposes().at("REVIVAL");
  EXPECT_EQ(revival.started, 1);
  EXPECT_EQ(revival.completed, 1);
  EXPECT_EQ(revival.failed, 1);
  // The purpose comes from the appended ad columns, not from the text before them, which names
  // something else in this record.
  EXPECT_EQ(summary.purposes().at("插屏").started, 1);
  EXPECT_DOUBLE_EQ(summary.revenue().at("rewarded"), 0.25);
  EXPECT_DOUBLE_EQ(summary.revenue().at("banner"), 0.5);
  // An event logged twice is listed once here, and _1_star_lv1_act is counted above but is not a
  // milestone.
  EXPECT_EQ(summary.milestones(),
            (std::vector<std::string>{"_1_24h_reach5min_act",
                                      "_1_user_level1_eliminate_elitemonster_act"}));
  // Line numbers start at 1 and include the good records: eleven come before the text that is not
  // JSON.
  EXPECT_EQ(summary.problems(), std::vector<std::string>{"line 12: not an event record"});
}

}  // namespace
}  // namespace swarm
