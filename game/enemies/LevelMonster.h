#pragma once

namespace swarm {

// A monster of a level's monster group: its ID with a level and a weight. The spawn rules read
// only the ID.
struct LevelMonster {
  int ID = 0;
  int level = 1;
  int weight = 1;

  template <class V>
  void Fields(V& v) {
    v("ID", ID);
    v("level", level);
    v("weight", weight);
  }
};

}  // namespace swarm
