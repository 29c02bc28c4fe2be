/*
 * Lays children out in a line, for both rows and columns. Measuring adds the children up along the
 * line and takes the largest across it. Placing then compares the rect's real size with those
 * stored totals to shrink, shift or stretch the children, so an axis must be measured before it is
 * placed.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/math/Mathf.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace swarm {

// A child whose size isn't controlled reports its current size as both minimum and preferred, so
// it can't shrink. Forced expansion raises flexible to at least 1 but keeps a larger value.
void HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform* child, int axis, float& min,
                                                 float& preferred, float& flexible) const {
  if (control_[axis]) {
    LayoutUtility::GetSizes(child, axis, min, preferred, flexible);
  } else {
    const Rect r = child->rect();
    min = preferred = axis ? r.height : r.width;
    flexible = 0.0f;
  }
  if (forceExpand_[axis] && flexible < 1.0f) flexible = 1.0f;
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInput(int axis) {
  CollectChildren();
  const float pad = static_cast<float>(PaddingOnAxis(axis));
  // True when axis runs across the line: for a column that is axis 0, for a row axis 1.
  const bool crossAxis = vertical_ != (axis == 1);
  float totalMin = pad, totalPreferred = pad, totalFlexible = 0.0f;
  for (RectTransform* child : rectChildren()) {
    float min, preferred, flexible;
    ChildSizes(child, axis, min, preferred, flexible);
    if (crossAxis) {
      totalMin = Mathf::Max(min + pad, totalMin);
      totalPreferred = Mathf::Max(preferred + pad, totalPreferred);
      totalFlexible = Mathf::Max(flexible, totalFlexible);
    } else {
      totalMin += min + spacing_;
      totalPreferred += preferred + spacing_;
      totalFlexible += flexible;
    }
  }
  // One spacing was added per child, but there is one gap fewer. An empty group has none to take
  // off.
  if (!crossAxis && !rectChildren().empty()) {
    totalMin -= spacing_;
    totalPreferred -= spacing_;
  }
  SetLayoutInput(axis, totalMin, Mathf::Max(totalMin, totalPreferred), totalFlexible);
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
  CollectChildren();
  const Rect r = rectTransform()->rect();
  const float size = axis ? r.height : r.width;
  const float alignment = AlignmentOnAxis(axis);
  const bool crossAxis = vertical_ != (axis == 1);
  const auto& children = rectChildren();
  if (crossAxis) {
    const float inner = size - static_cast<float>(PaddingOnAxis(axis));
    for (RectTransform* child : children) {
      float min, preferred, flexible;
      ChildSizes(child, axis, min, preferred, flexible);
      // A flexible child may fill the inner size, while others stop at their preferred size: with
      // 200 inside and 120 preferred it gets 120. The minimum wins even when it is larger than the
      // inner size.
      const float space = Mathf::Clamp(inner, min, flexible > 0.0f ? size : preferred);
      const float start = StartOffset(axis, space);
      if (control_[axis]) {
        SetChildAlongAxis(child, axis, start, space);
      } else {
        const Rect cr = child->rect();
        const float own = axis ? cr.height : cr.width;
        SetChildAlongAxis(child, axis, start + (space - own) * alignment);
      }
    }
    return;
  }
  float pos = static_cast<float>(axis ? padding().top : padding().left);
  float flexibleMultiplier = 0.0f;
  const float surplus = size - preferredSize(axis);
  if (surplus > 0.0f) {
    // With no flexible child, the spare space shifts the whole line by its alignment. Otherwise it
    // is shared by weight: 200 spare over weights 1 and 3 gives a multiplier of 50, so 50 and 150.
    if (flexibleSize(axis) == 0.0f)
      pos = StartOffset(axis, preferredSize(axis) - static_cast<float>(PaddingOnAxis(axis)));
    else
      flexibleMultiplier = surplus / flexibleSize(axis);
  }
  float minMaxLerp = 0.0f;
  // Below the preferred size all children shrink by the same fraction: minimum 100, preferred 300
  // and size 200 give 0.5. The test avoids dividing by zero when the totals are equal.
  if (minSize(axis) != preferredSize(axis))
    minMaxLerp = Mathf::Clamp01((size - minSize(axis)) / (preferredSize(axis) - minSize(axis)));
  const std::size_t n = children.size();
  for (std::size_t k = 0; k < n; ++k) {
    RectTransform* child = children[reverse_ ? n - 1 - k : k];
    float min, preferred, flexible;
    ChildSizes(child, axis, min, preferred, flexible);
    const float slot = Mathf::Lerp(min, preferred, minMaxLerp) + flexible * flexibleMultiplier;
    if (control_[axis]) {
      SetChildAlongAxis(child, axis, pos, slot);
    } else {
      const Rect cr = child->rect();
      const float own = axis ? cr.height : cr.width;
      // The child keeps its own size and is aligned within its slot, which is larger only when
      // expansion is forced.
      SetChildAlongAxis(child, axis, pos + (slot - own) * alignment);
    }
    pos += slot + spacing_;
  }
}

}  // namespace swarm
