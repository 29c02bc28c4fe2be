#pragma once

namespace swarm {

class PointerEventData;

// Interface event, received by a component that implements it:
// The pointer moved onto this object or one of its children (a finger: while it is down).
class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

}  // namespace swarm
