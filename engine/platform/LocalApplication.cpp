/*
 * Holds the quit, focus and pause state of the running program and raises an event when one of
 * them changes. Each change is stored before its event is invoked, so a listener that reads the
 * state back sees the new value. The data folder path is settled once, at construction.
 */
#include "engine/platform/LocalApplication.h"

#include <cstdlib>

namespace swarm {

LocalApplication::LocalApplication(std::string version)
    : LocalApplication(std::move(version), DefaultDataPath()) {}

LocalApplication::LocalApplication(std::string version, std::string dataPath)
    : version_(std::move(version)), dataPath_(std::move(dataPath)) {}

// Quitting is one-way: a listener that calls Quit again returns at the guard, so the event is
// raised once.
void LocalApplication::Quit() {
  if (quit_) return;
  quit_ = true;
  OnQuitRequested.Invoke();
}

void LocalApplication::isFocused(bool focused) {
  if (focused == focused_) return;
  focused_ = focused;
  OnFocusChanged.Invoke(focused);
}

void LocalApplication::isPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  OnPauseChanged.Invoke(paused);
}

std::string LocalApplication::platform() const {
#if defined(__EMSCRIPTEN__)
  return "WebGLPlayer";
#elif defined(__APPLE__)
  return "OSXPlayer";
#elif defined(_WIN32)
  return "WindowsPlayer";
#else
  return "LinuxPlayer";
#endif
}

// Null and empty values are skipped alike. With null, "data" and "/home/u" the relative second
// value is passed over and the result is "/home/u/.local/share/swarmblade".
std::string LocalApplication::ResolveDataPath(const char* swarmDataDir, const char* xdgDataHome,
                                              const char* home) {
  if (swarmDataDir && *swarmDataDir) return swarmDataDir;
  // The XDG rules say a relative value is invalid and must be ignored.
  if (xdgDataHome && xdgDataHome[0] == '/') return std::string(xdgDataHome) + "/swarmblade";
  if (home && *home) return std::string(home) + "/.local/share/swarmblade";
  return "swarmblade-data";
}

std::string LocalApplication::DefaultDataPath() {
  return ResolveDataPath(std::getenv("SWARM_DATA_DIR"), std::getenv("XDG_DATA_HOME"),
                         std::getenv("HOME"));
}

}  // namespace swarm
