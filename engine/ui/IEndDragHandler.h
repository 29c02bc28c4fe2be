#pragma once

namespace swarm {

class PointerEventData;

// Interface event, received by a component that implements it:
// The dragging pointer was released.
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace swarm
