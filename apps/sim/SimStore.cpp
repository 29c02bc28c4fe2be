/*
 * Chooses the preference store for a run and can report its writes as JSON lines. Tracing hangs
 * two hooks on the end of the frame, one on each side of the store's commit. The first lists the
 * held values if writes are pending, and the second confirms them once none are left. Both share a
 * frame counter and a flag.
 */
#include "apps/sim/SimStore.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/FrameOrder.h"
#include "engine/core/Scene.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/PrefValue.h"
#ifndef __EMSCRIPTEN__
#include "engine/store/SqlitePrefsBackend.h"
#endif

namespace swarm::sim {
namespace {

// The store's own commit hook runs at order 1000 of the end of the frame.
constexpr int kBeforeCommit = 999;
constexpr int kAfterCommit = 1001;

void PrintLine(const nlohmann::json& line) {
  // The replace handler swaps invalid UTF-8 in a stored string for a substitute character, where
  // the default would throw.
  std::printf("%s\n", line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
  std::fflush(stdout);
}

}  // namespace

nlohmann::json TracedValue(const PrefValue& value) {
  nlohmann::json held;
  switch (value.kind) {
    case PrefKind::Int:
      held = value.intValue;
      break;
    case PrefKind::Float:
      held = PrefValue::FloatBits(value.floatValue);
      break;
    case PrefKind::String:
      held = value.stringValue;
      break;
  }
  return {static_cast<int>(value.kind), held};
}

bool UseSimStore(const std::string& store, std::string& error) {
  if (store == "memory") {
    PlayerPrefs::UseMemory();
    return true;
  }
  if (store == "default") {
    if (PlayerPrefs::OpenDefault()) return true;
    error = "the player's store (" + PlayerPrefs::DefaultPath() + ") cannot be opened";
    return false;
  }
#ifdef __EMSCRIPTEN__
  // A page has no store files: its one lasting store is the browser's, which "default" opens.
  error = "the store " + store + " cannot be opened in the page (memory or default)";
  return false;
#else
  std::unique_ptr<SqlitePrefsBackend> backend = SqlitePrefsBackend::Open(store);
  if (!backend) {
    error = "the store " + store + " cannot be opened";
    return false;
  }
  PlayerPrefs::Use(std::move(backend));
  return true;
#endif
}

void TraceStore(Scene& scene) {
  struct Trace {
    int frame = 0;
    bool awaiting = false;
  };
  // The hooks run after this function has returned, so the shared pointer they both copy keeps the
  // state alive.
  auto trace = std::make_shared<Trace>();
  scene.AddHook(
      FramePhase::EndOfFrame,
      [trace] {
        // Counted before the early return, so that frames without writes also move the number on.
        ++trace->frame;
        if (PlayerPrefs::PendingCount() == 0) return;
        nlohmann::json values = nlohmann::json::object();
        PlayerPrefs::ForEach(
            [&](const std::string& key, const PrefValue& v) { values[key] = TracedValue(v); });
        PrintLine({{"pending", trace->frame}, {"values", values}});
        trace->awaiting = true;
      },
      kBeforeCommit);
  scene.AddHook(
      FramePhase::EndOfFrame,
      [trace] {
        // If writes are still pending after the commit, the flag stays set and nothing is
        // confirmed. Should frame 7 fail to commit and frame 8 succeed, the lines are pending 7,
        // pending 8, committed 8.
        if (!trace->awaiting || PlayerPrefs::PendingCount() != 0) return;
        trace->awaiting = false;
        PrintLine({{"committed", trace->frame}});
      },
      kAfterCommit);
}

}  // namespace swarm::sim
