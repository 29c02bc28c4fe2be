/*
 * Sets its own rect, one axis at a time (0 is horizontal), to the min or preferred size that
 * LayoutUtility reports, and leaves an unconstrained axis as it is.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace swarm {

void ContentSizeFitter::SetLayout(int axis) {
  const FitMode mode = fit_[axis ? 1 : 0];
  if (mode == FitMode::Unconstrained) return;
  RectTransform* rt = rectTransform();
  const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                              : LayoutUtility::GetPreferredSize(rt, axis);
  rt->SetSizeWithCurrentAnchors(
      axis ? RectTransform::Axis::Vertical : RectTransform::Axis::Horizontal, size);
}

}  // namespace swarm
