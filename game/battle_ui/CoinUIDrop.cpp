/*
 * Spawns coins one by one from a coroutine and hands each to its own CoinAnim, which does the
 * flying.
 */
#include "game/battle_ui/CoinUIDrop.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/resources/Instantiate.h"
#include "game/battle_ui/CoinAnim.h"

namespace swarm {

void CoinUIDrop::StartAnim(int size) {
  if (size <= 0 || !coin.build) return;
  StartCoroutine(Release(size));
}

Routine CoinUIDrop::Release(int size) {
  for (int left = size; left > 0; --left) {
    // Read again for each coin, so a moving effect releases the later ones from its new place.
    const Vector3 from = transform()->position();
    const float a = static_cast<float>(Random::Range(-50, 50));
    const float b = static_cast<float>(Random::Range(20, 50));
    if (GameObject* go = Instantiate(coin, transform())) {
      go->transform()->position(from + Vector3(a, b, 0.0f));
      // The effect's own height is the drop level, below the raised spawn point.
      if (CoinAnim* anim = go->GetComponent<CoinAnim>()) anim->Shot(target.get(), from.y);
    }
    co_await WaitForSeconds(0.05f);
  }
}

}  // namespace swarm
