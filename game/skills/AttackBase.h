#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "game/skills/HurtType.h"
#include "game/skills/MoveType.h"
#include "game/skills/ShotType.h"

namespace swarm {

class Collider;
class Enemy;
class Transform;

// Base of the elemental attack objects (ice shards, the fire patch, the poison cloud, the gust,
// the thunder bolt): short-lived pooled copies that animate, hurt the monsters they touch and go
// back to the pool. The elemental missiles spawn them with the hero's attack; the skill showcase
// spawns the same objects with damage 0.
//
// A hit deals `range` × the attack handed over, truncated, with a critical roll against the
// hero's crit, as plain (Def) damage without knock-back or freeze.
class AttackBase : public Component {
 public:
  // Carried by the templates, not read.
  HurtType hurtType = HurtType::single;
  ShotType shotType = ShotType::curryPoint;
  MoveType moveType = MoveType::forward;
  // Damage factor of a hit; the missiles set the element's HurtPercent_ before attacking.
  float range = 0.6f;
  // Carried, not read.
  float HitRange = 3.0f;

  // The five ways an attack is started; each does nothing unless the element uses it.
  virtual void Attack(float attack);
  virtual void Attack(float attack, float hrtrange, float attackrange);
  // Towards a point.
  virtual void Attack(float attack, const Vector3& target);
  // At an object.
  virtual void Attack(float attack, float hrtrange, Transform* target);
  // Along a direction.
  virtual void Attack(float attack, float speed, const Vector3& dir);

  // Seconds a hit effect taken from the pool stays out.
  static constexpr float kFxSeconds = 3.0f;

 protected:
  // The monster behind a contact: an object tagged "Enemy" that carries an Enemy component.
  static Enemy* EnemyOf(Collider* other);
  // `hit` truncated, critical when a uniform draw is below the hero's crit; counted for
  // `source` (a HitSource code) in the run's kills.
  static void Hurt(Enemy* enemy, float hit, int source);
  // Back to the pool after `seconds` of game time (a copy the pool never handed out is only
  // deactivated).
  void ReturnAfter(float seconds);
};

}  // namespace swarm
