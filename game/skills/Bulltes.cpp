/*
 * Runs a skill shot from launch to removal. Init copies the record's values for its level, starts
 * the mover and schedules the end of the object's life. After that, contacts drive it:
 * OnTriggerEnter deals the damage, spends hurtCount and then ends the shot, lets it fly on or
 * turns it towards another monster.
 */
#include "game/skills/Bulltes.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/resources/Instantiate.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/HitSource.h"
#include "game/player/PlayerController.h"
#include "game/skills/MoveBase.h"
#include "game/skills/SkillMsg2.h"
#include "game/skills/WeaponType.h"

namespace swarm {
namespace {

float HeroAttack() {
  return PlayerController::instance ? PlayerController::instance->tempattack : 0.0f;
}
float HeroCrit() {
  return PlayerController::instance ? PlayerController::instance->crit : 0.0f;
}

// One buffer for every jump query: contacts come one at a time on the main thread.
std::vector<Collider*>& JumpBuffer() {
  static std::vector<Collider*> buffer;
  return buffer;
}

}  // namespace

void Bulltes::OnEnable() {
  // An attackPower below 10 counts as not set and is replaced by the hero's attack; Init
  // overwrites it in any case.
  if (attackPower < 10.0f) attackPower = HeroAttack();
  if (hurtCount <= 0) hurtCount = 1;
}

void Bulltes::Init(SkillMsg2* record) {
  if (!record) return;
  // A negative level reads entry 0; cast directly, it would become a huge index.
  const auto L = static_cast<std::size_t>(record->level < 0 ? 0 : record->level);
  lifeTime = record->duration.At(L, 0.0f);
  hurtCount = record->hurtCount.At(L, 0);
  movespeed = record->moveSpeed.At(L, 0.0f);
  attackRange = record->AttackRange.At(L, 0.0f);
  targetPos = record->targetPos;
  moveBack = record->moveback;
  popupTarget = record->popupTarget;
  skillID = record->SkillID;
  // Here attackRange is the damage factor: attack 20 with 1.5 gives 30. The mover receives the
  // same number.
  attackPower = HeroAttack() * attackRange;
  if (move) move->StartMove(movespeed, attackRange, targetPos, moveBack);
  byTimer = record->existType == ExistType::bytimer;

  // With lifeTime 3 and stand 2 the shot stops after 3 seconds and is removed 2 seconds later.
  if (stand > 0.0f) {
    Invoke("Stand", lifeTime, [this] {
      if (move) move->StopMove();
      Destroy(gameObject(), stand);
    });
  } else {
    Destroy(gameObject(), lifeTime);
  }
}

void Bulltes::UpdateSize(int, int, float) {}

void Bulltes::ShowFx(const Vector3& position) const {
  if (!fx) return;
  Destroy(Instantiate(*fx, position, Quaternion::identity()), kFxSeconds);
}

void Bulltes::OnTriggerEnter(Collider* other) {
  GameObject* go = other ? other->gameObject() : nullptr;
  // Only the latest object hit is remembered, so touching it again does nothing until another
  // enemy has been hit in between.
  if (!go || !go->CompareTag("Enemy") || g == go) return;
  g = go;
  if (hurtCount <= 0) return;

  // Read before the damage, so the later steps use the place of contact whatever TakeDamage does
  // to the monster.
  const Vector3 at = go->transform()->position();
  if (Enemy* enemy = go->GetComponent<Enemy>()) {
    const HitSource credit(skillID);
    const bool crit = Random::value() < HeroCrit();
    const int damage = static_cast<int>(attackPower);
    if (thund) {
      ShowFx(at + Vector3(0.0f, 1.0f, 0.0f));
      enemy->TakeDamage(damage, crit, WeaponType::Def, hitBack, frozen);
      hurtCount = 2;
      movespeed = 0.0f;
      return;
    }
    if (pois) {
      enemy->PoisonMinus(static_cast<float>(damage), 1.0f, 10.0f);
      enemy->TakeDamage(damage, crit, WeaponType::Def, hitBack, frozen);
      // Refilled on every hit: the decrement below leaves 1, so hits alone don't use up a poison
      // shot.
      hurtCount = 2;
    } else {
      if (!ice) ShowFx(at + Vector3(0.0f, 1.0f, 0.0f));
      enemy->TakeDamage(damage, crit, WeaponType::Def, hitBack, frozen);
    }
  }
  // A shot with no speed neither spends hits nor jumps; its scheduled removal ends it.
  if (movespeed == 0.0f) return;
  // With hurtCount 3 the third hit ends the shot; one that lives by timer keeps its count.
  if (!byTimer) --hurtCount;

  if (hurtCount <= 0) {
    if (move) move->StopMove();
    transform()->position(at);
    Destroy(gameObject());
    return;
  }
  if (!popupTarget) return;

  transform()->position(at + Vector3(0.0f, 1.0f, 0.0f));
  std::vector<Collider*>& found = JumpBuffer();
  const int n =
      Physics::OverlapSphereNonAlloc(at, kPopupRange, found, LayerMask::GetMask({"Enemy"}).value);
  // Must come before the lookup below, where n = 0 would give index -1.
  if (n <= 0) {
    Destroy(gameObject());
    return;
  }
  transform()->LookAt(found[static_cast<std::size_t>(n - 1)]->transform()->position() +
                      Vector3(0.0f, 1.0f, 0.0f));
  // Restarted after LookAt, so the shot already faces its new target when it moves forward.
  if (move) move->StartMove(movespeed, MoveType::forward, attackRange, Vector3(), false);
}

}  // namespace swarm
