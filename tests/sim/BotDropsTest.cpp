#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/sim/SimProcess.h"

namespace swarm {
namespace {
using nlohmann::json;

// A bot run of level 0 opens the elite's capsule and walks onto the skill boxes; the report
// counts both and says what each gave. Watching ads, the bot takes the video rewards.
TEST(BotDrops, ARunReportsTheCapsulesAndBoxesItOpened) {
#ifdef SWARM_SANITIZED
  GTEST_SKIP() << "runs in the optimised build: whole bot runs take minutes under the sanitizers";
#endif

  for (const char* ads : {"none", "watch"}) {
    SCOPED_TRACE(ads);
    const test::SimResult r = test::RunSim(
        {"run", "--level", "0", "--bot", "auto", "--seed", "1", "--ads", ads, "--json"});
    ASSERT_EQ(r.code, 0) << r.err;
    const json run = json::parse(r.out);
    ASSERT_TRUE(run.contains("drops") && run.contains("buffs"));
    const int capsules = run["drops"]["capsules"].get<int>();
    const int boxes = run["drops"]["boxes"].get<int>();
    EXPECT_GE(capsules, 1);
    EXPECT_GE(boxes, 3) << "a box every 30 s of a run of minutes";
    ASSERT_EQ(run["buffs"].size(), static_cast<std::size_t>(capsules + boxes));
    int videos = 0;
    for (const json& b : run["buffs"]) {
      const std::string reward = b["reward"].get<std::string>();
      videos += reward == "video";
      if (b["from"] == "box") {
        EXPECT_GE(b["skill"].get<int>(), 100);
        EXPECT_NE(reward, "nothing");
      } else {
        EXPECT_EQ(b["from"], "capsule");
        const int skill = b["skill"].get<int>();
        EXPECT_TRUE(skill == 0 || (skill >= 116 && skill <= 121)) << skill;
      }
    }
    if (std::string(ads) == "watch")
      EXPECT_GE(videos, capsules + 1);  // a box one level short of its top has no video
    else
      EXPECT_EQ(videos, 0);
  }
}

}  // namespace
}  // namespace swarm
