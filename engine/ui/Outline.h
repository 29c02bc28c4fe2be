#pragma once

#include "engine/ui/Shadow.h"

namespace swarm {

// A shadow copy at each of the four diagonal offsets (+-x, +-y), which outlines text.
class Outline : public Shadow {
 public:
  bool isOutline() const override { return true; }
};

}  // namespace swarm
