/*
 * Merges the sizes an element's content asks for with its LayoutElement overrides. Group totals
 * are read as last stored by CalculateLayoutInput, so that must have run for the axis first.
 */
#include "engine/ui/LayoutUtility.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace swarm {

void LayoutUtility::GetSizes(const RectTransform* rect, int axis, float& min, float& preferred,
                             float& flexible) {
  // Starting from zero means a null rect or an element without content reports 0 for all three,
  // and negative content sizes are ignored.
  min = preferred = flexible = 0.0f;
  if (!rect) return;
  const UIComponents& ui = rect->ui();
  auto takeGroup = [&](const LayoutGroup* group) {
    if (!group->enabled()) return;
    min = group->minSize(axis) > min ? group->minSize(axis) : min;
    preferred = group->preferredSize(axis) > preferred ? group->preferredSize(axis) : preferred;
    flexible = group->flexibleSize(axis) > flexible ? group->flexibleSize(axis) : flexible;
  };
  if (ui.moreLayoutGroups) {
    for (const auto& c : rect->gameObject()->components())
      if (const auto* group = dynamic_cast<const LayoutGroup*>(c.get())) takeGroup(group);
  } else if (ui.layoutGroup) {
    takeGroup(ui.layoutGroup);
  }
  if (ui.text && ui.text->enabled()) {
    const float p = axis ? ui.text->preferredHeight() : ui.text->preferredWidth();
    preferred = p > preferred ? p : preferred;
  }
  const LayoutElement* element =
      ui.layoutElement && ui.layoutElement->enabled() ? ui.layoutElement : nullptr;
  // Overrides replace the content's value even when smaller, and 0 counts as set. Content
  // preferring 120 with an override of 50 gives 50; an override min of 60 then lifts preferred to
  // 60 below.
  if (element) {
    if (element->min(axis) >= 0.0f) min = element->min(axis);
    if (element->preferred(axis) >= 0.0f) preferred = element->preferred(axis);
    if (element->flexible(axis) >= 0.0f) flexible = element->flexible(axis);
  }
  if (preferred < min) preferred = min;
}

// Each single getter runs the whole of GetSizes, so call that directly when several values are
// needed.
float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
  float a, b, c;
  GetSizes(rect, axis, a, b, c);
  return a;
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
  float a, b, c;
  GetSizes(rect, axis, a, b, c);
  return b;
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
  float a, b, c;
  GetSizes(rect, axis, a, b, c);
  return c;
}

}  // namespace swarm
