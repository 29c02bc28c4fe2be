/*
 * Carries one bomb from warning to explosion. Fire fixes the impact point and starts Fall, which
 * waits, lowers the bomb and settles the damage; Stop cancels that routine, so a bomb stopped
 * before landing neither explodes nor hurts.
 */
#include "game/enemies/EnemyBulletDrop.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "game/player/PlayerController.h"

namespace swarm {

void EnemyBulletDrop::Fire(int dam, float waitTime) {
  impact_ = transform()->position();
  if (GameObject* r = ring.get()) {
    r->transform()->position(impact_ + Vector3(0.0f, 0.1f, 0.0f));
    r->SetActive(true);
  }
  if (bullet) {
    bullet->transform()->position(impact_ + Vector3(0.0f, kDropHeight, 0.0f));
    bullet->Play();
  }
  StartCoroutine(Fall(dam, waitTime));
}

void EnemyBulletDrop::Stop() {
  StopAllCoroutines();
  if (bullet) bullet->Stop();
  if (GameObject* r = ring.get()) r->SetActive(false);
}

Routine EnemyBulletDrop::Fall(int dam, float waitTime) {
  co_await WaitForSeconds(waitTime);
  const Vector3 top = impact_ + Vector3(0.0f, kDropHeight, 0.0f);
  float t = 0.0f;
  while (true) {
    // t is the share of the fall completed, so speed 1.5 brings the bomb down in about 0.67 s
    // whatever the height.
    t += speed * Time::deltaTime();
    if (bullet) bullet->transform()->position(Vector3::Lerp(top, impact_, t));
    if (t >= 1.0f) break;
    co_await NextFrame();
  }
  if (bullet) bullet->Stop();
  if (Boom) {
    Boom->transform()->position(impact_);
    Boom->Play();
  }
  if (GameObject* r = ring.get()) r->SetActive(false);
  // The hero's position is read at the moment of landing, so leaving the ring during the warning
  // avoids the damage.
  if (PlayerController* hero = PlayerController::instance)
    if (Vector3::Distance(hero->transform()->position(), impact_) <= HitRange)
      hero->TakeDamage(dam);
  Destroy(gameObject(), 2.0f);
}

}  // namespace swarm
