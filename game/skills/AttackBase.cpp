/*
 * Supplies the shared steps of the elemental attack objects: empty attack starters to override,
 * the way from a touched collider to its monster, the damage call and the delayed return to the
 * pool. EnemyOf's result can go straight into Hurt, which ignores null.
 */
#include "game/skills/AttackBase.h"

#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/HitSource.h"
#include "game/frame/ObjectPool.h"
#include "game/player/PlayerController.h"
#include "game/skills/WeaponType.h"

namespace swarm {

void AttackBase::Attack(float) {}
void AttackBase::Attack(float, float, float) {}
void AttackBase::Attack(float, const Vector3&) {}
void AttackBase::Attack(float, float, Transform*) {}
void AttackBase::Attack(float, float, const Vector3&) {}

Enemy* AttackBase::EnemyOf(Collider* other) {
  GameObject* go = other ? other->gameObject() : nullptr;
  if (!go || !go->CompareTag("Enemy")) return nullptr;
  return go->GetComponent<Enemy>();
}

void AttackBase::Hurt(Enemy* enemy, float hit, int source) {
  if (!enemy) return;
  const float crit = PlayerController::instance ? PlayerController::instance->crit : 0.0f;
  const bool critical = Random::value() < crit;
  // Named so that it lives until Hurt returns; an unnamed temporary would be gone before
  // TakeDamage runs.
  const HitSource credit(source);
  enemy->TakeDamage(static_cast<int>(hit), critical, WeaponType::Def, false, false);
}

void AttackBase::ReturnAfter(float seconds) {
  ObjectPool::Instance()->CollectObject(gameObject(), seconds);
}

}  // namespace swarm
