#pragma once

namespace swarm {

class PointerEventData;

// Interface event, received by a component that implements it:
// Every frame the dragging pointer moved.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& eventData) = 0;
};

}  // namespace swarm
