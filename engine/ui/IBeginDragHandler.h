#pragma once

namespace swarm {

class PointerEventData;

// Interface event, received by a component that implements it:
// The pointer that pressed this drag handler moved past the drag threshold.
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

}  // namespace swarm
