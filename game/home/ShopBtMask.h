#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace swarm {

class GameObject;

// Covers a purchase button with `mask` until the store has answered with its price
// (ShopManager's PriceTexts[buttonIndex] not empty), looking again every 0.3 s of real time.
class ShopBtMask : public Component {
 public:
  static constexpr float kPeriod = 0.3f;

  Handle<GameObject> mask;
  int buttonIndex = 0;
  bool show = false;
  float timer = 0.0f;

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
};

}  // namespace swarm
