#pragma once

#include <string>

#include "engine/store/PrefsBackend.h"

namespace swarm {

// A store that lives in memory only: the default until a real one is chosen, and the tests'
// store, which they can fill beforehand and inspect afterwards.
class MemoryPrefsBackend : public PrefsBackend {
 public:
  // Sets a stored value directly, as if an earlier run had committed it.
  void Put(const std::string& key, const PrefValue& value) { stored_[key] = value; }
  // What has been committed (and Put).
  const PrefMap& Stored() const { return stored_; }
  // Successful commits so far.
  int CommitCount() const { return commits_; }
  // While set, every Commit fails (a full or read-only disk).
  void FailCommits(bool fail) { failCommits_ = fail; }

  bool LoadAll(PrefMap& out) override;
  bool Commit(bool clearAll, const std::vector<PrefChange>& changes) override;
  std::string LastError() const override;
  std::string Describe() const override { return "memory"; }

 private:
  PrefMap stored_;
  int commits_ = 0;
  bool failCommits_ = false;
};

}  // namespace swarm
