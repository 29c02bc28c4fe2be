#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "tests/engine/platform/TempDir.h"
#include "tests/sim/SimProcess.h"

namespace swarm {
namespace {

using Json = nlohmann::json;

int Count(const Json& summary, const std::string& event) {
  return summary["events"].contains(event) ? summary["events"][event].get<int>() : 0;
}

// A whole bot run of level 0 with every video watched and with none ever loaded: both reach their
// end, and the event log holds what the reports promise for a run (its start and end, the elite's
// and the boss's kills, and the videos with their purposes).
TEST(AdsRun, EveryAdModePlaysTheRunToItsEndAndLogsItsMilestones) {
#ifdef SWARM_SANITIZED
  GTEST_SKIP() << "runs in the optimised build: whole bot runs take minutes under the sanitizers";
#endif

  for (const std::string mode : {"watch", "none"}) {
    SCOPED_TRACE(mode);
    test::TempDir dir;
    const std::string log = dir / "events.jsonl";
    const test::SimResult run = test::RunSim({"run", "--level", "0", "--bot", "auto", "--seed", "1",
                                              "--ads", mode, "--events", log, "--json"});
    ASSERT_EQ(run.code, 0) << run.err;
    const Json out = Json::parse(run.out);
    const std::string result = out["result"].get<std::string>();
    ASSERT_NE(result, "running");
    ASSERT_FALSE(out["eliteAt"].empty());

    const test::SimResult events = test::RunSim({"events", log, "--json"});
    ASSERT_EQ(events.code, 0) << events.err;
    const Json summary = Json::parse(events.out);
    EXPECT_EQ(summary["problems"].size(), 0u) << summary["problems"].dump();
    EXPECT_EQ(Count(summary, "Attribution: _1_star_lv1_act"), 1);
    EXPECT_EQ(Count(summary, "Attribution: _1_user_level1_eliminate_elitemonster_act"), 1);
    if (result == "victory") {
      EXPECT_EQ(Count(summary, "NativeAnalytics: dungeon_sucess"), 1);
      EXPECT_EQ(Count(summary, "Attribution: _1_user_level1_eliminate_boss_act"), 1);
    } else {
      EXPECT_EQ(Count(summary, "NativeAnalytics: dungeon_fail"), 1);
    }
    const Json& purposes = summary["purposes"];
    if (mode == "watch") {
      ASSERT_TRUE(purposes.contains("TAKEALL_SKILL"));
      EXPECT_GT(purposes["TAKEALL_SKILL"]["completed"].get<int>(), 0);
      EXPECT_EQ(purposes["TAKEALL_SKILL"]["failed"].get<int>(), 0);
    } else {
      // Nothing was ever loaded: a request is logged (the interstitial's request at the
      // settlement counts as its start), but no video plays to its end.
      for (const auto& [purpose, figures] : purposes.items()) {
        EXPECT_EQ(figures["completed"].get<int>(), 0) << purpose;
      }
    }
  }
}

}  // namespace
}  // namespace swarm
