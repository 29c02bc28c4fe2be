#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace swarm {

class CapsuleCollider;
class GameObject;
class LevelUI;

// A level marker standing at a fixed place of the world. While the player is closer than 500
// units and the marker is on screen it shows a floating level label taken from the level
// screen's label pool, placed 28 units above the marker and scaled by (510 − distance) / 500;
// otherwise a label it holds goes back to the pool.
class Map : public Component {
 public:
  // Set with the scene.
  int index = 0;                     // the level index it stands for
  Handle<GameObject> unlock;         // lock decoration
  Handle<GameObject> playColliders;  // walls used while playing on this marker
  CapsuleCollider* flyCollider = nullptr;

  // The label shown now, or none.
  Handle<LevelUI> levelUI;

  void Start() override;
  void LateUpdate() override;

  // The player is closer than 500 units and the marker is in view; `distance` receives the
  // distance to the player (infinite when there is no player).
  bool ShowsLabel(float& distance) const;
  // The level is beyond the furthest unlocked one: its label has the locked look.
  bool Locked() const;
  // The label's scale factor at `distance` (the label multiplies it by 1.5 and shows a
  // negative factor as 0).
  static float LabelScale(float distance);
};

}  // namespace swarm
