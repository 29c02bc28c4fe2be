#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/PrefValue.h"

namespace swarm {

// Stored preferences by key; std::less<> lets lookups take a string_view without a copy.
using PrefMap = std::map<std::string, PrefValue, std::less<>>;

// One pending change: the key's new value, or its removal when `value` is null.
struct PrefChange {
  std::string_view key;
  const PrefValue* value;
};

// Where PlayerPrefs keeps its values between runs.
class PrefsBackend {
 public:
  virtual ~PrefsBackend() = default;

  // Fills `out` with every stored value. Values that cannot be read are left out with a logged
  // warning (and stay stored). Returns false, after logging, when the store could not be read.
  virtual bool LoadAll(PrefMap& out) = 0;
  // Applies all of `changes` as one unit, after removing every stored key when `clearAll`.
  // Returns false when nothing was applied; LastError() then says why.
  virtual bool Commit(bool clearAll, const std::vector<PrefChange>& changes) = 0;
  virtual std::string LastError() const = 0;
  // Where the values live, for log lines ("memory" or a file path).
  virtual std::string Describe() const = 0;
};

}  // namespace swarm
