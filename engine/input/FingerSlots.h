#pragma once

#include <optional>
#include <vector>

namespace swarm {

// A front end's map from the platform's touch ids (SDL finger ids, the browser's
// Touch.identifier: any number, stable while the finger is down) to the engine's finger ids:
// small numbers handed out lowest free first and reused after a lift, as phones number touches.
class FingerSlots {
 public:
  // The finger id of `platformId`; a new one when `create` (a finger went down), else -1 when
  // the id is not down (a move or lift of a touch that began outside the game).
  int Find(long long platformId, bool create) {
    for (std::size_t i = 0; i < ids_.size(); ++i)
      if (ids_[i] == platformId) return static_cast<int>(i);
    if (!create) return -1;
    for (std::size_t i = 0; i < ids_.size(); ++i)
      if (!ids_[i]) {
        ids_[i] = platformId;
        return static_cast<int>(i);
      }
    ids_.push_back(platformId);
    return static_cast<int>(ids_.size()) - 1;
  }
  // The finger lifted: its id is free for the next one.
  void Release(int finger) {
    if (finger >= 0 && finger < static_cast<int>(ids_.size())) ids_[finger].reset();
  }

 private:
  std::vector<std::optional<long long>> ids_;  // by finger id
};

}  // namespace swarm
