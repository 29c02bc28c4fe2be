/*
 * Scales a list of transforms up in a staggered wave that OnEnable resets and Update advances
 * until the last one is full size.
 */
#include "game/skills/IceAnim.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace swarm {

void IceAnim::OnEnable() {
  for (Transform* t : gos)
    if (t) t->localScale(Vector3::zero());
  elapsed_ = 0.0f;
  growing_ = !gos.empty();
}

void IceAnim::Update() {
  if (!growing_) return;
  elapsed_ += Time::deltaTime();
  for (std::size_t i = 0; i < gos.size(); ++i) {
    const float k = (elapsed_ - kGapSeconds * static_cast<float>(i)) / kGrowSeconds;
    if (gos[i]) gos[i]->localScale(Vector3::one() * std::clamp(k, 0.0f, 1.0f));
  }
  // An empty list never gets here from OnEnable, so size() - 1 does not wrap; three objects finish
  // at 0.05 * 2 + 0.1 = 0.2 s.
  const float last = kGapSeconds * static_cast<float>(gos.size() - 1) + kGrowSeconds;
  if (elapsed_ >= last) growing_ = false;
}

}  // namespace swarm
