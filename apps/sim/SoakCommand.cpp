/*
 * Plays bot runs one after another in a single process until enough game time has gone by,
 * sampling resident memory along the way. Settings, event log, store and locale are set up once,
 * and the loop then resets the game state and calls PlayRun for each run. Every result adds to the
 * totals and to a per-run list, and the report is printed from one JSON object as text or as it
 * stands.
 */
#include "apps/sim/SoakCommand.h"

#include <unistd.h>

#include <cstdio>
#include <exception>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "apps/sim/RunCommand.h"
#include "apps/sim/SimOptions.h"
#include "apps/sim/SimStore.h"
#include "engine/platform/EventLog.h"
#include "engine/platform/Locale.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformSettings.h"
#include "game/home/GuideTool.h"
#include "game/persist/SetInfo.h"
#include "game/scene/GameScene.h"

namespace swarm::sim {
namespace {

// The first two fields of statm are the total and the resident size in pages, so 25600 resident
// pages of 4096 bytes give 100 MB. If the file cannot be read, the result is 0.
double ResidentMB() {
  std::ifstream statm("/proc/self/statm");
  long long pages = 0;
  long long resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1048576.0;
}

// The kernel's high-water mark of the resident set (VmHWM), in MB.
double PeakResidentMB() {
  std::ifstream status("/proc/self/status");
  std::string word;
  // Reads word by word until the label turns up; the number after it is in kB. Without that label
  // the result is 0.
  while (status >> word) {
    if (word == "VmHWM:") {
      long long kb = 0;
      status >> kb;
      return static_cast<double>(kb) / 1024.0;
    }
  }
  return 0.0;
}

double Rounded(double mb) {
  // Adding 0.5 before the cut rounds to the nearest tenth for sizes of zero or more: 12.36 becomes
  // 124.1, then 124, then 12.4.
  return static_cast<double>(static_cast<long long>(mb * 10.0 + 0.5)) / 10.0;
}

void PrintText(const Json& out) {
  std::printf("soak of %.3f game hours: %d runs (%d victories, %d defeats), %d failed\n",
              out["gameSeconds"].get<double>() / 3600.0, out["runs"].get<int>(),
              out["victories"].get<int>(), out["defeats"].get<int>(), out["failed"].get<int>());
  std::printf("resident memory: start %.1f MB, end %.1f MB, peak %.1f MB\n",
              out["rssStartMB"].get<double>(), out["rssEndMB"].get<double>(),
              out["rssPeakMB"].get<double>());
  std::printf("run  level  result    game s  resident MB after\n");
  for (const auto& r : out["each"])
    std::printf("%3d  %5d  %-8s  %6.0f  %.1f\n", r["run"].get<int>(), r["level"].get<int>(),
                r["result"].get<std::string>().c_str(), r["gameSeconds"].get<double>(),
                r["rssMB"].get<double>());
}

}  // namespace

int RunSoak(const SimOptions& o) {
  Json out;
  out["command"] = "soak";
  out["hours"] = o.hours;
  int runs = 0;
  int failed = 0;
  int victories = 0;
  int defeats = 0;
  double gameSeconds = 0.0;
  Json each = Json::array();
  try {
    Platform::Configure(PlatformSettings::Load());
    Platform::eventLog(EventLog::InMemory());
    std::string error;
    if (!UseSimStore(o.store, error)) {
      std::fprintf(stderr, "swarmblade-sim soak: %s\n", error.c_str());
      return 1;
    }
    if (!o.locale.empty()) Locale::Override(o.locale);
    // The sim's players have been through the tutorial and play the level they are given.
    GuideTool::MarkAllDone();
    // Taken before the first run, so the growth up to the end figure includes what the first scene
    // loads.
    out["rssStartMB"] = Rounded(ResidentMB());

    SimOptions run = o;
    run.bot = "auto";
    run.traceStore = false;
    // Time is checked only between runs, so the last one is never cut short. One hour of
    // 1000-second runs takes four of them and ends at 4000 seconds.
    while (gameSeconds < o.hours * 3600.0) {
      // Seed 5 gives 5, 6, 7 and so on. The sum is unsigned because signed overflow near INT_MAX
      // would be undefined.
      run.seed = static_cast<int>(static_cast<unsigned>(o.seed) + static_cast<unsigned>(runs));
      Json result;
      bool ok = false;
      try {
        // Both the reset and the level lookup sit inside the try, so an exception from either
        // counts as a failed run.
        GameScene::ResetGameState();
        ok = PlayRun(run, SetInfo::Game_Level(), result, error);
      } catch (const std::exception& e) {
        error = e.what();
      }
      ++runs;
      if (!ok) {
        ++failed;
        std::fprintf(stderr, "swarmblade-sim soak: run %d failed: %s\n", runs, error.c_str());
        // A run that cannot start would fail the same way forever.
        if (result.empty()) break;
      }
      const double played = result.value("gameSeconds", 0.0);
      // A run with no played time still counts as one second, so the loop comes to an end even if
      // every run is like that.
      gameSeconds += played > 0.0 ? played : 1.0;
      const std::string outcome = result.value("result", "");
      // The comparison adds 1 or 0. Any other outcome adds to neither total, so the two need not
      // sum to runs.
      victories += outcome == "victory";
      defeats += outcome == "defeat";
      each.push_back({{"run", runs},
                      {"level", result.value("level", -1)},
                      {"result", outcome.empty() ? "failed" : outcome},
                      {"gameSeconds", played},
                      {"rssMB", Rounded(ResidentMB())}});
    }
  } catch (const SettingsError& e) {
    std::fprintf(stderr, "swarmblade-sim soak: %s\n", e.what());
    return 1;
  }
  out["gameSeconds"] = gameSeconds;
  out["runs"] = runs;
  out["victories"] = victories;
  out["defeats"] = defeats;
  out["failed"] = failed;
  out["rssEndMB"] = Rounded(ResidentMB());
  out["rssPeakMB"] = Rounded(PeakResidentMB());
  out["each"] = each;
  if (o.json) {
    std::printf("%s\n", out.dump().c_str());
  } else {
    PrintText(out);
  }
  return failed == 0 ? 0 : 1;
}

}  // namespace swarm::sim
