/*
 * Turns a left click, or a direct call to Press, into onClick while the button is active and
 * interactable.
 */
#include "engine/ui/Button.h"

#include "engine/ui/PointerEventData.h"

namespace swarm {

void Button::OnPointerClick(PointerEventData& e) {
  if (e.button() != PointerEventData::InputButton::Left) return;
  Press();
}

void Button::Press() {
  if (!IsActive() || !IsInteractable()) return;
  onClick.Invoke();
}

}  // namespace swarm
