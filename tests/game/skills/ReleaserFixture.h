#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Camera.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/resources/Resources.h"
#include "game/enemies/Enemy.h"
#include "game/frame/GameManager.h"
#include "game/frame/ObjectPool.h"
#include "game/player/CameraFllow.h"
#include "game/player/PlayerController.h"
#include "game/scene/BuildSkillBullets.h"
#include "game/skills/Bulltes.h"
#include "game/skills/SkillMsg2.h"
#include "game/skills/SkillReleaser.h"
#include "tests/support/harness.h"

namespace swarm::test {

// The real scene, booted headless, with the run status `playing`, no wave, the hero at the
// origin facing +z and hit-proof, the skill templates registered and the main camera held
// high above the origin looking down.
class ReleaserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.Boot();
    wasLogging = MLog::enabled();
    MLog::enabled(true);  // the releaser's log lines are part of what is checked
    BuildSkillBullets::RegisterTemplates();
    gm = GameManager::instance;
    hero = PlayerController::instance;
    ASSERT_NE(gm, nullptr);
    ASSERT_NE(hero, nullptr);
    gm->mStatus = GameStatus::playing;
    hero->testWudi = true;
    hero->transform()->SetPositionAndRotation(Vector3::zero(), Quaternion::identity());
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    if (auto* follow = camera->GetComponent<CameraFllow>()) follow->enabled(false);
    camera->orthographic(false);
    camera->fieldOfView(50.0f);
    camera->transform()->position(Vector3(0.0f, 40.0f, 0.0f));
    camera->transform()->rotation(Quaternion::Euler(90.0f, 0.0f, 0.0f));
    h.Frames(1);
  }
  void TearDown() override { MLog::enabled(wasLogging); }

  // A firing record of one level, shooting `prefab` from the releaser.
  static SkillMsg2 Record(int id, const std::string& prefab, int bullets) {
    SkillMsg2 r;
    r.SkillID = id;
    r.skilltype = Skilltype::Skill;
    r.maxLevel = 1;
    r.prefabName = prefab;
    r.shotType = ShotType::curryPoint;
    r.angelType = AngelType::player;
    r.existType = ExistType::bycollider;
    r.bulletsSize = {bullets};
    r.AttackRange = {1.0f};
    r.HurtPercent = {1.0f};
    r.cooltimer = {1.0f};
    r.duration = {5.0f};
    r.moveSpeed = {0.0f};
    r.hurtCount = {1};
    return r;
  }

  SkillReleaser* Releaser(SkillMsg2& record) {
    auto* r = hero->gameObject()->AddComponent<SkillReleaser>();
    r->Init(&record);
    return r;
  }

  // A monster of look 10000 that stands still and does not die of the hits it takes.
  Enemy* Dummy(const Vector3& position) {
    const Prefab* prefab = Resources::LoadPrefab("Enemy/10000");
    EXPECT_NE(prefab, nullptr);
    if (!prefab) return nullptr;
    GameObject* go = ObjectPool::Instance()->CreateObject(prefab->name, prefab, position,
                                                          Quaternion::identity());
    auto* e = go->GetComponent<Enemy>();
    e->InitEnemy(3, false, false);
    e->hp = e->curryHP = 1000000;
    e->enabled(false);
    if (e->agent) e->agent->enabled(false);
    return e;
  }

  // Copies of a template in the scene ("<name>(Clone)"), live and not being destroyed.
  std::vector<GameObject*> Copies(const std::string& name) {
    std::vector<GameObject*> out;
    for (Transform* t : h.scene().roots())
      if (t->gameObject()->name() == name + "(Clone)" && !t->gameObject()->destroyed())
        out.push_back(t->gameObject());
    return out;
  }

  bool wasLogging = false;
  Harness h;
  GameManager* gm = nullptr;
  PlayerController* hero = nullptr;
};

}  // namespace swarm::test
