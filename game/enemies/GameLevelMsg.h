#pragma once

#include <vector>

#include "game/enemies/LevelData.h"

namespace swarm {

// The level table file: every level in level-index order.
struct GameLevelMsg {
  std::vector<LevelData> levels;

  template <class V>
  void Fields(V& v) {
    v("levels", levels);
  }
};

}  // namespace swarm
