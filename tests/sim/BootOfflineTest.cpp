#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "tests/engine/platform/TempDir.h"
#include "tests/sim/SimProcess.h"

namespace swarm {
namespace {
using nlohmann::json;

// The offline earnings a player is offered after some hours away, as the boot reports them.
TEST(BootOffline, ReportsTheAmountOfferedAfterTheHoursAway) {
  const struct {
    const char* hours;
    int coins;
    const char* widget;
  } cases[] = {{"0", 0, "04:00:00"}, {"0.5", 750, "03:30:00"}, {"6", 6000, "Max"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hours);
    const test::SimResult boot = test::RunSim({"boot", "--offline-hours", c.hours, "--json"});
    ASSERT_EQ(boot.code, 0) << boot.err;
    const json offline = json::parse(boot.out)["offline"];
    EXPECT_TRUE(offline["on"].get<bool>());
    EXPECT_EQ(offline["coins"], c.coins);
    EXPECT_EQ(offline["widget"], c.widget);
  }
}

// A store of the player's own is read as it is: off until the first victory, nothing offered.
TEST(BootOffline, AStoreWithOfflineEarningsOffOffersNothing) {
  test::TempDir dir;
  const test::SimResult boot =
      test::RunSim({"boot", "--offline-hours", "3", "--store", dir / "prefs.db", "--json"});
  ASSERT_EQ(boot.code, 0) << boot.err;
  const json offline = json::parse(boot.out)["offline"];
  EXPECT_FALSE(offline["on"].get<bool>());
  EXPECT_EQ(offline["coins"], 0);
}

}  // namespace
}  // namespace swarm
