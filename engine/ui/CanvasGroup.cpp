/*
 * Combines the canvas groups that act on an object. EffectOn recurses up to the root and applies
 * each object on the way back, so parents are folded before their children; Apply handles one
 * object and Fold one group.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace swarm {

void CanvasGroup::alpha(float value) {
  alpha_ = Mathf::Clamp01(value);
}

CanvasGroup::Effect CanvasGroup::Fold(const CanvasGroup& g, const Effect& inherited) {
  Effect e = g.ignoreParentGroups_ ? Effect{} : inherited;
  // A group at 0.5 under another at 0.5 gives 0.25; with ignoreParentGroups_ set it gives 0.5.
  e.alpha *= g.alpha_;
  e.interactable = e.interactable && g.interactable_;
  e.blocksRaycasts = e.blocksRaycasts && g.blocksRaycasts_;
  return e;
}

CanvasGroup::Effect CanvasGroup::Apply(const GameObject* go, const Effect& inherited) {
  if (const RectTransform* rt = RectTransform::Of(go)) {
    // A lone group is read straight from the element's record. The component scan below is left
    // for objects with several groups or without a RectTransform.
    const UIComponents& ui = rt->ui();
    if (!ui.group) return inherited;
    if (!ui.moreGroups) return ui.group->enabled() ? Fold(*ui.group, inherited) : inherited;
  }
  Effect e = inherited;
  for (const auto& c : go->components()) {
    const auto* g = dynamic_cast<const CanvasGroup*>(c.get());
    if (g && g->enabled()) e = Fold(*g, e);
  }
  return e;
}

CanvasGroup::Effect CanvasGroup::EffectOn(const GameObject* go) {
  if (!go) return Effect{};
  const Transform* parent = go->transform()->parent();
  const Effect above = parent ? EffectOn(parent->gameObject()) : Effect{};
  return Apply(go, above);
}

}  // namespace swarm
