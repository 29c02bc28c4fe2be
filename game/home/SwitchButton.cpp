/*
 * Keeps the sprite in step with the on/off flag; a click and SetValue both redraw before raising
 * the event, so listeners find the new picture shown.
 */
#include "game/home/SwitchButton.h"

#include "engine/ui/Image.h"

namespace swarm {

void SwitchButton::Awake() {
  mImage = GetComponent<Image>();
  ShowState();
}

void SwitchButton::SetValue(bool b, bool sendEvent) {
  m_IsOn = b;
  ShowState();
  if (sendEvent) onValueChanged.Invoke(m_IsOn);
}

void SwitchButton::OnPointerClick(PointerEventData& /*eventData*/) {
  m_IsOn = !m_IsOn;
  ShowState();
  onValueChanged.Invoke(m_IsOn);
}

void SwitchButton::ShowState() {
  if (mImage != nullptr) mImage->sprite(m_IsOn ? on : off);
}

}  // namespace swarm
