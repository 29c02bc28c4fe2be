/*
 * Keeps preferences in a map: loading copies the whole map out, and a commit empties it first if
 * asked, then applies the changes in order.
 */
#include "engine/store/MemoryPrefsBackend.h"

namespace swarm {

bool MemoryPrefsBackend::LoadAll(PrefMap& out) {
  out = stored_;
  return true;
}

bool MemoryPrefsBackend::Commit(bool clearAll, const std::vector<PrefChange>& changes) {
  // Refused before anything is touched, so a failed commit leaves both the map and the count as
  // they were.
  if (failCommits_) return false;
  if (clearAll) stored_.clear();
  for (const PrefChange& change : changes) {
    if (change.value != nullptr) {
      auto it = stored_.find(change.key);
      if (it == stored_.end()) {
        stored_.emplace(std::string(change.key), *change.value);
      } else {
        it->second = *change.value;
      }
    } else if (auto it = stored_.find(change.key); it != stored_.end()) {
      stored_.erase(it);
    }
  }
  ++commits_;
  return true;
}

std::string MemoryPrefsBackend::LastError() const {
  return failCommits_ ? "commits are set to fail" : "";
}

}  // namespace swarm
