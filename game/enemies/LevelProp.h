#pragma once

namespace swarm {

// A prop listed by a level or a monster group for the level editor; a run never reads it.
struct LevelProp {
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
