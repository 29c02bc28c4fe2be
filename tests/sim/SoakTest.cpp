#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "tests/engine/platform/TempDir.h"
#include "tests/sim/SimProcess.h"

namespace swarm {
namespace {
using nlohmann::json;

// Bot runs back to back on one store: none fails, progress carries over (the second run plays
// the level the first one unlocked), and memory after the first run stays where it was.
TEST(Soak, RunsBackToBackOnOneStoreWithFlatMemory) {
#ifdef SWARM_SANITIZED
  GTEST_SKIP() << "runs in the optimised build: the sanitizers' own bookkeeping grows the "
                  "resident set, which is what this test watches";
#endif
  test::TempDir dir;
  const test::SimResult soak =
      test::RunSim({"soak", "--hours", "0.4", "--store", dir / "prefs.db", "--json"});
  ASSERT_EQ(soak.code, 0) << soak.err;
  const json out = json::parse(soak.out);
  EXPECT_EQ(out["failed"], 0);
  EXPECT_GE(out["gameSeconds"].get<double>(), 0.4 * 3600);
  ASSERT_GE(out["runs"].get<int>(), 2);
  EXPECT_GE(out["victories"].get<int>(), 1);
  const json& each = out["each"];
  ASSERT_EQ(each.size(), out["runs"].get<std::size_t>());
  EXPECT_LE(each.back()["rssMB"].get<double>(), each.front()["rssMB"].get<double>() + 4.0)
      << each.dump();
  EXPECT_GE(out["rssPeakMB"].get<double>(), out["rssEndMB"].get<double>());

  const test::SimResult boot = test::RunSim({"boot", "--store", dir / "prefs.db", "--json"});
  ASSERT_EQ(boot.code, 0) << boot.err;
  EXPECT_GE(json::parse(boot.out)["setInfo"]["Game_Level"].get<int>(), 1);
}

}  // namespace
}  // namespace swarm
