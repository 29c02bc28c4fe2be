#pragma once

#include "game/frame/TableBounds.h"

namespace swarm {

// One combination rule of a skill record: once this skill has reached its `combinesLevel` and
// the player owns skill `termID` at level `termLevel` or more (both counted from 1), the
// combined skill `combineId` becomes available.
struct CombineData {
  int termID = 0;
  int termLevel = 0;
  int combineId = 0;

  template <class V>
  void Fields(V& v) {
    v("termID", termID);
    v("termLevel", termLevel, kLevelRange);
    v("combineId", combineId);
  }
};

}  // namespace swarm
