/*
 * Holds a damage trigger on the hero and blinks it, because a trigger that is switched on again
 * reports the monsters already inside as new entries. Start launches the endless Pulse coroutine,
 * Update carries the aura along, and OnTriggerEnter deals one hit per entry.
 */
#include "game/skills/ThunderCompose.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/resources/Prefab.h"
#include "game/audio/SoundManager.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/HitSource.h"
#include "game/frame/ObjectPool.h"
#include "game/player/PlayerController.h"
#include "game/skills/SkillMsg2.h"
#include "game/skills/WeaponType.h"

namespace swarm {

void ThunderCompose::Init(SkillMsg2* record) {
  if (record) skillID = record->SkillID;
}

void ThunderCompose::UpdateSize(int, int, float) {}

void ThunderCompose::Start() {
  // A collider assigned beforehand is kept; the lookup only fills an empty field.
  if (!sphereCollider) sphereCollider = GetComponent<SphereCollider>();
  StartCoroutine(Pulse());
}

Routine ThunderCompose::Pulse() {
  for (;;) {
    if (sphereCollider) sphereCollider->enabled(false);
    // With the defaults the trigger rests 0.3 − 0.1 = 0.2 s and works 0.1 s, one hit every 0.3 s
    // or so. The max keeps a coolingTimer below 0.1 from asking for a negative wait.
    co_await WaitForSeconds(std::max(0.0f, coolingTimer - kOnSeconds));
    if (sphereCollider) sphereCollider->enabled(true);
    co_await WaitForSeconds(kOnSeconds);
  }
}

void ThunderCompose::Update() {
  if (const PlayerController* hero = PlayerController::instance)
    transform()->position(hero->transform()->position());
}

void ThunderCompose::OnTriggerEnter(Collider* other) {
  GameObject* go = other ? other->gameObject() : nullptr;
  const PlayerController* hero = PlayerController::instance;
  if (!go || !go->CompareTag("Enemy") || !hero || hero->isdie) return;
  if (fx2) {
    ObjectPool* pool = ObjectPool::Instance();
    if (GameObject* effect =
            pool->CreateObject(fx2->name, fx2, go->transform()->position(), Quaternion::identity()))
      pool->CollectObject(effect, kFxSeconds);
  }
  // The effect and the sound need only the "Enemy" tag; damage also needs the component.
  if (Enemy* enemy = go->GetComponent<Enemy>()) {
    const HitSource credit(skillID);
    enemy->TakeDamage(static_cast<int>(AddAttack * hero->tempattack), false, WeaponType::Def, false,
                      false);
  }
  if (clip && SoundManager::_instance) SoundManager::_instance->PlaySound(clip);
}

}  // namespace swarm
