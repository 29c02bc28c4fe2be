/*
 * Sets a ring of lasers around the weapon in one call, the place and the facing of each worked out
 * from the same turn.
 */
#include "game/enemies/EnemyAttackLaser.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/resources/Instantiate.h"
#include "game/enemies/EnemyBulletLaser.h"

namespace swarm {

void EnemyAttackLaser::Fire(int dam, float /*waitTime*/) {
  attack = dam;
  if (!bullet || bulletSize <= 0) return;
  const Vector3 centre = transform()->position();
  const Vector3 forward = transform()->forward();
  const Quaternion rotation = transform()->rotation();
  const float step = 360.0f / static_cast<float>(bulletSize);
  for (int i = 0; i < bulletSize; ++i) {
    // With bulletSize 4 and minusAngle 45 the angles are -45, 45, 135 and 225. A bulletSize of 0
    // has already returned, so the division above is never by zero.
    const float a = step * static_cast<float>(i) - minusAngle;
    const Quaternion turn = Quaternion::Euler(0.0f, a, 0.0f);
    const Vector3 position =
        centre + (turn * forward) * bulletDistance + Vector3(0.0f, addHeight, 0.0f);
    GameObject* laser = Instantiate(*bullet, position, turn * rotation);
    if (!laser) continue;
    if (auto* beam = laser->GetComponent<EnemyBulletLaser>()) beam->Fire(attack, waitTimer);
  }
}

}  // namespace swarm
