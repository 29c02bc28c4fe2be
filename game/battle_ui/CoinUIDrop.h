#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/resources/Prefab.h"
#include "engine/routine/Routine.h"

namespace swarm {

class Transform;

// The coins that fly from a payout to the coin counter: StartAnim(size) releases `size` coins
// from the effect's place, 0.05 s apart, each a little to the side (-50..49) and above (20..49)
// it, which then drop, rest and fly to `target` (CoinAnim).
class CoinUIDrop : public Component {
 public:
  // Set with the scene.
  Prefab coin;
  Handle<Transform> target;

  void StartAnim(int size);

 private:
  Routine Release(int size);
};

}  // namespace swarm
