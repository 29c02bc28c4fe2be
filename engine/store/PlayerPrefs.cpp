/*
 * Reads and writes go through one in-memory map that is filled from the backend on first use;
 * setters and deletions only mark entries as dirty there. A commit turns the dirty entries into a
 * list of changes, hands it to the backend as one unit and clears the marks only if that succeeds.
 * All of this shares a single static state, so the functions that touch values load it first,
 * while those that save or switch backends work on it as it stands. Switching or reloading commits
 * before it empties the map.
 */
#include "engine/store/PlayerPrefs.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/store/MemoryPrefsBackend.h"
#include "engine/store/PrefsBackend.h"
#ifdef __EMSCRIPTEN__
#include "engine/store/WebStorage.h"
#include "engine/store/WebStoragePrefsBackend.h"
#else
#include "engine/store/SqlitePrefsBackend.h"
#endif

namespace swarm {
namespace {

// A key's cached value plus its commit state. A deleted entry must stay in the map while dirty,
// because it is what tells the next commit to remove the stored key.
struct Entry {
  PrefValue value;
  bool present = true;  // false: deleted, kept until the deletion is committed
  bool dirty = false;
  bool warned = false;  // a wrong-kind read of this value has been reported
};

struct State {
  std::unique_ptr<PrefsBackend> backend = std::make_unique<MemoryPrefsBackend>();
  std::map<std::string, Entry, std::less<>> cache;
  bool loaded = false;
  // Set by DeleteAll: the next commit empties the store before applying the changes collected with
  // it.
  bool clearPending = false;
  // Equals the number of cache entries with dirty set, so code that flips a flag must adjust it
  // too. Writing one key five times before a commit counts once.
  int dirtyCount = 0;
  int failedCommits = 0;
  std::vector<PrefChange> changes;  // reused, so steady-state commits do not grow it

  bool Pending() const { return clearPending || dirtyCount > 0; }

  // The list borrows keys and values from the cache instead of copying them, so it is valid only
  // until an entry is erased or rewritten. Each commit rebuilds it.
  void CollectChanges() {
    changes.clear();
    for (auto& [key, entry] : cache) {
      if (entry.dirty) changes.push_back({key, entry.present ? &entry.value : nullptr});
    }
  }

  void MarkCommitted() {
    clearPending = false;
    dirtyCount = 0;
    for (auto it = cache.begin(); it != cache.end();) {
      if (!it->second.present) {
        // The backend no longer holds this key, so the marker has done its work. Erasing through
        // the returned iterator keeps the loop valid.
        it = cache.erase(it);
      } else {
        it->second.dirty = false;
        ++it;
      }
    }
    changes.clear();
  }

