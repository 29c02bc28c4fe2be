#pragma once

#include <vector>

#include "game/enemies/LevelData.h"
#include "game/frame/TableBounds.h"
#include "game/persist/SetInfo.h"

namespace swarm {

// The level table file: every level in level-index order.
struct GameLevelMsg {
  std::vector<LevelData> levels;

  template <class V>
  void Fields(V& v) {
    // The store counts plays and deaths of kCounterLevels levels.
    v("levels", levels, JsonCount{1, SetInfo::kCounterLevels});
  }
};

}  // namespace swarm
