#pragma once

namespace swarm {

class PointerEventData;

// Interface event, received by a component that implements it:
// The pointer that pressed this object was released (wherever it is now), or a drag
// took the press over.
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

}  // namespace swarm
