#include "apps/web/WebDataFolder.h"

#include <emscripten.h>

#include <cstdlib>
#include <utility>

#include "engine/core/Debug.h"

extern "C" void swarm_data_done(int load, char* error);

// Both hand back to swarm_data_done once the browser has answered: `error` is null, or a
// malloc'ed text of what failed for C++ to free.
// clang-format off
EM_JS(void, swarm_data_mount, (const char* path), {
  const describe = (e) => (e && e.name ? e.name + ": " : "") + (e && e.message ? e.message : String(e));
  const dir = UTF8ToString(path);
  try {
    if (typeof indexedDB === "undefined" || !indexedDB) throw new Error("this browser has no IndexedDB");
    FS.mkdirTree(dir);
    FS.mount(IDBFS, {}, dir);
  } catch (e) {
    setTimeout(() => _swarm_data_done(1, allocateUTF8(describe(e))), 0);
    return;
  }
  FS.syncfs(true, (e) => _swarm_data_done(1, e ? allocateUTF8(describe(e)) : 0));
});
EM_JS(void, swarm_data_sync, (), {
  const describe = (e) => (e && e.name ? e.name + ": " : "") + (e && e.message ? e.message : String(e));
  FS.syncfs(false, (e) => _swarm_data_done(0, e ? allocateUTF8(describe(e)) : 0));
});
// clang-format on

namespace swarm {
namespace {

enum class Phase { Memory, Loading, Open, Failed };

struct Folder {
  Phase phase = Phase::Memory;
  std::string path;
  std::string failure;    // why the load failed (Failed)
  std::string lastError;  // why the last save failed, empty when it went through
  std::string reported;   // the last save failure put on the console, so a lasting one shows once
  std::function<void()> ready;
  bool inFlight = false;
  bool again = false;  // a save asked for while one was in flight
  double lastSaveMs = 0.0;
};

Folder& F() {
  static Folder folder;
  return folder;
}

void StartSave() {
  Folder& f = F();
  f.inFlight = true;
  f.again = false;
  swarm_data_sync();
}

}  // namespace

void WebDataFolder::Open(const std::string& path, std::function<void()> ready) {
  Folder& f = F();
  f.phase = Phase::Loading;
  f.path = path;
  f.ready = std::move(ready);
  swarm_data_mount(path.c_str());
}

void WebDataFolder::Save() {
  Folder& f = F();
  if (f.phase != Phase::Open) return;
  if (f.inFlight) {
    f.again = true;
    return;
  }
  StartSave();
}

void WebDataFolder::SaveWhenDue(double nowMs) {
  Folder& f = F();
  if (f.phase != Phase::Open || f.inFlight || nowMs - f.lastSaveMs < kSavePeriodMs) return;
  f.lastSaveMs = nowMs;
  StartSave();
}

std::string WebDataFolder::state() {
  const Folder& f = F();
  switch (f.phase) {
    case Phase::Memory:
      return "memory";
    case Phase::Loading:
      return "loading";
    case Phase::Failed:
      return "failed: " + f.failure;
    case Phase::Open:
      break;
  }
  if (f.inFlight || f.again) return "saving";
  return f.lastError.empty() ? "saved" : "unsaved: " + f.lastError;
}

}  // namespace swarm

extern "C" EMSCRIPTEN_KEEPALIVE void swarm_data_done(int load, char* error) {
  using swarm::Debug;
  swarm::Folder& f = swarm::F();
  const std::string what = error != nullptr ? error : "";
  std::free(error);
  if (load) {
    if (what.empty()) {
      f.phase = swarm::Phase::Open;
    } else {
      // Writing back now would make the browser's copy match a folder that missed some of it.
      f.phase = swarm::Phase::Failed;
      f.failure = what;
      Debug::LogError("WebDataFolder: the browser's copy of " + f.path + " cannot be read (" +
                      what + "); the event log and the device id are kept for this visit only");
    }
    if (f.ready) std::exchange(f.ready, nullptr)();
    return;
  }
  f.inFlight = false;
  f.lastError = what;
  if (!what.empty() && what != f.reported)
    Debug::LogWarning("WebDataFolder: " + f.path + " cannot be saved in the browser (" + what +
                      "); trying again later");
  f.reported = what;
  if (f.again) swarm::StartSave();
}
