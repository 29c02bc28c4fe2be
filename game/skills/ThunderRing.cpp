/*
 * Turns one record into a ring that sweeps out and back once. Init stores damage and size and
 * starts the Ring coroutine, which rescales the object through Place every frame, while
 * OnTriggerEnter hits what the moving edge reaches. The two sides share hitBackEnemy, which Ring
 * clears at the turning point.
 */
#include "game/skills/ThunderRing.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/resources/Instantiate.h"
#include "engine/time/Time.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/HitSource.h"
#include "game/player/PlayerController.h"
#include "game/skills/SkillMsg2.h"
#include "game/skills/WeaponType.h"

namespace swarm {

void ThunderRing::Init(SkillMsg2* record) {
  if (!record) return;
  const auto L = static_cast<std::size_t>(record->level < 0 ? 0 : record->level);
  skillID = record->SkillID;
  AttackPercent = record->HurtPercent.At(L, 0.0f);
  const float attack = PlayerController::instance ? PlayerController::instance->tempattack : 0.0f;
  attackPower = AttackPercent * attack;
  maxSize = record->AttackRange.At(L, 0.0f);
  minSize = 0.5f;
  hitBackEnemy = true;
  // A repeated Init starts the sweep over; two Ring routines would fight over the scale, and the
  // older one would destroy the object early.
  StopCoroutine(ring_);
  ring_ = StartCoroutine(Ring());
}

void ThunderRing::UpdateSize(int, int, float) {}

void ThunderRing::Place(float size) {
  if (const PlayerController* hero = PlayerController::instance)
    transform()->position(hero->transform()->position());
  transform()->localScale(Vector3(size, 1.0f, size));
}

Routine ThunderRing::Ring() {
  float t = 0.0f;
  // The first placement comes before any wait, so the ring starts on the hero at minSize.
  Place(minSize);
  while (t < kGrowSeconds) {
    co_await NextFrame();
    t += Time::deltaTime();
    // With a maxSize of 4, a quarter second into the growth gives 0.5 + 3.5 × 0.25 = 1.375.
    Place(Mathf::Lerp(minSize, maxSize, t / kGrowSeconds));
  }
  hitBackEnemy = false;
  t = 0.0f;
  while (t < kGrowSeconds) {
    co_await NextFrame();
    t += Time::deltaTime();
    Place(Mathf::Lerp(maxSize, minSize, t / kGrowSeconds));
  }
  Destroy(gameObject());
}

void ThunderRing::OnTriggerEnter(Collider* other) {
  GameObject* go = other ? other->gameObject() : nullptr;
  Enemy* enemy = go ? go->GetComponent<Enemy>() : nullptr;
  if (!enemy) return;
  const Vector3 at = go->transform()->position() + Vector3(0.0f, 1.0f, 0.0f);
  if (hitfx) Destroy(Instantiate(*hitfx, at, Quaternion::identity()), kHitFxSeconds);
  const float crit = PlayerController::instance ? PlayerController::instance->crit : 0.0f;
  const HitSource credit(skillID);
  // The critical roll is made anew for each monster, while attackPower stays as it was at Init.
  enemy->TakeDamage(static_cast<int>(attackPower), Random::value() < crit, WeaponType::Def,
                    hitBackEnemy, false);
}

}  // namespace swarm
