#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace swarm {

class Button;
class GameObject;

// The hidden gesture that reveals the tuning-panel button of the home screen: `tapsNeeded`
// taps on `trigger` (the home title), each within `window` seconds of real time of the first,
// show `target`. A slower series starts over. Once shown, the button stays for the session.
class TestPanelReveal : public Component {
 public:
  Button* trigger = nullptr;
  Handle<GameObject> target;
  int tapsNeeded = 5;
  float window = 3.0f;

  // Hides the target and listens to the trigger.
  void Awake() override;
  void OnTap();

  int taps() const { return taps_; }

 private:
  int taps_ = 0;
  float firstTap_ = 0.0f;
};

}  // namespace swarm
