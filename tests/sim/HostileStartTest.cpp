#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/engine/platform/TempDir.h"
#include "tests/sim/SimProcess.h"

namespace swarm {
namespace {
namespace fs = std::filesystem;
using nlohmann::json;

// Start-ups a hostile tester tried: each plays or refuses cleanly (in the sanitizer build, with
// no undefined behaviour on the way).
TEST(HostileStart, AbsurdStoredValuesAndArgumentsStartCleanly) {
  test::TempDir dir;
  // A store holding absurd values (kept as a fuzz regression case): start-up derives the base
  // attack from the clamped attack level, and the store keeps what it held.
  const std::string store = dir / "prefs.db";
  fs::copy_file(fs::path(SWARM_SOURCE_DIR) / "fuzz/regressions/store/absurd-stored-values.db",
                store);
  const test::SimResult boot = test::RunSim({"boot", "--store", store, "--json"});
  ASSERT_EQ(boot.code, 0) << boot.err;
  const json info = json::parse(boot.out)["setInfo"];
  EXPECT_EQ(info["Skill_Power_Level"], 1000000);
  EXPECT_EQ(info["PlayerAttack"], 10000100.0);
  EXPECT_EQ(info["Coin_Count"], 0);
  EXPECT_EQ(info["PlayCount"], 1000000000);
  EXPECT_NE(boot.err.find("\"Torvane_Skill_Power_Level\" holds 999999999"), std::string::npos)
      << boot.err;

  // Seeds anywhere in the int range play.
  const test::SimResult seeded =
      test::RunSim({"run", "--seed", "2147483647", "--frames", "40", "--json"});
  EXPECT_EQ(seeded.code, 0) << seeded.err;

  // A flag is never taken for a file name.
  const fs::path before = fs::current_path();
  fs::current_path(dir.path());
  const test::SimResult flag = test::RunSim({"boot", "--store", "--json"});
  fs::current_path(before);
  EXPECT_EQ(flag.code, 2);
  EXPECT_NE(flag.err.find("--store: needs a value"), std::string::npos) << flag.err;
  EXPECT_FALSE(fs::exists(dir / "--json"));
}

}  // namespace
}  // namespace swarm
