#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/resources/Resources.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyBoss.h"
#include "game/enemies/EnemySpwan.h"
#include "game/frame/GameManager.h"
#include "game/frame/ObjectPool.h"
#include "game/player/CameraFllow.h"
#include "game/player/PlayerController.h"
#include "tests/support/harness.h"

namespace swarm::test {

// The real scene, booted headless, with the run status `playing` but no wave running, the hero
// at the origin and the main camera held 20 above it looking straight down (perspective, 50°
// vertical field, portrait): the ground is on screen for |x| < 5.2 and |z| < 9.3.
class EnemyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.Boot();
    gm = GameManager::instance;
    hero = PlayerController::instance;
    pool = ObjectPool::Instance();
    ASSERT_NE(gm, nullptr);
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(pool, nullptr);
    gm->mStatus = GameStatus::playing;
    hero->transform()->position(Vector3::zero());
    HoldCamera();
    h.Frames(1);
  }

  void HoldCamera() {
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    if (auto* follow = camera->GetComponent<CameraFllow>()) follow->enabled(false);
    camera->orthographic(false);
    camera->fieldOfView(50.0f);
    camera->transform()->position(Vector3(0.0f, 20.0f, 0.0f));
    camera->transform()->rotation(Quaternion::Euler(90.0f, 0.0f, 0.0f));
  }

  // A monster as the spawner makes one: from the pool by template name, then set up.
  Enemy* Spawn(const std::string& path, const Vector3& position, int level = 3, bool elite = false,
               bool boss = false) {
    const Prefab* prefab = Resources::LoadPrefab(path);
    EXPECT_NE(prefab, nullptr) << path;
    if (!prefab) return nullptr;
    GameObject* go = pool->CreateObject(prefab->name, prefab, position, Quaternion::identity());
    auto* enemy = go ? go->GetComponent<Enemy>() : nullptr;
    EXPECT_NE(enemy, nullptr);
    if (!enemy) return nullptr;
    enemy->isBoss = boss;
    enemy->InitEnemy(level, elite, boss);
    enemy->InitBar(boss);
    return enemy;
  }
  Enemy* Monster(const Vector3& position, int level = 3) {
    return Spawn("Enemy/10000", position, level);
  }
  EnemyBoss* Boss(const Vector3& position, bool elite, int level = 1) {
    return dynamic_cast<EnemyBoss*>(Spawn("Boss/20000", position, level, elite, !elite));
  }

  Harness h;
  GameManager* gm = nullptr;
  PlayerController* hero = nullptr;
  ObjectPool* pool = nullptr;
};

}  // namespace swarm::test
