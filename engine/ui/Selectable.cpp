/*
 * Reduces pointer events, the interactable flag and canvas groups to one selection state and
 * paints it as a tint on the target graphic. The pointer handlers only record flags; the state is
 * derived afresh from them whenever the tint is applied. Setters and handlers apply it at once,
 * and LateUpdate applies it again to pick up changes made elsewhere.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"

namespace swarm {

void Selectable::interactable(bool value) {
  interactable_ = value;
  UpdateVisualState();
}

void Selectable::targetGraphic(Graphic* value) {
  targetGraphic_ = value;
  UpdateVisualState();
}

void Selectable::transition(Transition value) {
  transition_ = value;
  // UpdateVisualState returns early for None, so the last state tint would stay on the graphic
  // unless it is reset here.
  if (value == Transition::None)
    if (Graphic* g = targetGraphic()) g->tintColor(Color::white());
  UpdateVisualState();
}

void Selectable::colors(const ColorBlock& value) {
  colors_ = value;
  UpdateVisualState();
}

bool Selectable::IsInteractable() const {
  return interactable_ && CanvasGroup::EffectOn(gameObject()).interactable;
}

// The order of the tests is the priority. A press outranks hovering, so a control held down stays
// Pressed after the pointer slides off it, since OnPointerExit leaves pointerDown_ alone.
Selectable::SelectionState Selectable::currentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (IsPressed()) return SelectionState::Pressed;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::UpdateVisualState() {
  if (transition_ != Transition::ColorTint) return;
  Graphic* g = targetGraphic();
  if (!g) return;
  Color tint = colors_.normalColor;
  switch (currentSelectionState()) {
    case SelectionState::Normal:
      break;
    case SelectionState::Highlighted:
      tint = colors_.highlightedColor;
      break;
    case SelectionState::Pressed:
      tint = colors_.pressedColor;
      break;
    case SelectionState::Disabled:
      tint = colors_.disabledColor;
      break;
  }
  g->tintColor(tint * colors_.colorMultiplier);
}

void Selectable::OnPointerDown(PointerEventData& e) {
  if (e.button() != PointerEventData::InputButton::Left) return;
  pointerDown_ = true;
  UpdateVisualState();
}

void Selectable::OnPointerUp(PointerEventData& e) {
  if (e.button() != PointerEventData::InputButton::Left) return;
  pointerDown_ = false;
  UpdateVisualState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  pointerInside_ = true;
  UpdateVisualState();
}

void Selectable::OnPointerExit(PointerEventData&) {
  pointerInside_ = false;
  UpdateVisualState();
}

void Selectable::Awake() {
  if (!targetGraphic_.get()) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
  // Drops any press or hover left from before, so the control starts out of the Pressed and
  // Highlighted states.
  pointerDown_ = pointerInside_ = false;
  UpdateVisualState();
}

void Selectable::OnDisable() {
  pointerDown_ = pointerInside_ = false;
  if (transition_ == Transition::ColorTint)
    if (Graphic* g = targetGraphic()) g->tintColor(Color::white());
}

void Selectable::LateUpdate() {
  UpdateVisualState();
}

}  // namespace swarm
