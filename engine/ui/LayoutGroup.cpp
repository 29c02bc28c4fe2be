/*
 * Shared steps for layout groups: choosing the children to place, storing the totals a parent
 * reads, and turning offsets from the top-left into anchored positions.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace swarm {

void LayoutGroup::CollectChildren() {
  children_.clear();
  for (const Transform* child : transform()->children()) {
    GameObject* go = child->gameObject();
    if (!go->activeInHierarchy()) continue;
    RectTransform* rt = RectTransform::Of(go);
    if (!rt) continue;
    const LayoutElement* le = rt->ui().layoutElement;
    if (le && le->enabled() && le->ignoreLayout()) continue;
    children_.push_back(rt);
  }
}

void LayoutGroup::SetLayoutInput(int axis, float min, float preferred, float flexible) {
  const int i = axis ? 1 : 0;
  totalMin_[i] = min;
  totalPreferred_[i] = preferred;
  totalFlexible_[i] = flexible;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
  return axis ? VerticalFraction(childAlignment_) : HorizontalFraction(childAlignment_);
}

// With width 200, padding 10 on both sides, content 100 and an alignment fraction of 0.5, the
// surplus is 80 and the result 50. Content that is too big makes the surplus negative, so the
// start can fall before the padding edge.
float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
  const float required = requiredSpaceWithoutPadding + static_cast<float>(PaddingOnAxis(axis));
  const Rect r = rectTransform()->rect();
  const float available = axis ? r.height : r.width;
  const float surplus = available - required;
  const float start = static_cast<float>(axis ? padding_.top : padding_.left);
  return start + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
  const int i = axis ? 1 : 0;
  const Rect current = child->rect();
  const float s = size >= 0.0f ? size : (i ? current.height : current.width);
  Vector2 aMin = child->anchorMin(), aMax = child->anchorMax(), delta = child->sizeDelta();
  // Both anchors meet at one point on this axis, so sizeDelta is the size itself.
  aMin[i] = aMax[i] = i ? 1.0f : 0.0f;
  delta[i] = s;
  Vector2 at = child->anchoredPosition();
  const Vector2 pivot = child->pivot();
  // Anchored y grows upward while pos grows downward: pos 10, size 40 and pivot.y 0.5 give -30.
  at[i] = i ? -pos - s * (1.0f - pivot.y) : pos + s * pivot.x;
  child->SetLayout(aMin, aMax, pivot, delta, at);
}

}  // namespace swarm
