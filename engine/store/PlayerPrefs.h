#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace swarm {

class PrefsBackend;
class MemoryPrefsBackend;
struct PrefValue;

// The stored-preference store: text keys holding an int, a float or a string, read with a
// default. Main thread only.
//
// A write is visible to the next read at once (the values live in memory) and is committed to
// the backend at the EndFrame of the frame it happened in, or earlier by Save or Quit; a killed
// process loses at most that frame's writes. A write of the value already held changes nothing.
// A commit that fails (full or read-only disk, a locked file) is logged and retried at the next
// EndFrame with everything still pending.
//
// Each value has the kind it was last written with. Reading a key under another kind returns the
// default and leaves the stored value alone; the first such read of a value logs a warning that
// names the key and both kinds.
//
// Until a backend is chosen the values live in memory only.
class PlayerPrefs {
 public:
  static int GetInt(std::string_view key, int defaultValue = 0);
  static void SetInt(std::string_view key, int value);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static void SetFloat(std::string_view key, float value);
  static std::string GetString(std::string_view key, const std::string& defaultValue = "");
  static void SetString(std::string_view key, const std::string& value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // Commits pending writes now. True when nothing is left pending.
  static bool Save();
  // Called by the frame loop once per frame, last: commits that frame's writes. Does nothing
  // (and allocates nothing) when nothing was written.
  static void EndFrame();
  // Called once when the game closes: commits what is pending, logging if that fails.
  static void Quit();

  // Switches to `backend`: what is pending goes to the current backend first, then the values
  // are read from the new one (on first use, so a test may fill a memory backend after Use).
  static void Use(std::unique_ptr<PrefsBackend> backend);
  // Switches to a new, empty memory backend and returns it for filling and inspection.
  static MemoryPrefsBackend* UseMemory();
  // Switches to the SQLite store at DefaultPath(), creating its folder (in the browser build:
  // the page's local storage, WebStoragePrefsBackend). False, after an error line, when it
  // cannot be opened; the values then stay in memory for this session.
  static bool OpenDefault();
  // $SWARM_PREFS_PATH; else $XDG_DATA_HOME/swarmblade/prefs.db; else
  // $HOME/.local/share/swarmblade/prefs.db; empty when none of these is set.
  static std::string DefaultPath();
  // Commits what is pending and reads every value back from the backend, as a restart would.
  static void Reload();
  // Writes not committed yet (changed or deleted keys).
  static int PendingCount();
  // Calls `visit` with every value held now, pending writes included, in key order: what the
  // backend will hold once they are committed. For tools that check the backend from outside.
  static void ForEach(
      const std::function<void(const std::string& key, const PrefValue& value)>& visit);
};

}  // namespace swarm
