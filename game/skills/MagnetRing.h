#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace swarm {

class BuffManager;
class GameObject;

// The ring on the ground around the hero that shows the pick-up range (a component on the hero,
// `ring` a child of it, drawn with radius 0.5 at scale 1): while the run is being played its
// uniform scale is 2 × PickRange, so its edge lies at the pick-up range, and 4 × PickRange while
// the magnet buff runs and the ring is shown. Outside play the scale is left as it is.
class MagnetRing : public Component {
 public:
  static MagnetRing* _instance;

  GameObject* ring = nullptr;
  bool showRing = false;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  bool RingStatus() const { return showRing; }
  // Shows or hides the ring and rescales it for the current magnet state.
  void RingStatus(bool value);
  // The magnet buff started (true) or ended.
  void OnMagnetChanged(bool on);

 private:
  // The buff manager subscribed to; it may go first when the scene is torn down.
  Handle<BuffManager> buffs_;
};

}  // namespace swarm
