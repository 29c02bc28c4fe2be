#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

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

// Two seeds of level 0 for both profiles, each in its own process: a CSV row a run, the same
// figures as the same runs played by `run`, and a picture with its axes and labels.
TEST(Balance, OneCommandWritesTheRunsAndThePlots) {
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

TEST(Balance, RefusesABackwardLevelRange) {
  const test::SimResult r = test::RunSim({"balance", "--levels", "5-2"});
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("--levels"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace swarm
