// swarmblade-sim: runs the game headless at a fixed frame time and prints a summary.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "apps/sim/BalanceCommand.h"
#include "apps/sim/BootCommand.h"
#include "apps/sim/CampaignCommand.h"
#include "apps/sim/DemoScene.h"
#include "apps/sim/EventsCommand.h"
#include "apps/sim/ReplayCommand.h"
#include "apps/sim/RunCommand.h"
#include "apps/sim/SimOptions.h"
#include "apps/sim/SoakCommand.h"
#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/time/Time.h"

namespace {

// The carriage return redraws the bar over itself, on stderr so that stdout carries just the
// summary. With 600 of 1200 frames done, filled is 600 * 40 / 1200 = 20, half the bar; a zero
// total gives a full bar instead of a division by zero. done must not exceed total, or width -
// filled goes negative and turns into an enormous string length.
void Progress(int done, int total) {
  const int width = 40;
  const int filled = total ? done * width / total : width;
  std::fprintf(stderr, "\r[%s%s] %d/%d frames", std::string(filled, '#').c_str(),
               std::string(width - filled, '.').c_str(), done, total);
  if (done == total) std::fputc('\n', stderr);
}

// Nearest-rank percentile on a sorted copy, so the caller's samples keep their frame order. For
// 600 samples and p = 0.99 the index is 0.99 * 599 + 0.5 = 593.51, cut to 593.
double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  const std::size_t i = std::min(v.size() - 1, static_cast<std::size_t>(p * (v.size() - 1) + 0.5));
  return v[i];
}

}  // namespace

// Exit code 2 means bad options or an unknown command; otherwise the chosen command's own result
// is returned, and the demo, run inline below, ends with 0.
int main(int argc, char** argv) {
  using namespace swarm;
  // The campaign reads its own two options before the shared ones.
  if (argc > 1 && std::string(argv[1]) == "campaign")
    return sim::RunCampaign(std::vector<std::string>(argv + 2, argv + argc));
  sim::SimOptions o;
  std::string error;
  if (!sim::ParseSimOptions(std::vector<std::string>(argv + 1, argv + argc), o, error)) {
    std::fprintf(stderr, "swarmblade-sim: %s\n", error.c_str());
    std::fprintf(
        stderr,
        "usage: swarmblade-sim [demo] [--seconds S | --frames N] [--seed K] "
        "[--frame-time T] [--json] [--no-progress]\n"
        "       swarmblade-sim boot [--frames N] [--store memory|default|FILE] "
        "[--locale L] [--seed K] [--frame-time T] [--offline-hours H] [--json]\n"
        "       swarmblade-sim run [--level L] [--bot auto] [--seconds S | --frames N] [--seed K] "
        "[--frame-time T] [--store memory|default|FILE] [--trace-store] [--record FILE]\n"
        "                          [--ads watch|skip|fail|none] [--events FILE] [--json]\n"
        "       swarmblade-sim replay FILE [--json]\n"
        "       swarmblade-sim balance [--levels A-B] [--seeds N] [--seed K] [--jobs J] "
        "[--out DIR]\n"
        "       swarmblade-sim soak [--hours H] [--seed K] [--store memory|default|FILE] "
        "[--frame-time T] [--json]\n"
        "       swarmblade-sim events FILE [--json]\n"
        "       swarmblade-sim campaign [--runs N] [--seed K] [--no-upgrades] "
        "[--ads watch|skip|fail|none] [--json]\n");
    return 2;
  }
  if (o.command == "boot") return sim::RunBoot(o);
  if (o.command == "run") return sim::RunScriptedRun(o);
  if (o.command == "soak") return sim::RunSoak(o);
  if (o.command == "replay") return sim::RunReplay(o);
  if (o.command == "balance") return sim::RunBalance(o);
  if (o.command == "events") return sim::RunEvents(o);
  if (o.command != "demo") {
    std::fprintf(stderr, "swarmblade-sim: unknown command '%s'\n", o.command.c_str());
    return 2;
  }
  PlayerPrefs::UseMemory();  // a headless run never touches the player's store
  Time::Reset();
  const int total = o.TotalFrames();
  // The bar needs a terminal on stderr, so redirected logs do not fill with carriage returns, and
  // at least 600 frames.
  const bool showProgress = o.progress && isatty(STDERR_FILENO) && total >= 600;

  std::vector<double> frameMs;
  // Room for every sample up front keeps the vector from reallocating during the run. A negative
  // total would become a huge size in the cast.
  frameMs.reserve(static_cast<std::size_t>(total));
  const auto wallStart = std::chrono::steady_clock::now();
  // Declared outside the block because the scene it is taken from is destroyed at the block's end.
  std::uint64_t hash = 0;
  {
    Scene scene("Sim");
    sim::BuildDemoScene(scene, o.seed);
    for (int f = 0; f < total; ++f) {
      const auto t0 = std::chrono::steady_clock::now();
      scene.Tick(o.frameTime);
      const auto t1 = std::chrono::steady_clock::now();
      // Just the tick lies between the two clock readings, so drawing the progress bar does not
      // count towards the frame times.
      frameMs.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
      // Redraws after frames 60, 120 and so on. The second test catches a total that is no
      // multiple of 60, such as 650, so the bar still ends full and gets its newline.
      if (showProgress && (f % 60 == 59 || f + 1 == total)) Progress(f + 1, total);
    }
    // Taken before the quit call, so nothing done on quitting can alter the hash.
    hash = scene.StateHash();
    scene.ApplicationQuit();
  }
  // The block has closed by now, so the wall time covers building, running and tearing down the
  // scene, not just the ticks.
  const double wallMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart)
          .count();
  const double median = Percentile(frameMs, 0.5);
  const double p99 = Percentile(frameMs, 0.99);
  if (o.json) {
    std::printf(
        "{\"command\": \"%s\", \"seed\": %d, \"frames\": %d, \"gameSeconds\": %.3f, "
        "\"wallMs\": %.1f, \"msPerFrameMedian\": %.4f, \"msPerFrameP99\": %.4f, "
        "\"hash\": \"%016llx\"}\n",
        o.command.c_str(), o.seed, total, static_cast<double>(Time::time()), wallMs, median, p99,
        static_cast<unsigned long long>(hash));
  } else {
    std::printf("%s run, seed %d: %d frames, %.1f game seconds in %.1f ms wall\n",
                o.command.c_str(), o.seed, total, static_cast<double>(Time::time()), wallMs);
    std::printf("ms per frame: median %.4f, 99th percentile %.4f\n", median, p99);
    std::printf("scene hash: %016llx\n", static_cast<unsigned long long>(hash));
  }
  return 0;
}
