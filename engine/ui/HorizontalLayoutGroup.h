#pragma once

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace swarm {

// Children in a row from the left.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

}  // namespace swarm
