/*
 * Places the object at a point computed from the target's own axes, then turns it part of the way
 * towards the target each frame.
 */
#include "game/player/CameriaTrack.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace swarm {

void CameriaTrack::LateUpdate() {
  const Transform* target = player.get();
  if (target == nullptr) return;
  // With hight 3 and foward 5, an unrotated target at the origin gives (0, 3, -5).
  off = target->position() + target->up() * hight - target->forward() * foward;
  // Smoothing time 0: the damped move arrives at once.
  transform()->position(Vector3::SmoothDamp(transform()->position(), off, ve, 0.0f, Mathf::Infinity,
                                            Time::deltaTime()));
  angel = Quaternion::LookRotation(target->position() - off);
  transform()->rotation(
      Quaternion::Slerp(transform()->rotation(), angel, Time::deltaTime() * speed));
}

}  // namespace swarm
