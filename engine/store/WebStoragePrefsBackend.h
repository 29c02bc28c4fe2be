#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/store/PrefsBackend.h"

namespace swarm {

class WebStorage;

// Preferences in a browser's Web Storage (the page's local storage), one entry per key:
// "<prefix><key>" holds "i:<int>", "f:<float>" or "s:<text>". Entries without the prefix belong
// to someone else on the same origin and are never read, written or cleared.
//
// An entry that cannot be read (another prefix letter, a number that does not parse or does
// not fit) is left out with a warning naming it, so its key reads as its default; it stays
// stored until the key is written. Storage that cannot be read at all (turned off, a private
// window) is reported once and the defaults are used; commits then fail and are retried by
// PlayerPrefs.
//
// Web Storage has no transactions, so a commit remembers each entry it changes and puts them
// all back when a later write of the same commit fails (the quota runs out), keeping a commit
// one unit as PrefsBackend asks.
class WebStoragePrefsBackend : public PrefsBackend {
 public:
  static constexpr const char* kDefaultPrefix = "swarmblade.prefs/";

  // `storage` null (no browser) behaves as storage that cannot be read.
  explicit WebStoragePrefsBackend(std::unique_ptr<WebStorage> storage,
                                  std::string prefix = kDefaultPrefix);
  ~WebStoragePrefsBackend() override;

  bool LoadAll(PrefMap& out) override;
  bool Commit(bool clearAll, const std::vector<PrefChange>& changes) override;
  std::string LastError() const override { return lastError_; }
  std::string Describe() const override;

  // The stored text of a value, and back (false when `text` is not one).
  static std::string Encode(const PrefValue& value);
  static bool Decode(const std::string& text, PrefValue& out, std::string& why);

 private:
  struct Undo {
    std::string entry;
    std::optional<std::string> previous;
  };
  bool Apply(const std::string& entry, const PrefValue* value, std::vector<Undo>& undo);
  void Rollback(std::vector<Undo>& undo);

  std::unique_ptr<WebStorage> storage_;
  std::string prefix_;
  std::string lastError_;
};

}  // namespace swarm
