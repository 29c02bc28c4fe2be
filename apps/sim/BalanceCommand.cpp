#include "apps/sim/BalanceCommand.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <deque>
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
  int chain = -1;         // the returning player's seed index; -1 for a fresh store
  int attempt = 0;        // the returning player's earlier tries at this level
  HeroUpgrades upgrades;  // the returning player's, as it starts the run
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
    if (job.chain >= 0) {
      const HeroUpgrades& u = job.upgrades;
      SetInfo::Skill_Power_Level(u.power);
      SetInfo::Skill_Life_Level(u.life);
      SetInfo::Skill_Speed_Level(u.speed);
      SetInfo::Skill_PickRange_Level(u.pickRange);
      SetInfo::Coin_Count(static_cast<int>(u.coins));  // what the last purchase left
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
  r.upgrades = {job.upgrades.power, job.upgrades.life, job.upgrades.speed, job.upgrades.pickRange};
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

void Progress(std::size_t done, std::size_t total, bool show) {
  if (!show) return;
  const int width = 40;
  const int filled = static_cast<int>(total ? done * width / total : width);
  std::fprintf(stderr, "\r[%s%s] %zu/%zu runs", std::string(filled, '#').c_str(),
               std::string(width - filled, '.').c_str(), done, total);
  if (done == total) std::fputc('\n', stderr);
}

// The runs of the report and their order. A fresh store's runs stand alone; the returning
// player of a seed is a chain of runs from level 0 on, each one queued when the one before it has
// paid, so the chains go first.
class Schedule {
 public:
  explicit Schedule(const SimOptions& o) : o_(o) {
    for (int s = 0; s < o.seeds; ++s) {
      Job first;
      first.profile = "returning";
      first.seed = o.seed + s;
      first.chain = s;
      Add(first, false);
    }
    for (int level = o.firstLevel; level <= o.lastLevel; ++level)
      for (int s = 0; s < o.seeds; ++s) {
        Job fresh;
        fresh.profile = "fresh";
        fresh.level = level;
        fresh.seed = o.seed + s;
        Add(fresh, false);
      }
  }

  bool Ready() const { return !ready_.empty(); }
  std::size_t Take() {
    const std::size_t i = ready_.front();
    ready_.pop_front();
    return i;
  }
  const Job& job(std::size_t i) const { return jobs_[i]; }

  // Keeps a run's end; a returning player takes its coins home, buys, and plays on: the same
  // level again after a loss while it has tries left, else the next level.
  void Done(std::size_t i, const BalanceRun& run) {
    runs_[i] = run;
    const Job j = jobs_[i];
    if (Reported(j)) ++reported_;
    if (j.chain < 0) return;
    Job next = j;
    next.upgrades.coins += std::max(0, run.coins);
    next.upgrades.Spend();
    // A try after the last level would buy for nothing.
    const bool again = run.result != "victory" && j.attempt + 1 < HeroUpgrades::kAttempts;
    if (again && j.level < o_.lastLevel) {
      ++next.attempt;
      next.seed = o_.seed + j.chain + 7919 * next.attempt;  // another draw at the same level
    } else {
      if (j.level >= o_.lastLevel) return;
      ++next.level;
      next.attempt = 0;
      next.seed = o_.seed + j.chain;
    }
    Add(next, true);
  }

  std::size_t reported() const { return reported_; }
  std::size_t toReport() const {
    return 2 * static_cast<std::size_t>(o_.seeds) *
           static_cast<std::size_t>(o_.lastLevel - o_.firstLevel + 1);
  }

  // The fresh store's runs, then the returning player's first attempt at each level, each by
  // level and seed.
  std::vector<BalanceRun> Report() const {
    std::vector<const BalanceRun*> fresh, back;
    for (std::size_t i = 0; i < jobs_.size(); ++i)
      if (Reported(jobs_[i])) (jobs_[i].chain < 0 ? fresh : back).push_back(&runs_[i]);
    std::vector<BalanceRun> out;
    for (auto* list : {&fresh, &back}) {
      std::stable_sort(list->begin(), list->end(), [](const BalanceRun* a, const BalanceRun* b) {
        return a->level != b->level ? a->level < b->level : a->seed < b->seed;
      });
      for (const BalanceRun* r : *list) out.push_back(*r);
    }
    return out;
  }

 private:
  bool Reported(const Job& j) const {
    return j.attempt == 0 && j.level >= o_.firstLevel && j.level <= o_.lastLevel;
  }
  void Add(const Job& j, bool first) {
    jobs_.push_back(j);
    runs_.emplace_back();
    if (first)
      ready_.push_front(jobs_.size() - 1);
    else
      ready_.push_back(jobs_.size() - 1);
  }

  const SimOptions& o_;
  std::vector<Job> jobs_;
  std::vector<BalanceRun> runs_;
  std::deque<std::size_t> ready_;
  std::size_t reported_ = 0;
};

bool Spawn(const SimOptions& o, const Job& job, std::size_t index, Worker& w) {
  int pipeFd[2];
  if (pipe(pipeFd) != 0) return false;
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid < 0) {
    close(pipeFd[0]);
    close(pipeFd[1]);
    return false;
  }
  if (pid == 0) {
    close(pipeFd[0]);
    const std::string line = PlayOne(o, job) + "\n";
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

// Plays the schedule in forked children, `parallel` at a time.
std::vector<BalanceRun> RunAll(const SimOptions& o, int parallel) {
  Schedule schedule(o);
  std::vector<Worker> workers;
  const bool show = o.progress && isatty(STDERR_FILENO);
  Progress(0, schedule.toReport(), show);
  while (schedule.Ready() || !workers.empty()) {
    while (schedule.Ready() && static_cast<int>(workers.size()) < parallel) {
      const std::size_t i = schedule.Take();
      Worker w;
      if (!Spawn(o, schedule.job(i), i, w)) {
        schedule.Done(i, ToRun(schedule.job(i), ""));
        Progress(schedule.reported(), schedule.toReport(), show);
        continue;
      }
      workers.push_back(w);
    }
    std::vector<pollfd> fds;
    for (const Worker& w : workers) fds.push_back({w.fd, POLLIN, 0});
    if (fds.empty()) continue;
    poll(fds.data(), fds.size(), 1000);
    for (std::size_t k = workers.size(); k-- > 0;) {
      if (!(fds[k].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      Worker& w = workers[k];
      char buffer[4096];
      const ssize_t n = read(w.fd, buffer, sizeof buffer);
      if (n > 0) {
        w.out.append(buffer, static_cast<std::size_t>(n));
        continue;
      }
      close(w.fd);
      waitpid(w.pid, nullptr, 0);
      const std::size_t i = w.job;
      const std::string out = w.out;
      workers.erase(workers.begin() + static_cast<long>(k));
      schedule.Done(i, ToRun(schedule.job(i), out));
      Progress(schedule.reported(), schedule.toReport(), show);
    }
  }
  return schedule.Report();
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
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  const int parallel = o.jobs > 0 ? o.jobs : cores > 0 ? cores : 1;
  const std::vector<BalanceRun> runs = RunAll(o, parallel);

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
