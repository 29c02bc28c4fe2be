#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/IPointerClickHandler.h"

namespace swarm {

class Image;

// A two-state picture switch: a click flips it and raises onValueChanged with the new state;
// SetValue changes it from code, raising the event only when asked to.
class SwitchButton : public Component, public IPointerClickHandler {
 public:
  bool m_IsOn = false;
  std::string on;           // sprite shown while on
  std::string off;          // sprite shown while off
  Image* mImage = nullptr;  // its own image, taken at creation
  Event<bool> onValueChanged;

  void Awake() override;
  void SetValue(bool b, bool sendEvent);
  void OnPointerClick(PointerEventData& eventData) override;

 private:
  void ShowState();
};

}  // namespace swarm
