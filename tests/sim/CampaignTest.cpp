#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/sim/SimProcess.h"

namespace swarm {
namespace {
using nlohmann::json;

// What the written rule buys with `coins` from level 0 everywhere: the cheapest affordable
// upgrade, attack, then life, move speed and pick-up range on equal prices.
std::vector<std::string> RuleBuys(int coins) {
  const std::vector<std::string> order = {"attack", "life", "speed", "range"};
  std::vector<int> level(order.size(), 0);
  std::vector<std::string> bought;
  while (true) {
    int best = -1;
    for (std::size_t k = 0; k < order.size(); ++k) {
      const int price = 1800 * level[k] + 600;
      if (price <= coins && (best < 0 || price < 1800 * level[best] + 600))
        best = static_cast<int>(k);
    }
    if (best < 0) return bought;
    coins -= 1800 * level[best] + 600;
    ++level[best];
    bought.push_back(order[best]);
  }
}

// Two runs from a fresh store: the first with nothing bought, the second on the level the first
// left, with the first run's coins spent by the rule through the upgrade list.
TEST(Campaign, SpendsARunsCoinsByTheRuleBeforeTheNextRun) {
#ifdef SWARM_SANITIZED
  GTEST_SKIP() << "runs in the optimised build: two whole bot runs take minutes under the "
                  "sanitizers, and the purchases they drive are checked there by the home tests";
#endif
  const test::SimResult r = test::RunSim({"campaign", "--runs", "2", "--seed", "3", "--json"});
  ASSERT_EQ(r.code, 0) << r.err;
  const json out = json::parse(r.out);
  ASSERT_EQ(out["runList"].size(), 2u);
  const json& first = out["runList"][0];
  const json& second = out["runList"][1];
  EXPECT_EQ(first["level"], 0);
  EXPECT_TRUE(first["bought"].empty());
  EXPECT_NE(first["result"], "running");
  ASSERT_GT(first["coinsEarned"].get<int>(), 600) << first.dump();
  EXPECT_EQ(second["level"], first["result"] == "victory" ? 1 : 0);

  const std::vector<std::string> expected = RuleBuys(first["coins"].get<int>());
  std::vector<std::string> kinds;
  int spent = 0;
  for (const json& b : second["bought"]) {
    kinds.push_back(b["kind"].get<std::string>());
    spent += b["price"].get<int>();
  }
  EXPECT_EQ(kinds, expected);
  const json& levels = second["upgrades"];
  for (const char* kind : {"attack", "life", "speed", "range"})
    EXPECT_EQ(levels[kind].get<int>(),
              static_cast<int>(std::count(kinds.begin(), kinds.end(), std::string(kind))))
        << kind;
  EXPECT_EQ(levels["offline"], 0);
  EXPECT_EQ(second["coins"].get<int>(),
            first["coins"].get<int>() - spent + second["coinsEarned"].get<int>());
  EXPECT_EQ(out["levelsCleared"].get<int>(),
            (first["result"] == "victory") + (second["result"] == "victory"));
}

TEST(Campaign, RefusesARunCountOutsideItsRange) {
  for (const char* runs : {"0", "1001", "x"}) {
    const test::SimResult r = test::RunSim({"campaign", "--runs", runs});
    EXPECT_EQ(r.code, 2) << runs;
    EXPECT_NE(r.err.find("--runs"), std::string::npos) << r.err;
  }
}

}  // namespace
}  // namespace swarm
