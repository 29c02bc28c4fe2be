#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/sim/SimStore.h"
#include "engine/core/Debug.h"
#include "engine/store/PrefValue.h"
#include "engine/store/SqlitePrefsBackend.h"
#include "tests/engine/platform/TempDir.h"
#include "tests/sim/SimProcess.h"

namespace swarm {
namespace {
namespace fs = std::filesystem;
using nlohmann::json;

int EnvInt(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text != nullptr && *text != '\0' ? std::atoi(text) : fallback;
}

std::string IntegrityCheck(const std::string& path) {
  sqlite3* db = nullptr;
  std::string result = "cannot open";
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    result = "cannot run";
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK) {
      result.clear();
      while (sqlite3_step(statement) == SQLITE_ROW) {
        auto text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        result += text != nullptr ? text : "";
      }
    }
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return result;
}

// The store's values in the form the sim's --trace-store prints them.
std::optional<json> StoredValues(const std::string& path) {
  auto store = SqlitePrefsBackend::Open(path);
  if (!store || !store->movedAsidePath().empty()) return std::nullopt;
  PrefMap values;
  if (!store->LoadAll(values)) return std::nullopt;
  json out = json::object();
  for (const auto& [key, v] : values) out[key] = sim::TracedValue(v);
  return out;
}

struct KillTally {
  int kills = 0;
  int corrupt = 0;
  int unexpected = 0;
  int inFlight = 0;      // kills that came while a frame's commit was under way
  int inFlightLost = 0;  // ... and that frame's writes did not make it
  int runsEnded = 0;     // runs that finished before their kill came
};

// One worker: plays bot runs on its own store and kills them, one after the other, checking
// the store after each kill against what the sim said it had committed.
void KillWorker(const std::string& path, int kills, unsigned seed, KillTally& tally) {
  std::mt19937 random(seed);
  json known = json::object();  // what the store holds between runs
  int run = 0;
  // However slow the machine, the test ends; it then fails for too few kills.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(4);
  while (tally.kills < kills && std::chrono::steady_clock::now() < giveUp) {
    ++run;
    test::SimProcess sim({"run", "--bot", "auto", "--seed", std::to_string(run % 9 + 1), "--store",
                          path, "--trace-store", "--json"});
    // A third of the kills come at start-up (the store is created and first written then), a
    // third just as a frame's writes go to the store, a third anywhere in the run.
    const int mode = static_cast<int>(random() % 3);
    const auto start = std::chrono::steady_clock::now();
    const auto deadline =
        start + std::chrono::microseconds(mode == 0 ? random() % 150000 : random() % 1200000);
    json committed = known;
    std::optional<json> pending;
    bool ended = false;
    bool fire = false;
    while (!fire) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          deadline - std::chrono::steady_clock::now());
      if (mode != 1 && left.count() <= 0) break;
      if (!sim.Read(mode == 1 ? 50 : static_cast<int>(left.count()) + 1)) {
        ended = true;
        break;
      }
      for (const std::string& line : sim.TakeLines()) {
        const json j = json::parse(line, nullptr, false);
        if (j.contains("pending")) {
          pending = j["values"];
          // Some microseconds later, so that the kill lands inside the commit now and then.
          if (mode == 1 && random() % 2 == 0) {
            std::this_thread::sleep_for(std::chrono::microseconds(random() % 2000));
            fire = true;
          }
        } else if (j.contains("committed") && pending) {
          committed = *pending;
          pending.reset();
        }
      }
    }
    sim.Kill();
    for (const std::string& line : sim.TakeLines()) {
      const json j = json::parse(line, nullptr, false);
      if (j.contains("pending")) {
        pending = j["values"];
      } else if (j.contains("committed") && pending) {
        committed = *pending;
        pending.reset();
      }
    }
    if (ended || sim.Wait() != 128 + SIGKILL) {
      ++tally.runsEnded;
      known = pending ? *pending : committed;
      continue;
    }
    ++tally.kills;
    const std::string integrity = IntegrityCheck(path);
    const std::optional<json> stored = StoredValues(path);
    if (integrity != "ok" || !stored) {
      ++tally.corrupt;
      ADD_FAILURE() << "kill " << tally.kills << ": " << integrity;
      return;
    }
    if (pending) ++tally.inFlight;
    if (*stored == committed) {
      tally.inFlightLost += pending ? 1 : 0;
    } else if (!pending || *stored != *pending) {
      ++tally.unexpected;
      ADD_FAILURE() << "kill " << tally.kills << ": the store holds " << stored->dump()
                    << "\nlast committed " << committed.dump() << "\nin flight "
                    << (pending ? pending->dump() : "nothing");
      return;
    }
    known = *stored;
  }
}

