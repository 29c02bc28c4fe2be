/*
 * Keeps a set of toggles exclusive: when one reports that it went on, the group writes the others'
 * state off directly. Queries and callbacks follow registration order.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace swarm {

bool ToggleGroup::AnyTogglesOn() const {
  for (const Toggle* t : toggles_)
    if (t->isOn()) return true;
  return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (Toggle* t : toggles_)
    if (t->isOn()) on.push_back(t);
  return on;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  const bool previous = allowSwitchOff_;
  // Switching off is permitted while the loop runs; the earlier setting returns afterwards.
  allowSwitchOff_ = true;
  const std::vector<Toggle*> copy = toggles_;
  for (Toggle* t : copy) t->Set(false, sendCallback);
  allowSwitchOff_ = previous;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
  // A callback may register or unregister toggles, so the loop runs over a copy.
  const std::vector<Toggle*> copy = toggles_;
  for (Toggle* t : copy)
    if (t != toggle && t->isOn()) {
      t->isOn_ = false;
      t->ShowGraphic();
      if (sendCallback) t->onValueChanged.Invoke(false);
    }
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
  // Registering twice keeps one entry.
  if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end())
    toggles_.push_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
  toggles_.erase(std::remove(toggles_.begin(), toggles_.end(), toggle), toggles_.end());
}

ToggleGroup::~ToggleGroup() {
  // Toggles outliving the group must not keep a reference to it.
  for (Toggle* t : toggles_) t->group_.reset();
}

}  // namespace swarm
