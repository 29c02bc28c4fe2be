#pragma once

namespace swarm {

class PointerEventData;

// Interface event, received by a component that implements it:
// A press landed on this drag handler; it may turn the drag threshold off
// (useDragThreshold).
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

}  // namespace swarm
