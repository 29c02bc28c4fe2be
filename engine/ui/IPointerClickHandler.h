#pragma once

namespace swarm {

class PointerEventData;

// Interface event, received by a component that implements it:
// The pointer that pressed this object was released over it again, with no drag in
// between; also sent from code by ExecuteEvents::SendPointerClick.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

}  // namespace swarm
