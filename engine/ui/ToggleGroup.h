#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace swarm {

class Toggle;

// At most one of its toggles is on (exactly one unless allowSwitchOff).
class ToggleGroup : public Component {
 public:
  bool allowSwitchOff() const { return allowSwitchOff_; }
  void allowSwitchOff(bool value) { allowSwitchOff_ = value; }
  bool AnyTogglesOn() const;
  // The toggles that are on.
  std::vector<Toggle*> ActiveToggles() const;
  void SetAllTogglesOff(bool sendCallback = true);
  // Turns the others off after `toggle` went on.
  void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);

  void RegisterToggle(Toggle* toggle);
  void UnregisterToggle(Toggle* toggle);
  ~ToggleGroup() override;

 private:
  std::vector<Toggle*> toggles_;
  bool allowSwitchOff_ = false;
};

}  // namespace swarm
