/*
 * Prepares what the benchmarks share: an asset root derived from this source file's own path, and
 * a crowd of pooled monsters with their behaviour switched off.
 */
#include "bench/BenchSupport.h"

#include <cstdlib>
#include <string>

#include "engine/anim/MeshAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/data/AssetFiles.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/resources/Resources.h"
#include "game/enemies/Enemy.h"
#include "game/frame/ObjectPool.h"

namespace swarm::bench {

void UseRepositoryAssets() {
  if (std::getenv("SWARM_ASSETS")) return;
  const std::string file = __FILE__;
  const std::size_t at = file.rfind("/bench/");
  // "/src/bench/BenchSupport.cpp" gives "/src/assets"; a path without "/bench/" leaves the root as
  // it was.
  if (at != std::string::npos) AssetFiles::SetRoot(file.substr(0, at) + "/assets");
}

std::vector<GameObject*> StandingCrowd(int count, float radius) {
  std::vector<GameObject*> crowd;
  RandomGenerator& rng = Random::generator();
  const Prefab* monster = Resources::LoadPrefab("Enemy/10000");
  // A null template ends the loop at once and gives an empty crowd.
  for (int i = 0; i < count && monster; ++i) {
    const Vector2 p = rng.insideUnitCircle() * radius;
    GameObject* go = ObjectPool::Instance()->CreateObject(
        monster->name, monster, Vector3(p.x, 0.0f, p.y), Quaternion::identity());
    auto* enemy = go->GetComponent<Enemy>();
    enemy->InitEnemy(3, false, false);
    // Set after InitEnemy, so these values stand whatever it assigned.
    enemy->hp = enemy->curryHP = 2000000000;
    enemy->enabled(false);
    if (enemy->agent) enemy->agent->enabled(false);
    if (auto* anim = go->GetComponent<MeshAnimator>()) anim->enabled(false);
    crowd.push_back(go);
  }
  return crowd;
}

}  // namespace swarm::bench
