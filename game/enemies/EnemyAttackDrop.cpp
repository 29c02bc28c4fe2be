/*
 * Drops a weapon's bombs: Fire stores the aim point and the damage, then hands each landing place
 * to Drop, which reads the damage back from the attack field.
 */
#include "game/enemies/EnemyAttackDrop.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/resources/Instantiate.h"
#include "game/enemies/EnemyBulletDrop.h"
#include "game/player/PlayerController.h"

namespace swarm {

void EnemyAttackDrop::Fire(int dam, float /*waitTime*/) {
  PlayerController* hero = PlayerController::instance;
  target = hero ? hero->transform()->position()
                : transform()->position() + transform()->forward() * 5.0f;
  attack = dam;
  Drop(target);
  if (bulletSize < 2) return;
  // The early return above keeps this divisor at 1 or more. With bulletSize 5 and minusAngle 0 the
  // step is 90, so the ring bombs land at 90, 180, 270 and 360 degrees.
  const float step = 360.0f / static_cast<float>(bulletSize - 1);
  for (int i = 1; i < bulletSize; ++i) {
    const Quaternion turn =
        Quaternion::Euler(0.0f, step * static_cast<float>(i) - minusAngle, 0.0f);
    Drop(target + (turn * Vector3::forward()) * bulletDistance);
  }
}

void EnemyAttackDrop::Drop(const Vector3& position) {
  if (!bullet) return;
  GameObject* bomb = Instantiate(*bullet, position, Quaternion::identity());
  if (!bomb) return;
  if (auto* drop = bomb->GetComponent<EnemyBulletDrop>()) drop->Fire(attack, waitTimer);
}

}  // namespace swarm
