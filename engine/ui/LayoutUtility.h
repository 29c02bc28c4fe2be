#pragma once

namespace swarm {

class RectTransform;

// The sizes layout reads from an element (axis 0 width, 1 height): the largest of what its
// enabled content gives (a layout group's totals, a text's preferred size), then the values a
// LayoutElement sets. Preferred is never below min.
class LayoutUtility {
 public:
  static float GetMinSize(const RectTransform* rect, int axis);
  static float GetPreferredSize(const RectTransform* rect, int axis);
  static float GetFlexibleSize(const RectTransform* rect, int axis);
  static void GetSizes(const RectTransform* rect, int axis, float& min, float& preferred,
                       float& flexible);
};

}  // namespace swarm
