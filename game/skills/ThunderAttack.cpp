/*
 * Flies a pooled bolt to its target and lets it hurt only after arrival. OnEnable resets the copy,
 * Attack stores the values and starts the Bolt coroutine, and Bolt moves the object, shows the
 * strike and books the return to the pool. OnTriggerEnter then deals the damage through Hurt.
 */
#include "game/skills/ThunderAttack.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/SphereCollider.h"
#include "engine/resources/Prefab.h"
#include "engine/time/Time.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/HitSource.h"
#include "game/frame/ObjectPool.h"

namespace swarm {

void ThunderAttack::OnEnable() {
  if (sphereCollider) sphereCollider->enabled(false);
  if (strike) strike->SetActive(false);
  struck_ = false;
}

void ThunderAttack::Attack(float) {}

void ThunderAttack::Attack(float attack, const Vector3& point) {
  hurt = attack;
  target = point;
  // A second Attack during a flight must end the first one, or two Bolt routines would write the
  // position in the same frames.
  StopCoroutine(bolt_);
  bolt_ = StartCoroutine(Bolt());
}

Routine ThunderAttack::Bolt() {
  Transform* t = transform();
  const Vector3 start = t->position();
  const Vector3 end(target.x, kStrikeHeight, target.z);
  for (float k = 0.0f; k < 1.0f;) {
    // k is the share of the flight done: at 0.05 s a frame it runs 0.3, 0.6, 0.9, 1.2, so the loop
    // ends after four steps.
    k += Time::deltaTime() / kFlightSeconds;
    t->position(Vector3::Lerp(start, end, k));
    co_await NextFrame();
  }
  if (strike) strike->SetActive(true);
  if (landFx) landFx->Play();
  struck_ = true;
  if (sphereCollider) sphereCollider->enabled(true);
  ReturnAfter(kLifeSeconds);
}

void ThunderAttack::OnTriggerEnter(Collider* other) {
  Enemy* enemy = EnemyOf(other);
  if (!enemy) return;
  if (fx) {
    ObjectPool* pool = ObjectPool::Instance();
    const Vector3 at = enemy->transform()->position() + Vector3(0.0f, 1.0f, 0.0f);
    if (GameObject* effect = pool->CreateObject(fx->name, fx, at, Quaternion::identity()))
      pool->CollectObject(effect, kFxSeconds);
  }
  // Contacts come only after the strike, whose return (three seconds on) is always the earlier.
  Hurt(enemy, range * hurt, HitSource::kThunder);
}

}  // namespace swarm
