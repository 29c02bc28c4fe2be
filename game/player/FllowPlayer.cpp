/*
 * Moves its object a share of the remaining gap each frame: at speed 2 a 0.1 s frame covers a
 * fifth; without a hero it stays put.
 */
#include "game/player/FllowPlayer.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace swarm {

void FllowPlayer::LateUpdate() {
  const Transform* target = player.get();
  if (target == nullptr) return;
  const Vector3 position = transform()->position();
  transform()->position(position + (target->position() + offset - position) *
                                       Mathf::Clamp01(Time::deltaTime() * speed));
}

}  // namespace swarm
