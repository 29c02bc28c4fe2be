#pragma once

namespace swarm {

class PointerEventData;

// Interface event, received by a component that implements it:
// The pointer left this object and its children (a finger: also when it lifts).
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

}  // namespace swarm
