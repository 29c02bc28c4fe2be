#pragma once

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace swarm {

// Children stacked from the top down.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace swarm
