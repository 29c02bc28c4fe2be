#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace swarm {

class Button;
class GameObject;
class Material;
class Text;

// The home screen's offline-earnings widget: the amount and the time left until the 4 h cap
// ("hh:mm:ss"), or "Max" once the cap is reached, when the widget glows ("_Power" 2 on its
// material, its `glow` shown), pulses between scale 1 and 1.1 once a second and the hero sits
// down (the run controller's standPlayer). Its button opens the claim page; it takes no taps
// while offline earnings are switched off.
class OffLineUI : public Component {
 public:
  static constexpr int kMaxSeconds = 14400;

  Button* button = nullptr;
  Text* text_Coin = nullptr;
  Text* text_Time = nullptr;
  Handle<GameObject> msg;
  Handle<GameObject> glow;
  std::shared_ptr<Material> material;
  float scal = 0.0f;
  bool toScal = false;

  void Start() override;
  void OnEnable() override;
  void LateUpdate() override;
  void OnDestroy() override;

  void ClamCoin();
  // Only while active.
  void UpdateUI(int time, int coin);
  // "hh:mm:ss" of the seconds left, each part at least two digits; "Max" at 0 or below.
  static std::string TimeLeft(int remaining);

 private:
  void Power(float value);
  bool subscribed_ = false;
};

}  // namespace swarm