// Kills the sim at random moments of bot runs on a real store: every time, the store opens,
// passes SQLite's integrity check, and holds what the last finished frame committed, or, when
// the kill came during a commit, that frame's writes too. SWARM_KILLS sets the number of kills.
TEST(StoreCrash, KilledRunsNeverCorruptTheStoreAndLoseAtMostTheLastFrame) {
#ifdef SWARM_SANITIZED
  GTEST_SKIP() << "runs in the optimised build: a process killed from outside gives the "
                  "sanitizers nothing to find, and it would only play slower";
#endif
  Debug::quiet(true);
  const int kills = EnvInt("SWARM_KILLS", 100);
  const int workers = 2;
  test::TempDir dir;
  std::vector<KillTally> tallies(workers);
  std::vector<std::thread> threads;
  for (int w = 0; w < workers; ++w) {
    threads.emplace_back(KillWorker, dir / ("prefs" + std::to_string(w) + ".db"),
                         (kills + workers - 1) / workers, 1234u + static_cast<unsigned>(w),
                         std::ref(tallies[w]));
  }
  for (std::thread& t : threads) t.join();
  KillTally sum;
  for (const KillTally& t : tallies) {
    sum.kills += t.kills;
    sum.corrupt += t.corrupt;
    sum.unexpected += t.unexpected;
    sum.inFlight += t.inFlight;
    sum.inFlightLost += t.inFlightLost;
    sum.runsEnded += t.runsEnded;
  }
  std::printf(
      "kills %d, corrupt stores %d, wrong contents %d, kills during a commit %d, of "
      "which the commit was lost %d, runs that ended first %d\n",
      sum.kills, sum.corrupt, sum.unexpected, sum.inFlight, sum.inFlightLost, sum.runsEnded);
  EXPECT_GE(sum.kills, kills);
  EXPECT_EQ(sum.corrupt, 0);
  EXPECT_EQ(sum.unexpected, 0);
  Debug::quiet(false);
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

json SetInfoOf(const test::SimResult& boot) {
  const json out = json::parse(boot.out, nullptr, false);
  return out.is_object() ? out.value("setInfo", json()) : json();
}

// A store file cut short or overwritten with junk: boot moves it aside (keeping its bytes),
// says so, and starts from the defaults, exactly as a new player's store would.
TEST(StoreCrash, ADamagedStoreIsMovedAsideReportedAndTheDefaultsUsed) {
  test::TempDir dir;
  const std::string store = dir / "prefs.db";
  const test::SimResult played = test::RunSim(
      {"run", "--bot", "auto", "--seed", "2", "--seconds", "60", "--store", store, "--json"});
  ASSERT_EQ(played.code, 0) << played.err;
  const std::string good = ReadBytes(store);
  ASSERT_GE(good.size(), 8192u);
  ASSERT_FALSE(fs::exists(store + "-wal"));
  const test::SimResult fresh = test::RunSim({"boot", "--store", "memory", "--json"});
  ASSERT_EQ(fresh.code, 0) << fresh.err;
  ASSERT_NE(SetInfoOf(fresh), SetInfoOf(test::RunSim({"boot", "--store", store, "--json"})))
      << "the played store should differ from a new one";

  std::mt19937 random(99);
  std::string junk(good.size(), '\0');
  for (char& c : junk) c = static_cast<char>(random());
  struct Damage {
    const char* name;
    std::string bytes;
  };
  const Damage damages[] = {
      {"cut inside the header", good.substr(0, 60)},
      {"cut after the first page", good.substr(0, 4096 + 100)},
      {"cut to half", good.substr(0, good.size() / 2)},
      {"junk over the header", junk.substr(0, 100) + good.substr(100)},
      {"junk over the second page",
       good.substr(0, 4096) + junk.substr(4096, 4096) + good.substr(8192)},
      {"junk throughout", junk},
  };
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.name);
    for (const fs::directory_entry& e : fs::directory_iterator(dir.path())) fs::remove(e.path());
    WriteBytes(store, d.bytes);
    const test::SimResult boot = test::RunSim({"boot", "--store", store, "--json"});
    EXPECT_EQ(boot.code, 0) << boot.err;
    std::smatch match;
    ASSERT_TRUE(std::regex_search(boot.err, match,
                                  std::regex("moved it aside to (\\S+) and started a fresh store")))
        << boot.err;
    EXPECT_NE(boot.err.find(store), std::string::npos) << boot.err;
    EXPECT_EQ(ReadBytes(match[1].str()), d.bytes);
    EXPECT_EQ(SetInfoOf(boot), SetInfoOf(fresh));
    EXPECT_EQ(IntegrityCheck(store), "ok");
  }
}

}  // namespace
}  // namespace swarm
