/*
 * Plays one melee move per Fire, on the monster that carries the weapon. Fire records the delay,
 * damage and target point in fields, and Move waits and then picks the leap, the charge or the
 * blow by attackType. The first two shift the parent transform directly.
 */
#include "game/enemies/EnemyNearAttack.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "game/player/PlayerController.h"

namespace swarm {

void EnemyNearAttack::Fire(int dam, float waitTime) {
  // Without this, two moves could write the parent's position in the same frame.
  StopAllCoroutines();
  waitTimer = waitTime;
  attack = dam;
  PlayerController* hero = PlayerController::instance;
  targetPos = hero ? hero->transform()->position() : transform()->position();
  StartCoroutine(Move());
}

Routine EnemyNearAttack::Move() {
  co_await WaitForSeconds(waitTimer);
  switch (attackType) {
    case AttackPattern::jump:
      co_await Jump();
      break;
    case AttackPattern::shock:
      co_await Shock();
      break;
    case AttackPattern::def:
      Blow();
      break;
  }
}

Routine EnemyNearAttack::Jump() {
  Transform* body = transform()->parent();
  if (!body) co_return;
  const Vector3 start = body->position();
  const Vector3 target = targetPos;
  float t = 0.0f;
  while (t < 1.0f) {
    // Growing by 2 per second, t makes the leap last half a second.
    t += Time::deltaTime() * 2.0f;
    if (t >= 1.0f) break;
    body->position(start + (target - start) * t +
                   Vector3(0.0f, curve.Evaluate(t) * addHeight, 0.0f));
    co_await NextFrame();
  }
  // The loop leaves before drawing t >= 1, so this line lands the body exactly on the target.
  body->position(target);
}

Routine EnemyNearAttack::Shock() {
  MLog::Log("冲撞");
  Transform* body = transform()->parent();
  if (!body) co_return;
  const Vector3 start = body->position();
  const float d = Vector3::Distance(transform()->position(), targetPos);
  // The facing at this moment sets the direction. With the target 6 units away, the charge covers
  // 12.
  const Vector3 end = start + body->forward() * (2.0f * d);
  float t = 0.0f;
  while (t < 1.0f) {
    t += Time::deltaTime() * 2.0f;
    body->position(Vector3::Lerp(start, end, t));
    if (t >= 1.0f) break;
    co_await NextFrame();
  }
}

void EnemyNearAttack::Blow() {
  PlayerController* hero = PlayerController::instance;
  if (!hero) return;
  if (Vector3::Distance(hero->transform()->position(), transform()->position()) <= kBlowReach)
    hero->TakeDamage(attack);
}

}  // namespace swarm
