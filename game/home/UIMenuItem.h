#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace swarm {

class GameObject;
class RectTransform;
class Text;

// One item of the bottom menu bar. The bar has iconCount + 1 slots of equal width across the
// 720-unit screen; the selected item takes two of them, raised by `offset`, and the others sit
// in the remaining slots on either side at centerScale. The selection background `back` and the
// caption `label` are shared by the items: the selected one moves them under itself.
class UIMenuItem : public Component {
 public:
  int id = 0;  // place in the bar, from 0
  RectTransform* back = nullptr;
  GameObject* label = nullptr;  // carries a Text
  Vector3 pos_0;                // left of the selection
  Vector3 pos_1;                // right of the selection
  Vector3 pos_2;                // selected
  int iconCount = 5;
  float screenWidth = 720.0f;
  float offset = 28.0f;
  float centerScale = 0.8f;

  // Computes the three positions (and, for item 0, sizes `back` to two slots).
  void Awake() override;
  // Moves the item for the bar's selection `index` (0.2 s tweens, ease-out quadratic).
  void SetPosition(int index);
};

}  // namespace swarm
