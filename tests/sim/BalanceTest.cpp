#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/sim/BalanceCommand.h"
#include "tests/engine/platform/TempDir.h"
#include "tests/sim/SimProcess.h"

namespace swarm {
namespace {

std::string ReadText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> Fields(const std::string& row) {
  std::vector<std::string> out;
  std::istringstream s(row);
  std::string field;
  while (std::getline(s, field, ',')) out.push_back(field);
  return out;
}

// Two seeds of level 0 for both profiles, each in its own process: a CSV row a run, the same
// figures as the same runs played by `run`, and a picture with its axes and labels.
TEST(Balance, OneCommandWritesTheRunsAndThePlots) {
#ifdef SWARM_SANITIZED
  GTEST_SKIP() << "runs in the optimised build: whole bot runs take minutes under the sanitizers";
#endif

  test::TempDir dir;
  const test::SimResult r = test::RunSim({"balance", "--levels", "0-0", "--seeds", "2", "--seed",
                                          "5", "--jobs", "2", "--out", dir / "b"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("| 0 | "), std::string::npos) << r.out;

  const std::string csv = ReadText(dir / "b/balance.csv");
  std::istringstream lines(csv);
  std::string line;
  std::vector<std::string> rows;
  while (std::getline(lines, line)) rows.push_back(line);
  ASSERT_EQ(rows.size(), 5u) << csv;
  EXPECT_EQ(rows[0].rfind("profile,level,seed,result,seconds", 0), 0u);
  EXPECT_EQ(rows[1].rfind("fresh,0,5,", 0), 0u) << rows[1];
  EXPECT_EQ(rows[4].rfind("returning,0,6,", 0), 0u) << rows[4];

  const test::SimResult single =
      test::RunSim({"run", "--level", "0", "--bot", "auto", "--seed", "5", "--json"});
  ASSERT_EQ(single.code, 0);
  const std::string result = single.out.find("\"victory\"") != std::string::npos ? "victory" : "";
  if (!result.empty()) {
    EXPECT_NE(rows[1].find(",victory,"), std::string::npos) << rows[1];
  }

  const std::string svg = ReadText(dir / "b/balance.svg");
  for (const char* label : {"<svg", "Win rate", "Median run level", "Median kills",
                            "Median coins earned", "Skills taken most often", "Where the bot died",
                            "level index", "share of seeds won", "</svg>"})
    EXPECT_NE(svg.find(label), std::string::npos) << label;
}

TEST(Balance, TheBuyingRuleTakesTheCheapestRowAttackFirst) {
  using sim::HeroUpgrades;
  struct Case {
    HeroUpgrades before;
    HeroUpgrades after;
    int bought;
  };
  for (const Case& c : {
           Case{{0, 0, 0, 0, 599}, {0, 0, 0, 0, 599}, 0},    // not even the first level
           Case{{0, 0, 0, 0, 600}, {1, 0, 0, 0, 0}, 1},      // a tie: attack
           Case{{1, 0, 0, 0, 1200}, {1, 1, 1, 0, 0}, 2},     // then life, then speed
           Case{{0, 0, 0, 0, 3893}, {1, 1, 1, 1, 1493}, 4},  // 2400 for the next: none
           Case{{3, 0, 0, 0, 600}, {3, 1, 0, 0, 0}, 1},      // the cheaper row, not attack
       }) {
    HeroUpgrades u = c.before;
    EXPECT_EQ(u.Spend(), c.bought) << c.before.coins;
    EXPECT_EQ(u.power, c.after.power);
    EXPECT_EQ(u.life, c.after.life);
    EXPECT_EQ(u.speed, c.after.speed);
    EXPECT_EQ(u.pickRange, c.after.pickRange);
    EXPECT_EQ(u.coins, c.after.coins);
  }
}

// The returning player of the report buys what the campaign's player buys through the home
// screen's upgrade rows, from the same coins.
TEST(Balance, TheReturningPlayerBuysAsTheCampaignDoes) {
#ifdef SWARM_SANITIZED
  GTEST_SKIP() << "runs in the optimised build: whole bot runs take minutes under the sanitizers";
#endif

  const test::SimResult r = test::RunSim({"campaign", "--runs", "3", "--seed", "1", "--json"});
  ASSERT_EQ(r.code, 0) << r.err;
  const nlohmann::json out = nlohmann::json::parse(r.out);
  const nlohmann::json& runs = out["runList"];
  ASSERT_EQ(runs.size(), 3u);
  sim::HeroUpgrades u;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    SCOPED_TRACE("run " + std::to_string(i + 1));
    u.Spend();
    const nlohmann::json& levels = runs[i]["upgrades"];
    EXPECT_EQ(u.power, levels["attack"].get<int>());
    EXPECT_EQ(u.life, levels["life"].get<int>());
    EXPECT_EQ(u.speed, levels["speed"].get<int>());
    EXPECT_EQ(u.pickRange, levels["range"].get<int>());
    EXPECT_EQ(u.coins, runs[i]["coins"].get<int>() - runs[i]["coinsEarned"].get<int>());
    u.coins += runs[i]["coinsEarned"].get<int>();
  }
  EXPECT_GT(u.power, 0);  // the runs paid enough to buy
}

// A range that starts past level 0 still has its returning player play the levels before it,
// so it arrives with the upgrades their coins bought; the fresh store has none.
TEST(Balance, TheReturningPlayerArrivesWithTheEarlierLevelsUpgrades) {
#ifdef SWARM_SANITIZED
  GTEST_SKIP() << "runs in the optimised build: whole bot runs take minutes under the sanitizers";
#endif

  test::TempDir dir;
  const test::SimResult r = test::RunSim(
      {"balance", "--levels", "1-1", "--seeds", "1", "--jobs", "2", "--out", dir / "b"});
  ASSERT_EQ(r.code, 0) << r.err;
  std::istringstream lines(ReadText(dir / "b/balance.csv"));
  std::string header, fresh, back, extra;
  std::getline(lines, header);
  std::getline(lines, fresh);
  std::getline(lines, back);
  EXPECT_FALSE(std::getline(lines, extra)) << "only level 1 is reported: " << extra;
  ASSERT_EQ(Fields(header).size(), 15u) << header;
  EXPECT_EQ(Fields(header)[10], "attack");
  EXPECT_EQ(Fields(header)[13], "range");
  ASSERT_EQ(Fields(fresh).size(), 15u) << fresh;
  ASSERT_EQ(Fields(back).size(), 15u) << back;
  EXPECT_EQ(Fields(back)[0], "returning");
  for (std::size_t k = 10; k < 14; ++k) {
    EXPECT_EQ(Fields(fresh)[k], "0") << header;
    // Level 0's payout (thousands of coins) buys every row at 600 at least once.
    EXPECT_GE(std::stoi(Fields(back)[k]), 1) << back;
  }
}

TEST(Balance, RefusesABackwardLevelRange) {
  const test::SimResult r = test::RunSim({"balance", "--levels", "5-2"});
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("--levels"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace swarm
