/*
 * Keeps one sword of a circle moving around the hero and lets it hit on contact. The
 * three-argument Init assigns its place and UpdateSize respaces it when the number of swords
 * changes; both only set defProg and radius, which LateUpdate turns into a position.
 * OnTriggerEnter and its delayed callback share canAttack, which limits how often the sword
 * strikes.
 */
#include "game/skills/ThunderSwords.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/PortableMath.h"
#include "engine/physics/Collider.h"
#include "engine/resources/Prefab.h"
#include "engine/time/Time.h"
#include "game/audio/SoundManager.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/HitSource.h"
#include "game/frame/ObjectPool.h"
#include "game/player/PlayerController.h"
#include "game/skills/WeaponType.h"

namespace swarm {
namespace {
constexpr float kTwoPi = 6.2831853f;
}

void ThunderSwords::Init(int index, int max, float range) {
  rindex = index;
  maxSize = max;
  canAttack = true;
  // A circle of no swords has no places; the sword keeps place 0.
  defProg = progress =
      max > 0 ? kTwoPi / static_cast<float>(max) * static_cast<float>(index) : 0.0f;
  radius = range;
}

void ThunderSwords::UpdateSize(int size, float range) {
  maxSize = size;
  // The stored rindex is kept and only the spacing changes: when a circle grows from 2 to 3
  // swords, sword 1 moves from 2π / 2 ≈ 3.14 to 2π / 3 ≈ 2.09 radians.
  defProg = progress =
      size > 0 ? kTwoPi / static_cast<float>(size) * static_cast<float>(rindex) : 0.0f;
  radius = range;
}

void ThunderSwords::Init(SkillMsg2*) {}
void ThunderSwords::UpdateSize(int, int, float) {}

void ThunderSwords::Start() {
  // The angle is counted from this moment, when it equals defProg.
  startTime_ = Time::time();
}

void ThunderSwords::LateUpdate() {
  PlayerController* hero = PlayerController::instance;
  if (!hero) return;
  progress = (Time::time() - startTime_) * rotatrSpeed + defProg;
  if (progress >= 360.0f) progress -= 360.0f;
  const Vector3 centre = hero->transform()->position();
  const Vector3 goal = centre + Vector3(radius * PortableMath::Cos(progress), 1.0f,
                                        radius * PortableMath::Sin(progress));
  Transform* t = transform();
  // The cap at 1 stops a long frame from carrying the sword past its goal.
  t->position(Vector3::Lerp(t->position(), goal, std::min(1.0f, Time::deltaTime() * movespeed)));
  const Vector3 out = t->position() - (centre + Vector3(0.0f, 1.0f, 0.0f));
  // A sword right on the centre has no outward direction, so it keeps its last rotation.
  if (out.sqrMagnitude() > 1e-8f) t->right(out);
}

void ThunderSwords::OnTriggerEnter(Collider* other) {
  GameObject* go = other ? other->gameObject() : nullptr;
  PlayerController* hero = PlayerController::instance;
  if (!go || !go->CompareTag("Enemy") || !canAttack || !hero || hero->isdie) return;
  // The flag drops before the damage, so further contacts are ignored until the callback below
  // raises it. An enemy that entered during the rest must enter again to be hit.
  canAttack = false;
  const Vector3 at = go->transform()->position();
  if (fx2) {
    ObjectPool* pool = ObjectPool::Instance();
    if (GameObject* effect = pool->CreateObject(fx2->name, fx2, at, Quaternion::identity()))
      pool->CollectObject(effect, kFxSeconds);
  }
  const HitSource credit(HitSource::kThunderSwords);
  if (Enemy* enemy = go->GetComponent<Enemy>())
    enemy->TakeDamage(static_cast<int>(AddAttack * hero->tempattack), false, WeaponType::Def, false,
                      false);
  Invoke("CoolDown", coolingTimer, [this] { canAttack = true; });
  if (clip && SoundManager::_instance) SoundManager::_instance->PlaySound(clip);
}

}  // namespace swarm
