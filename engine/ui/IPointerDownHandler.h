#pragma once

namespace swarm {

class PointerEventData;

// Interface event, received by a component that implements it:
// A press landed on this object, or on a child with no press handler of its own.
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

}  // namespace swarm
