/*
 * Init places the zone and starts the Strikes coroutine, which asks the GameManager anew for the
 * enemies in range before every blow, so the victims can change from one strike to the next.
 */
#include "game/skills/SwordsRain.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/HitSource.h"
#include "game/frame/GameManager.h"
#include "game/player/PlayerController.h"
#include "game/skills/SkillMsg2.h"
#include "game/skills/WeaponType.h"

namespace swarm {

void SwordsRain::Init(SkillMsg2* record) {
  if (!record) return;
  const Vector3& at = record->targetPos;
  // A targetPos of exactly (0, 0, 0) counts as unset and leaves the zone where it was spawned.
  if (at.x != 0.0f || at.y != 0.0f || at.z != 0.0f) transform()->position(at);
  range = record->AttackRange.At(0, 0.0f);
  skillID = record->SkillID;
  StartCoroutine(Strikes());
}

Routine SwordsRain::Strikes() {
  const int attack =
      PlayerController::instance ? static_cast<int>(PlayerController::instance->tempattack) : 0;
  std::vector<GameObject*> victims;
  for (int strike = 0; strike < kStrikes; ++strike) {
    co_await WaitForSeconds(kStrikeGap);
    // A strike without a GameManager is skipped but still counted, so the zone's life stays about
    // 6 × 0.5 s + 1 s = 4 s.
    if (!GameManager::instance) continue;
    GameManager::instance->GetRangeEnemy(transform()->position(), range, victims);
    const HitSource credit(skillID);
    for (GameObject* go : victims)
      if (Enemy* enemy = go->GetComponent<Enemy>())
        enemy->TakeDamage(attack, true, WeaponType::Def, false, false);
  }
  Destroy(gameObject(), 1.0f);
}

}  // namespace swarm