  // A process that ends without Quit still saves what it can; the log may already be gone at
  // this point, hence stderr.
  ~State() {
    if (!Pending() || !backend) return;
    CollectChanges();
    if (!backend->Commit(clearPending, changes)) {
      std::fprintf(stderr, "error: PlayerPrefs: %d change(s) lost at exit: %s\n", dirtyCount,
                   backend->LastError().c_str());
    }
  }
};

State& S() {
  // Built on first call and destroyed at normal process exit, which is when the destructor makes
  // its last commit.
  static State state;
  return state;
}

State& Loaded() {
  State& s = S();
  if (!s.loaded) {
    // Set before loading, so a backend that fails to load is asked once and not again at every
    // read.
    s.loaded = true;
    PrefMap values;
    s.backend->LoadAll(values);  // a failure is logged by the backend; we go on with what came
    s.cache.clear();
    for (auto& [key, value] : values) s.cache.emplace(key, Entry{std::move(value)});
  }
  return s;
}

std::string Quoted(std::string_view key) {
  return "\"" + std::string(key) + "\"";
}

// On failure the dirty flags, their count and the pending clear stay untouched, so the next call
// collects the same changes again along with newer ones. Only the first failure in a row is
// logged: after three failures and a success the log holds one error and one line saying 3
// attempts failed.
bool Commit(State& s) {
  if (!s.Pending()) return true;
  s.CollectChanges();
  if (!s.backend->Commit(s.clearPending, s.changes)) {
    if (s.failedCommits++ == 0) {
      Debug::LogError("PlayerPrefs: could not save " + std::to_string(s.changes.size()) +
                      " change(s) to " + s.backend->Describe() + ": " + s.backend->LastError() +
                      "; keeping them and retrying every frame");
    }
    // These views point into the cache, which may change before the next attempt.
    s.changes.clear();
    return false;
  }
  if (s.failedCommits > 0) {
    Debug::Log("PlayerPrefs: saved to " + s.backend->Describe() + " after " +
               std::to_string(s.failedCommits) + " failed attempt(s)");
    s.failedCommits = 0;
  }
  // Must follow the backend's success, since it forgets which entries were pending.
  s.MarkCommitted();
  return true;
}

// The entry holding a value for `key`, or null.
Entry* Find(std::string_view key) {
  State& s = Loaded();
  auto it = s.cache.find(key);
  // A deleted entry still waiting for its commit counts as absent, so reads give the default at
  // once.
  return it != s.cache.end() && it->second.present ? &it->second : nullptr;
}

// The entry if it holds a value of `kind`; null (after the one-time warning) when it holds
// another kind.
Entry* FindKind(std::string_view key, PrefKind kind) {
  Entry* entry = Find(key);
  if (entry == nullptr || entry->value.kind == kind) return entry;
  if (!entry->warned) {
    entry->warned = true;
    Debug::LogWarning("PlayerPrefs: key " + Quoted(key) + " holds a " +
                      PrefValue::KindName(entry->value.kind) + " but was read as a " +
                      PrefValue::KindName(kind) + "; returning the default");
  }
  return nullptr;
}

// The entry to write `key` into: the existing one (revived if deleted) or a new one.
Entry& Slot(std::string_view key) {
  State& s = Loaded();
  auto it = s.cache.find(key);
  if (it == s.cache.end()) {
    Entry fresh;
    fresh.present = false;  // so that writing the default-constructed value still counts
    it = s.cache.emplace(std::string(key), std::move(fresh)).first;
  }
  return it->second;
}

// Setters call this after storing the value. It makes the entry visible, lets a wrong-kind read
// warn again and counts the entry unless it is already pending. Moving from string to a number
// also drops the old text.
void Changed(Entry& entry, PrefKind kind) {
  entry.value.kind = kind;
  if (kind != PrefKind::String) entry.value.stringValue.clear();
  entry.present = true;
  entry.warned = false;
  if (!entry.dirty) {
    entry.dirty = true;
    ++S().dirtyCount;
  }
}

}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
  Entry* entry = FindKind(key, PrefKind::Int);
  return entry != nullptr ? entry->value.intValue : defaultValue;
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
  Entry& entry = Slot(key);
  if (entry.present && entry.value.kind == PrefKind::Int && entry.value.intValue == value) return;
  entry.value.intValue = value;
  Changed(entry, PrefKind::Int);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  Entry* entry = FindKind(key, PrefKind::Float);
  return entry != nullptr ? entry->value.floatValue : defaultValue;
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
  Entry& entry = Slot(key);
  if (entry.present && entry.value.kind == PrefKind::Float &&
      PrefValue::FloatBits(entry.value.floatValue) == PrefValue::FloatBits(value)) {
    return;
  }
  entry.value.floatValue = value;
  Changed(entry, PrefKind::Float);
}

std::string PlayerPrefs::GetString(std::string_view key, const std::string& defaultValue) {
  Entry* entry = FindKind(key, PrefKind::String);
  return entry != nullptr ? entry->value.stringValue : defaultValue;
}

void PlayerPrefs::SetString(std::string_view key, const std::string& value) {
  Entry& entry = Slot(key);
  if (entry.present && entry.value.kind == PrefKind::String && entry.value.stringValue == value) {
    return;
  }
  entry.value.stringValue = value;
  Changed(entry, PrefKind::String);
}

bool PlayerPrefs::HasKey(std::string_view key) {
  return Find(key) != nullptr;
}

void PlayerPrefs::DeleteKey(std::string_view key) {
  Entry* entry = Find(key);
  if (entry == nullptr) return;
  // The entry is marked rather than erased, even if it was first set this frame. Setting a new key
  // and deleting it before the commit leaves one pending change, a removal.
  entry->present = false;
  entry->value = PrefValue();
  if (!entry->dirty) {
    entry->dirty = true;
    ++S().dirtyCount;
  }
}

void PlayerPrefs::DeleteAll() {
  // Loading first matters even though the cache is emptied next: otherwise the next read would
  // load the old values back from the backend before the clear is committed.
  State& s = Loaded();
  s.cache.clear();
  s.dirtyCount = 0;
  // Also removes stored rows the backend could not read, which the cache never held.
  s.clearPending = true;
}

