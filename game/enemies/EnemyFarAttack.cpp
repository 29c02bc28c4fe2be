/*
 * Fires a single shell at a spot fixed when Fire is called. Shot then runs the warning, the flight
 * and the impact in one coroutine, reading the stored target and damage throughout. The flags
 * firing_ and spent_ are never cleared, which is what limits the object to one shot.
 */
#include "game/enemies/EnemyFarAttack.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "game/audio/SoundManager.h"
#include "game/player/PlayerController.h"

namespace swarm {

void EnemyFarAttack::Awake() {
  ShowRange(false);
}

void EnemyFarAttack::Fire(int dam, float waitTime) {
  // The boss keeps calling a weapon that is already on its way out.
  if (spent_ || firing_) return;
  PlayerController* hero = PlayerController::instance;
  // Copied once, so a hero who walks away during the warning or the flight can leave the blast
  // radius.
  target = hero ? hero->transform()->position() : transform()->position();
  damage = static_cast<float>(dam);
  firing_ = true;
  StartCoroutine(Shot(waitTime));
}

void EnemyFarAttack::Stop() {
  if (spent_) return;
  spent_ = true;
  StopAllCoroutines();
  if (bullet) bullet->Stop();
  ShowRange(false);
  Destroy(gameObject());
}

Routine EnemyFarAttack::Shot(float waitTime) {
  // The mark and the explosion are children of the weapon, which walks with its monster: they
  // are put back on the target every frame until the shell lands.
  PlaceAtTarget();
  ShowRange(true);
  for (float waited = 0.0f; waited < waitTime; waited += Time::deltaTime()) {
    co_await NextFrame();
    PlaceAtTarget();
  }
  if (fire) fire->Play();
  if (bullet) bullet->Play();
  if (SoundManager::_instance) SoundManager::_instance->PlaySound(clip_fire, false);
  // Taken once, so the flight keeps its starting point while the monster moves on.
  const Vector3 muzzle = fire ? fire->transform()->position() : transform()->position();
  float t = 0.0f;
  while (true) {
    // With flySpeed 1 the flight lasts about a second; with 2, half of that.
    t += flySpeed * Time::deltaTime();
    if (bullet) bullet->transform()->position(Vector3::Lerp(muzzle, target, t));
    if (t >= 1.0f) break;
    co_await NextFrame();
    PlaceAtTarget();
  }
  if (bullet) bullet->Stop();
  PlaceAtTarget();
  if (Boom) Boom->Play();
  if (SoundManager::_instance) SoundManager::_instance->PlaySound(clip_boom, false);
  ShowRange(false);
  if (PlayerController* hero = PlayerController::instance)
    if (Vector3::Distance(hero->transform()->position(), target) <= HitRange)
      hero->TakeDamage(static_cast<int>(damage));
  // Set before the delayed removal, so a Stop within those 2 s returns early and does not cut the
  // explosion short.
  spent_ = true;
  Destroy(gameObject(), 2.0f);
}

void EnemyFarAttack::PlaceAtTarget() {
  if (Boom) Boom->transform()->position(target);
  if (GameObject* mark = range.get())
    mark->transform()->position(target + Vector3(0.0f, 0.1f, 0.0f));
}

void EnemyFarAttack::ShowRange(bool show) {
  if (GameObject* mark = range.get()) mark->SetActive(show);
}

}  // namespace swarm
