/*
 * Turns the object in LateUpdate: a speed.y of 2 makes 120 degrees a second at 60 frames.
 */
#include "game/skills/AutoRota.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace swarm {

void AutoRota::LateUpdate() {
  if (byScal && Time::timeScale() < 1.0f) return;
  Transform* t = transform();
  t->localEulerAngles(t->localEulerAngles() + speed);
}

}  // namespace swarm
