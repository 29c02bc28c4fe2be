#pragma once

#include <vector>

#include "game/enemies/Monster.h"

namespace swarm {

// The monster table file: every monster record, each ID once.
struct MonsterList {
  std::vector<Monster> monsters;

  template <class V>
  void Fields(V& v) {
    v("monsters", monsters);
  }
};

}  // namespace swarm
