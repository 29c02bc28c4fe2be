#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/data/AssetFiles.h"
#include "fuzz/FuzzTargets.h"

namespace swarm {
namespace {
namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int Feed(int (*target)(const std::uint8_t*, std::size_t), const std::string& input) {
  return target(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

// Every kept case of a target: inputs that once crashed, hung or ran away with memory.
int ReplayRegressions(const char* target, int (*run)(const std::uint8_t*, std::size_t)) {
  const fs::path dir = fs::path(SWARM_SOURCE_DIR) / "fuzz" / "regressions" / target;
  int replayed = 0;
  std::error_code ec;
  for (const fs::directory_entry& e : fs::directory_iterator(dir, ec)) {
    if (!e.is_regular_file()) continue;
    SCOPED_TRACE(e.path().string());
    EXPECT_EQ(Feed(run, ReadBytes(e.path())), 0);
    ++replayed;
  }
  return replayed;
}

// The fuzz targets on their seeds and on every kept regression case, in the ordinary builds (so
// under the sanitizer build's ASan and UBSan too).
TEST(FuzzReplay, TablesTakeTheShippedFilesAndEveryKeptCase) {
  const fs::path data = fs::path(AssetFiles::Root()) / "data";
  std::vector<std::string> seeds;
  for (const fs::directory_entry& e : fs::directory_iterator(data))
    seeds.push_back(e.path().filename().string() + "\n" + ReadBytes(e.path()));
  for (const std::string& seed : seeds) EXPECT_EQ(Feed(fuzz::Tables, seed), 0);
  EXPECT_GE(ReplayRegressions("tables", fuzz::Tables), 1);
  AssetFiles::SetRoot("");
}

TEST(FuzzReplay, SettingsStoreAndCommandLine) {
  EXPECT_EQ(
      Feed(fuzz::Settings, ReadBytes(fs::path(AssetFiles::Root()) / "config" / "platform.json")),
      0);
  const char cli[] =
      "run\0--bot\0auto\0--seconds\0"
      "2";
  EXPECT_EQ(Feed(fuzz::Cli, std::string(cli, sizeof cli - 1)), 0);
  EXPECT_EQ(Feed(fuzz::Store, ""), 0);
  EXPECT_GE(ReplayRegressions("settings", fuzz::Settings), 1);
  EXPECT_GE(ReplayRegressions("store", fuzz::Store), 1);
  EXPECT_GE(ReplayRegressions("cli", fuzz::Cli), 1);
}

}  // namespace
}  // namespace swarm
