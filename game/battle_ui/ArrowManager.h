#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/battle_ui/BoxArrows.h"

namespace swarm {

class GameObject;

// The markers that point at skill boxes off screen. Reached through `instance`. The arrows are
// a fixed set made with the scene; each frame (after every update, so the camera has moved)
// each one looks at its target.
class ArrowManager : public Component {
 public:
  static ArrowManager* instance;

  std::vector<BoxArrows> arros;

  // Registers the instance and takes each arrow's image.
  void Awake() override;
  void OnDestroy() override;
  void LateUpdate() override;

  // The index of the first free arrow, now pointing at `target`; -1 when every arrow is busy
  // (or `target` is null).
  int Show(GameObject* target);
  // Frees arrow `index`; an index outside the arrows (-1 from a full Show) does nothing.
  void Hide(int index);
};

}  // namespace swarm
