#pragma once

#include <functional>
#include <string>

namespace swarm {

// The page's data folder (the event log, the device id: the files the engine keeps under the
// application's data path) kept in the browser's IndexedDB, so that a reload or a closed tab
// loses none of it. The files live in the module's memory as on any page; Open loads what the
// browser holds into them before the game starts, and Save sends the changed files back (whole
// files, as the browser stores them). Save runs when the page is hidden or closing (a phone may
// end a hidden page without another word) and at most every kSavePeriodMs while it plays, so
// a page that dies without warning loses at most that much of the log.
//
// A browser that cannot open or read its IndexedDB (storage switched off, a damaged entry) gets
// a message on the console naming what failed, and the game plays on with the folder in memory
// for this visit: nothing is ever written back then, so what the browser held stays as it was.
// One folder a page; main thread only.
class WebDataFolder {
 public:
  static constexpr double kSavePeriodMs = 10000.0;

  // Mounts the browser's store at `path` (made when missing) and loads it; `ready` runs once
  // that is done or has failed (never before Open returns).
  static void Open(const std::string& path, std::function<void()> ready);
  // Sends what changed to the browser now (after the save in flight, if one is).
  static void Save();
  // Save when kSavePeriodMs have passed since the last one began; `nowMs` is the page's clock.
  static void SaveWhenDue(double nowMs);
  // For the checks: "memory" (never opened), "loading", "saving" (a save in flight or asked
  // for), "saved" (the last save went through), "unsaved: <why>" (the last save failed; the next
  // tries again) or "failed: <what>" (the load failed: in memory for this visit).
  static std::string state();
};

}  // namespace swarm
