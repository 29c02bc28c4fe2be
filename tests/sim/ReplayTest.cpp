#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/engine/platform/TempDir.h"
#include "tests/sim/SimProcess.h"

namespace swarm {
namespace {
using nlohmann::json;

json ReadJson(const std::string& path) {
  std::ifstream in(path);
  return json::parse(in);
}

void WriteText(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::trunc) << text;
}

json RunJson(const std::vector<std::string>& args) {
  const test::SimResult r = test::RunSim(args);
  EXPECT_EQ(r.code, 0) << r.err;
  return r.code == 0 ? json::parse(r.out) : json();
}

// A minute of a bot run on a store that already holds the start-up's values is recorded; its
// replay, with no bot and on a fresh in-memory store, ends on the same frame with the same hash
// (a minute holds level-ups, their cards and hundreds of moves; a whole level would take minutes
// in the sanitizer build). One input event moved by a few pixels plays a different run.
TEST(Replay, ABotRunPlaysBackToTheSameHashAndOneChangedEventChangesIt) {
  test::TempDir dir;
  const std::string store = dir / "prefs.db";
  const std::string file = dir / "run.replay";
  ASSERT_EQ(test::RunSim({"boot", "--store", store}).code, 0);
  const json run = RunJson({"run", "--level", "1", "--bot", "auto", "--seed", "4", "--seconds",
                            "60", "--store", store, "--record", file, "--json"});
  ASSERT_TRUE(run.contains("hash"));

  const json recorded = ReadJson(file);
  EXPECT_EQ(recorded["seed"], 4);
  EXPECT_EQ(recorded["level"], 1);
  EXPECT_EQ(recorded["frames"], run["frames"]);
  EXPECT_FALSE(recorded["store"].empty()) << "the store's starting values are in the replay";
  ASSERT_GT(recorded["events"].size(), 100u);

  const json replay = RunJson({"replay", file, "--json"});
  EXPECT_EQ(replay["hash"], run["hash"]);
  EXPECT_EQ(replay["frames"], run["frames"]);
  EXPECT_EQ(replay["result"], run["result"]);
  EXPECT_EQ(replay["kills"], run["kills"]);

  json changed = recorded;
  json* move = nullptr;
  for (json& e : changed["events"])
    if (e[1] == "move" && e[0].get<int>() > 600) {
      move = &e;
      break;
    }
  ASSERT_NE(move, nullptr);
  (*move)[2] = (*move)[2].get<double>() + 40.0;
  WriteText(dir / "changed.replay", changed.dump());
  const json other = RunJson({"replay", dir / "changed.replay", "--json"});
  EXPECT_NE(other["hash"], run["hash"]);
}

// Every damaged or foreign replay is refused with what is wrong, and nothing is played.
TEST(Replay, RefusesAForeignOrDamagedFileNamingWhatIsWrong) {
  test::TempDir dir;
  const std::string file = dir / "run.replay";
  ASSERT_EQ(test::RunSim({"run", "--seconds", "2", "--record", file}).code, 0);
  const json good = ReadJson(file);
  const std::string build = good["build"];

  struct Case {
    const char* name;
    std::function<void(json&)> damage;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"another build", [](json& j) { j["build"] = "0123456789ab"; },
       "recorded by build 0123456789ab, and this is build " + build},
      {"no seed", [](json& j) { j.erase("seed"); }, "no \"seed\""},
      {"a frame count in text", [](json& j) { j["frames"] = "many"; }, "\"frames\" is \"many\""},
      {"events out of order",
       [](json& j) { j["events"][1][0] = 0; j["events"][0][0] = 5; }, "event 1 has frame 0"},
      {"an event past the end", [](json& j) { j["events"].back()[0] = j["frames"]; },
       "outside"},
      {"an unknown event", [](json& j) { j["events"][0][1] = "wiggle"; },
       "unknown kind \"wiggle\""},
      {"a position that is no number", [](json& j) { j["events"][0][2] = "left"; },
       "is not [frame, \"down\", x, y, fingerId]"},
      {"a bad store value", [](json& j) { j["store"] = json::array({{"Coin", 0, "lots"}}); },
       "store value 0 (\"Coin\") holds \"lots\""},
      {"the desktop's", [](json& j) { j["source"] = "desktop"; }, "swarmblade --replay"},
  };
  for (const Case& c : cases) {
    json j = good;
    c.damage(j);
    WriteText(dir / "bad.replay", j.dump());
    const test::SimResult r = test::RunSim({"replay", dir / "bad.replay"});
    EXPECT_EQ(r.code, 1) << c.name;
    EXPECT_NE(r.err.find(c.expected), std::string::npos) << c.name << ": " << r.err;
    EXPECT_TRUE(r.out.empty()) << c.name;
  }

  WriteText(dir / "cut.replay", good.dump().substr(0, 60));
  const test::SimResult cut = test::RunSim({"replay", dir / "cut.replay"});
  EXPECT_EQ(cut.code, 1);
  EXPECT_NE(cut.err.find("cut.replay is not JSON"), std::string::npos) << cut.err;
  const test::SimResult none = test::RunSim({"replay", dir / "absent.replay"});
  EXPECT_EQ(none.code, 1);
  EXPECT_NE(none.err.find("cannot read the replay"), std::string::npos) << none.err;
  EXPECT_EQ(test::RunSim({"replay"}).code, 2);
}

}  // namespace
}  // namespace swarm
