#pragma once

#include <cstdint>

namespace swarm {

class RectTransform;
class Transform;

// Runs layout groups and size fitters.
//
// A rebuild of a subtree runs, for the horizontal axis and then the vertical one: the layout
// inputs of every group bottom-up (children before parents), then the controllers top-down
// (on one object the size fitter before the group). Inactive objects take no part.
class LayoutRebuilder {
 public:
  // Lays out `layoutRoot` and everything below it now.
  static void ForceRebuildLayoutImmediate(RectTransform* layoutRoot);
  // The frame's pass over one canvas: each topmost subtree with a layout controller is laid
  // out again when what its layout depends on changed since its last pass.
  static void RebuildUnder(RectTransform* canvasRoot);
  // Digest of what layout below `root` depends on (not positions of laid-out children).
  static std::uint64_t Signature(const RectTransform* root);

 private:
  static void RebuildChanged(const Transform* t);
};

}  // namespace swarm
