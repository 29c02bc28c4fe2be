#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace swarm {

class RectTransform;

// Base of components that size or place rects in the layout pass (layout groups and size
// fitters). The pass lays a subtree out again only when something that layout depends on has
// changed since the last time (sizes, anchors, pivots, which children are active, layout
// settings, texts): like a layout marked dirty, it does not fight code that moves children
// between changes.
class LayoutController : public Component {
 public:
  // Set the rect sizes / positions this controller drives along one axis (0 x, 1 y).
  virtual void SetLayout(int axis) = 0;
  // Bumped by every setting change.
  std::uint32_t revision() const { return revision_; }
  RectTransform* rectTransform() const;

 protected:
  void Changed() { ++revision_; }

 private:
  friend class LayoutRebuilder;
  std::uint32_t revision_ = 0;
  std::uint64_t signature_ = 0;  // of the subtree after the last pass
};

}  // namespace swarm
