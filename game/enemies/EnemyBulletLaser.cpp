/*
 * Carries one laser from Fire to its removal. Fire stores the damage and starts Beam, whose
 * toggling of the hit box produces the touches that OnTriggerEnter receives. Stop silences the
 * beam but leaves the object in place.
 */
#include "game/enemies/EnemyBulletLaser.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/time/Time.h"
#include "game/player/PlayerController.h"

namespace swarm {

void EnemyBulletLaser::Awake() {
  SetBox(false);
}

void EnemyBulletLaser::Fire(int dam, float waitTime) {
  damage_ = dam;
  if (firePoint) firePoint->Play();
  StartCoroutine(Beam(waitTime));
}

void EnemyBulletLaser::Stop() {
  StopAllCoroutines();
  SetBox(false);
  if (firePoint) firePoint->Stop();
  if (laser) laser->Stop();
}

Routine EnemyBulletLaser::Beam(float waitTime) {
  co_await WaitForSeconds(waitTime);
  if (laser) laser->Play();
  bool on = false;
  for (float shone = 0.0f; shone < lifeTime; shone += Time::deltaTime()) {
    // The first pass switches the box on; after an odd number of passes it is still on, so the
    // SetBox(false) after the loop must stay.
    on = !on;
    SetBox(on);
    co_await NextFrame();
  }
  SetBox(false);
  if (firePoint) firePoint->Stop();
  if (laser) laser->Stop();
  Destroy(gameObject(), 2.0f);
}

void EnemyBulletLaser::OnTriggerEnter(Collider* other) {
  if (hit_ || !other) return;
  if (other->gameObject()->name().find("Player") == std::string::npos) return;
  // Several touches may be reported in one step; the beam hurts once.
  hit_ = true;
  SetBox(false);
  if (PlayerController* hero = PlayerController::instance) hero->TakeDamage(damage_);
  Destroy(gameObject());
}

void EnemyBulletLaser::SetBox(bool on) {
  if (boxCollider) boxCollider->enabled(on);
}

}  // namespace swarm