bool PlayerPrefs::Save() {
  return Commit(S());
}

void PlayerPrefs::EndFrame() {
  State& s = S();
  if (s.Pending()) Commit(s);
}

void PlayerPrefs::Quit() {
  State& s = S();
  if (!Commit(s)) {
    Debug::LogError("PlayerPrefs: " + std::to_string(PendingCount()) +
                    " change(s) could not be saved before closing: " + s.backend->LastError());
  }
}

void PlayerPrefs::Use(std::unique_ptr<PrefsBackend> backend) {
  State& s = S();
  // Has to come before the backend is replaced, because the pending entries belong to the old
  // store and are discarded below.
  if (!Commit(s)) {
    Debug::LogError("PlayerPrefs: leaving " + s.backend->Describe() + " with " +
                    std::to_string(PendingCount()) + " unsaved change(s), which are dropped");
  }
  s.backend = backend ? std::move(backend) : std::make_unique<MemoryPrefsBackend>();
  s.cache.clear();
  // The new backend is read at the next access to a value, not here.
  s.loaded = false;
  s.clearPending = false;
  s.dirtyCount = 0;
  s.failedCommits = 0;
}

MemoryPrefsBackend* PlayerPrefs::UseMemory() {
  auto backend = std::make_unique<MemoryPrefsBackend>();
  // Taken before ownership moves. The pointer is valid until another backend replaces this one.
  MemoryPrefsBackend* raw = backend.get();
  Use(std::move(backend));
  return raw;
}

std::string PlayerPrefs::DefaultPath() {
  auto env = [](const char* name) -> std::string {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
  };
  if (std::string path = env("SWARM_PREFS_PATH"); !path.empty()) return path;
  // The XDG rules say a relative XDG_DATA_HOME is to be ignored.
  if (std::string data = env("XDG_DATA_HOME"); !data.empty() && data[0] == '/') {
    return data + "/swarmblade/prefs.db";
  }
  if (std::string home = env("HOME"); !home.empty()) {
    return home + "/.local/share/swarmblade/prefs.db";
  }
  // OpenDefault takes an empty path to mean that no location is available.
  return "";
}

bool PlayerPrefs::OpenDefault() {
#ifdef __EMSCRIPTEN__
  // A page has no files that outlive it: the browser's local storage for the page's origin is
  // the player's store.
  Use(std::make_unique<WebStoragePrefsBackend>(WebStorage::Local()));
  return true;
#else
  std::string path = DefaultPath();
  if (path.empty()) {
    Debug::LogError(
        "PlayerPrefs: none of SWARM_PREFS_PATH, XDG_DATA_HOME and HOME is set; preferences are "
        "kept in memory only");
    return false;
  }
  std::filesystem::path folder = std::filesystem::path(path).parent_path();
  std::error_code ec;
  // A bare file name has no parent folder to create. An existing folder is no error, which is why
  // the error code is tested and not the returned bool.
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  if (ec) {
    Debug::LogError("PlayerPrefs: cannot create the folder " + folder.string() + ": " +
                    ec.message() + "; preferences are kept in memory only");
    return false;
  }
  std::unique_ptr<SqlitePrefsBackend> store = SqlitePrefsBackend::Open(path);
  // Returning before Use leaves the current backend and its values in place.
  if (!store) return false;
  Use(std::move(store));
  return true;
#endif
}

void PlayerPrefs::Reload() {
  State& s = S();
  if (!Commit(s)) {
    Debug::LogError("PlayerPrefs: reloading " + s.backend->Describe() + " drops " +
                    std::to_string(PendingCount()) + " unsaved change(s)");
  }
  s.cache.clear();
  s.loaded = false;
  s.clearPending = false;
  s.dirtyCount = 0;
}

int PlayerPrefs::PendingCount() {
  const State& s = S();
  // A pending clear counts as one change, so DeleteAll followed by setting two keys gives 3.
  return s.dirtyCount + (s.clearPending ? 1 : 0);
}

void PlayerPrefs::ForEach(
    const std::function<void(const std::string& key, const PrefValue& value)>& visit) {
  // The visitor runs during the walk over the map, so it must not erase entries, for example
  // through DeleteAll or Reload.
  for (const auto& [key, entry] : Loaded().cache) {
    if (entry.present) visit(key, entry.value);
  }
}

}  // namespace swarm
