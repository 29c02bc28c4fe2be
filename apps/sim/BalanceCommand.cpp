#include "apps/sim/BalanceCommand.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/sim/BalanceReport.h"
#include "apps/sim/RunCommand.h"
#include "apps/sim/SimOptions.h"
#include "apps/sim/SimServices.h"
#include "apps/sim/SimStore.h"
#include "engine/data/DataError.h"
#include "engine/platform/EventLog.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/store/PlayerPrefs.h"
#include "game/home/GuideTool.h"
#include "game/persist/SetInfo.h"

namespace swarm::sim {
namespace {

struct Job {
  std::string profile;
  int level = 0;
  int seed = 0;
};

// In the forked child: one bot run on a fresh in-memory store, its summary as one JSON line.
std::string PlayOne(const SimOptions& options, const Job& job) {
  Json line;
  try {
    Platform::Configure(PlatformSettings::Load());
    Platform::eventLog(EventLog::InMemory());
    SimServices services;  // as `run` plays: the clock and the review prompt's answer
    std::string error;
    if (!services.Install(SimOptions(), error)) return Json{{"error", error}}.dump();
    PlayerPrefs::UseMemory();
    // The sim's players have been through the tutorial and play the level they are given.
    GuideTool::MarkAllDone();
    if (job.profile == "returning") {
      const ReturningUpgrades u = ReturningUpgrades::AtLevel(job.level);
      SetInfo::Skill_Power_Level(u.power);
      SetInfo::Skill_Life_Level(u.life);
      SetInfo::Skill_Speed_Level(u.speed);
      SetInfo::Skill_PickRange_Level(u.pickRange);
    }
    SimOptions o = options;
    o.seed = job.seed;
    o.bot = "auto";
    o.lengthGiven = false;
    const int coinsBefore = SetInfo::Coin_Count();
    if (!PlayRun(o, job.level, line, error, nullptr, &services))
      return Json{{"error", error}}.dump();
    line["coins"] = SetInfo::Coin_Count() - coinsBefore;
  } catch (const std::exception& e) {
    return Json{{"error", e.what()}}.dump();
  }
  return line.dump();
}

BalanceRun ToRun(const Job& job, const std::string& text) {
  BalanceRun r;
  r.profile = job.profile;
  r.level = job.level;
  r.seed = job.seed;
  r.result = "failed";
  const Json j = Json::parse(text, nullptr, false);
  if (j.is_object() && j.contains("error") && j["error"].is_string()) r.error = j["error"];
  if (j.is_discarded() || !j.is_object() || j.contains("error") || !j.contains("result")) {
    if (r.error.empty()) r.error = "the run's process ended without its summary";
    return r;
  }
  r.result = j["result"].get<std::string>();
  r.seconds = j["gameSeconds"].get<double>();
  r.runLevel = j["runLevel"].get<int>();
  r.kills = j.value("kills", 0);
  r.coins = j.value("coins", 0);
  r.heroX = j["hero"]["x"].get<double>();
  r.heroZ = j["hero"]["z"].get<double>();
  for (const auto& t : j["skills"]) r.skills.push_back(t["id"].get<int>());
  return r;
}

struct Worker {
  pid_t pid = -1;
  int fd = -1;
  std::size_t job = 0;
  std::string out;
};

bool Spawn(const SimOptions& o, const std::vector<Job>& jobs, std::size_t index, Worker& w) {
  int pipeFd[2];
  if (pipe(pipeFd) != 0) return false;
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    close(pipeFd[0]);
    const std::string line = PlayOne(o, jobs[index]) + "\n";
    std::size_t done = 0;
    while (done < line.size()) {
      const ssize_t n = write(pipeFd[1], line.data() + done, line.size() - done);
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    _exit(0);  // no static clean-up of the game's state in a child
  }
  close(pipeFd[1]);
  w = Worker{pid, pipeFd[0], index, ""};
  return true;
}

void Progress(std::size_t done, std::size_t total, bool show) {
  if (!show) return;
  const int width = 40;
  const int filled = static_cast<int>(total ? done * width / total : width);
  std::fprintf(stderr, "\r[%s%s] %zu/%zu runs", std::string(filled, '#').c_str(),
               std::string(width - filled, '.').c_str(), done, total);
  if (done == total) std::fputc('\n', stderr);
}

// Runs every job in forked children, `parallel` at a time.
std::vector<BalanceRun> RunAll(const SimOptions& o, const std::vector<Job>& jobs, int parallel) {
  std::vector<BalanceRun> runs(jobs.size());
  std::vector<Worker> workers;
  std::size_t next = 0, done = 0;
  const bool show = o.progress && isatty(STDERR_FILENO);
  Progress(0, jobs.size(), show);
  while (done < jobs.size()) {
    while (next < jobs.size() && static_cast<int>(workers.size()) < parallel) {
      Worker w;
      if (!Spawn(o, jobs, next, w)) {
        runs[next] = ToRun(jobs[next], "");
        ++next;
        ++done;
        continue;
      }
      workers.push_back(w);
      ++next;
    }
    std::vector<pollfd> fds;
    for (const Worker& w : workers) fds.push_back({w.fd, POLLIN, 0});
    if (fds.empty()) continue;
    poll(fds.data(), fds.size(), 1000);
    for (std::size_t i = workers.size(); i-- > 0;) {
      if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      Worker& w = workers[i];
      char buffer[4096];
      const ssize_t n = read(w.fd, buffer, sizeof buffer);
      if (n > 0) {
        w.out.append(buffer, static_cast<std::size_t>(n));
        continue;
      }
      close(w.fd);
      waitpid(w.pid, nullptr, 0);
      runs[w.job] = ToRun(jobs[w.job], w.out);
      workers.erase(workers.begin() + static_cast<long>(i));
      Progress(++done, jobs.size(), show);
    }
  }
  return runs;
}

bool WriteFile(const std::string& path, const std::string& text) {
  std::ofstream f(path, std::ios::trunc);
  f << text;
  f.close();
  if (f) return true;
  std::fprintf(stderr, "swarmblade-sim balance: cannot write %s\n", path.c_str());
  return false;
}

}  // namespace

int RunBalance(const SimOptions& o) {
  std::vector<Job> jobs;
  for (const char* profile : {"fresh", "returning"})
    for (int level = o.firstLevel; level <= o.lastLevel; ++level)
      for (int s = 0; s < o.seeds; ++s) jobs.push_back({profile, level, o.seed + s});
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  const int parallel = o.jobs > 0 ? o.jobs : cores > 0 ? cores : 1;
  const std::vector<BalanceRun> runs = RunAll(o, jobs, parallel);

  std::error_code ec;
  std::filesystem::create_directories(o.outDir, ec);
  const std::string csv = (std::filesystem::path(o.outDir) / "balance.csv").string();
  const std::string svg = (std::filesystem::path(o.outDir) / "balance.svg").string();
  if (!WriteFile(csv, BalanceCsv(runs)) || !WriteFile(svg, BalanceSvg(runs, o.seeds))) return 1;
  std::printf("%s", BalanceTable(runs).c_str());
  std::printf("wrote %s and %s\n", csv.c_str(), svg.c_str());
  int failed = 0;
  const BalanceRun* first = nullptr;
  for (const BalanceRun& r : runs)
    if (r.result == "failed" && failed++ == 0) first = &r;
  if (failed > 0) {
    std::fprintf(
        stderr,
        "swarmblade-sim balance: %d runs failed to play; the first (%s level %d, seed %d): %s\n",
        failed, first->profile.c_str(), first->level, first->seed, first->error.c_str());
    return 1;
  }
  return 0;
}

}  // namespace swarm::sim
