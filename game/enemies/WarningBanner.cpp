/*
 * Follows the animator's current state each frame, switching pages to match it and deriving the
 * group's opacity from the state's progress.
 */
#include "game/enemies/WarningBanner.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/CanvasGroup.h"

namespace swarm {

void WarningBanner::LateUpdate() {
  if (animator == nullptr) return;
  const AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
  bool any = false;
  for (const Page& p : pages) {
    if (p.page == nullptr) continue;
    const bool on = state.IsName(p.state);
    // The loop goes on after a match so that the remaining pages are switched off.
    any = any || on;
    if (p.page->activeSelf() != on) p.page->SetActive(on);
  }
  if (group == nullptr) return;
  if (!any) {
    group->alpha(0.0f);
    return;
  }
  const float t = Mathf::Clamp01(state.normalizedTime);
  const float in = fadeIn > 0.0f ? t / fadeIn : 1.0f;
  const float out = fadeOut > 0.0f ? (1.0f - t) / fadeOut : 1.0f;
  // With the default fades, t = 0.05 gives min(0.5, 3.8) = 0.5 and t = 0.9 gives min(9, 0.4) =
  // 0.4.
  group->alpha(Mathf::Clamp01(std::min(in, out)));
}

GameObject* WarningBanner::shown() const {
  for (const Page& p : pages)
    if (p.page != nullptr && p.page->activeSelf()) return p.page;
  return nullptr;
}

}  // namespace swarm
