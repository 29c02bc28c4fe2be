/*
 * Drives a selection marker along a row of buttons. Awake ties each button to its index, and
 * ChangeItem checks that index, raises the event and starts Move, which slides the marker and then
 * scales up the second transform. Listeners are therefore told before the animation begins.
 */
#include "game/home/Toggles.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"

namespace swarm {

void Toggles::Awake() {
  Handle<Toggles> self(this);
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    if (buttons[i] == nullptr) continue;
    const int index = static_cast<int>(i);
    buttons[i]->onClick.Add([self, index] {
      if (Toggles* t = self.get()) t->ChangeItem(index);
    });
  }
}

bool Toggles::HasPoint(int index) const {
  if (index >= 0 && index < static_cast<int>(points.size())) return true;
  MLog::LogWarning("Toggles '" + name() + "': no point for item " + std::to_string(index));
  return false;
}

void Toggles::SetValue(int index) {
  if (!HasPoint(index) || pointer == nullptr) return;
  pointer->localPosition(points[static_cast<std::size_t>(index)]);
}

void Toggles::ChangeItem(int index) {
  if (!HasPoint(index)) return;
  onValueChanged.Invoke(index);
  // Ends a slide still under way, so two routines never pull the marker towards different targets.
  StopAllCoroutines();
  if (point != nullptr) point->localScale(Vector3::zero());
  StartCoroutine(Move(index));
}

Routine Toggles::Move(int index) {
  const Vector3 target = points[static_cast<std::size_t>(index)];
  if (pointer != nullptr) {
    const Vector3 start(0.0f, pointer->localPosition().y, 0.0f);
    float t = 0.0f;
    while (t < 1.0f) {
      t += Time::deltaTime() * turnSpeed;
      // Capped because the last step can overshoot: at turnSpeed 5 and 0.03 s a frame, t grows by
      // 0.15 and passes from 0.9 to 1.05.
      pointer->localPosition(Vector3::Lerp(start, target, std::min(t, 1.0f)));
      co_await NextFrame();
    }
    pointer->localPosition(target);
  }
  float t = 0.0f;
  while (t < 1.0f) {
    t += Time::deltaTime() * turnSpeed;
    const float s = std::min(t, 1.0f);
    if (point != nullptr) point->localScale(Vector3(s, s, s));
    if (t < 1.0f) co_await NextFrame();
  }
}

}  // namespace swarm
