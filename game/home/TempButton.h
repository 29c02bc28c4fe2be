#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace swarm {

class Button;
class GameObject;

// The skill-preview button of the home screen: locked under `mask` until the player has gone
// past level `index`; a click opens the trial-skill preview of `skillid` (an ID from 100) or,
// below that, of `skilltype`.
class TempButton : public Component {
 public:
  int index = 0;
  Button* button = nullptr;
  Handle<GameObject> mask;
  int skilltype = 0;
  int skillid = 0;

  void Awake() override;
  void OnEnable() override;
  void OnbuttonClicked();
};

}  // namespace swarm
