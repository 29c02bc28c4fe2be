/*
 * Holds an on/off value, shows it through the graphic's alpha and keeps it in step with an
 * optional group. Clicks and code writes share Set, which may refuse a switch-off on the group's
 * behalf. Enabling registers with the group; disabling and destruction unregister.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ToggleGroup.h"

namespace swarm {

void Toggle::graphic(Graphic* value) {
  graphic_ = value;
  ShowGraphic();
}

ToggleGroup* Toggle::group() const {
  return group_.get();
}

void Toggle::group(ToggleGroup* value) {
  if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
  group_ = value;
  // An inactive toggle is not registered here; OnEnable does that later.
  if (value && isActiveAndEnabled()) {
    value->RegisterToggle(this);
    if (isOn_) value->NotifyToggleOn(this);
  }
}

void Toggle::Set(bool value, bool notify) {
  if (isOn_ == value) return;
  ToggleGroup* g = group_.get();
  const bool inGroup = g && g->isActiveAndEnabled() && IsActive();
  if (inGroup && !value && !g->allowSwitchOff()) {
    bool otherOn = false;
    // Looks for an active toggle other than this one; without one, the switch-off is dropped and
    // nothing is notified.
    for (Toggle* t : g->ActiveToggles()) otherOn = otherOn || t != this;
    if (!otherOn) return;  // the group keeps one toggle on
  }
  isOn_ = value;
  ShowGraphic();
  // The group is told before this toggle's own listeners, and passes notify on so a silent write
  // stays silent.
  if (inGroup && value) g->NotifyToggleOn(this, notify);
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic_.get()) g->rendererAlpha(isOn_ ? 1.0f : 0.0f);
}

void Toggle::OnPointerClick(PointerEventData& e) {
  if (e.button() != PointerEventData::InputButton::Left) return;
  if (!IsActive() || !IsInteractable()) return;
  isOn(!isOn_);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* g = group_.get()) g->RegisterToggle(this);
  ShowGraphic();
}

void Toggle::OnDisable() {
  Selectable::OnDisable();
  if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
}

Toggle::~Toggle() {
  if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
}

}  // namespace swarm
