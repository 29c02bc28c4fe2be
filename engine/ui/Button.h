#pragma once

#include "engine/core/Event.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace swarm {

// A push button. onClick runs when a press on the button is released over it (see
// EventSystem for when in the frame), or when a click is sent from code; never while the
// button is not interactable or its object is inactive.
class Button : public Selectable, public IPointerClickHandler {
 public:
  Event<> onClick;

  void OnPointerClick(PointerEventData& eventData) override;
  // Runs onClick when the button can take input.
  void Press();
};

}  // namespace swarm
