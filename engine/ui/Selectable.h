#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace swarm {

// Base of the interactive controls. A control takes input only while its object is active,
// the component enabled, `interactable` set and every canvas group above it interactable.
// Its state (normal, highlighted while a pointer is over it, pressed, disabled) tints the
// target graphic (the first graphic of its object unless set) when `transition` is ColorTint;
// the tint follows canvas-group changes in LateUpdate.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  enum class Transition { None, ColorTint };
  enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

  bool interactable() const { return interactable_; }
  void interactable(bool value);
  Graphic* targetGraphic() const { return targetGraphic_.get(); }
  void targetGraphic(Graphic* value);
  Transition transition() const { return transition_; }
  void transition(Transition value);
  const ColorBlock& colors() const { return colors_; }
  void colors(const ColorBlock& value);

  // Own flag and every canvas group above.
  bool IsInteractable() const;
  bool IsActive() const { return isActiveAndEnabled(); }
  bool IsPressed() const { return IsActive() && pointerDown_; }
  SelectionState currentSelectionState() const;

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 protected:
  Selectable() = default;
  // Applies the state tint now.
  void UpdateVisualState();

 private:
  bool interactable_ = true;
  Handle<Graphic> targetGraphic_;
  Transition transition_ = Transition::ColorTint;
  ColorBlock colors_;
  bool pointerDown_ = false;
  bool pointerInside_ = false;
};

}  // namespace swarm
