#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/SphereCollider.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "game/enemies/Enemy.h"
#include "game/frame/GameManager.h"
#include "game/frame/IOnDestory.h"
#include "game/frame/ObjectPool.h"
#include "game/player/CameraFllow.h"
#include "game/player/PlayerController.h"
#include "game/scene/BuildSwords.h"
#include "game/skills/SwordsAttack.h"
#include "tests/support/harness.h"

namespace swarm::test {

struct Hit {
  std::string enemy;
  int damage;
  bool crit;
  WeaponType type;
};

// A monster that stands still and writes down every hit it takes.
class Dummy : public Enemy {
 public:
  std::vector<Hit>* log = nullptr;
  void TakeDamage(int hit, bool crit, WeaponType type, bool /*hitBack*/, bool /*frozen*/) override {
    if (log) log->push_back({gameObject()->name(), hit, crit, type});
  }
};

// Counts the returns of the copy it sits on.
class ReturnCounter : public Component, public IOnDestory {
 public:
  int returns = 0;
  void OnDestorys() override { ++returns; }
};

// The real scene, booted headless, in `playing` with the hero at the origin and throwing
// nothing itself (no swords owned), the camera held 20 above looking down so the enemy list
// sees the dummies near the origin.
class SwordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.Boot();
    gm = GameManager::instance;
    hero = PlayerController::instance;
    pool = ObjectPool::Instance();
    ASSERT_NE(gm, nullptr);
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(pool, nullptr);
    BuildSwords::RegisterTemplates();
    gm->mStatus = GameStatus::playing;
    hero->swct = 0;
    hero->transform()->position(Vector3::zero());
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    if (auto* follow = camera->GetComponent<CameraFllow>()) follow->enabled(false);
    camera->orthographic(false);
    camera->fieldOfView(50.0f);
    camera->transform()->position(Vector3(0.0f, 20.0f, 0.0f));
    camera->transform()->rotation(Quaternion::Euler(90.0f, 0.0f, 0.0f));
    h.Frames(1);
  }

  Dummy* MakeDummy(const std::string& name, const Vector3& position) {
    GameObject* go = GameObject::Create(name);
    go->tag("Enemy");
    go->layer("Enemy");
    go->transform()->position(position);
    auto* body = go->AddComponent<SphereCollider>();
    body->radius(0.5f);
    body->center(Vector3(0.0f, 0.6f, 0.0f));
    auto* dummy = go->AddComponent<Dummy>();
    dummy->log = &hits;
    return dummy;
  }

  // A sword from the pool, written and thrown as the hero throws one.
  SwordsAttack* Throw(GameObject* target, int attack, int strikes,
                      const Vector3& from = Vector3(0.0f, 1.0f, -3.0f),
                      const Quaternion& rotation = Quaternion::identity(),
                      const std::string& form = "Skill/Swords/Normal") {
    const Prefab* prefab = Resources::LoadPrefab(form);
    EXPECT_NE(prefab, nullptr) << form;
    if (!prefab) return nullptr;
    GameObject* go = pool->CreateObject(prefab->name, prefab, from, rotation);
    auto* sword = go ? go->GetComponent<SwordsAttack>() : nullptr;
    EXPECT_NE(sword, nullptr);
    if (!sword) return nullptr;
    sword->attack = attack;
    sword->crit = 0.0f;
    sword->huirtCount = strikes;
    sword->Init(target, 0, from, rotation);
    return sword;
  }

  static bool Out(const SwordsAttack* sword) {
    return sword->attacked && !sword->gameObject()->activeSelf();
  }

  std::vector<int> Damages() const {
    std::vector<int> d;
    for (const Hit& hit : hits) d.push_back(hit.damage);
    return d;
  }
  std::vector<std::string> Struck() const {
    std::vector<std::string> s;
    for (const Hit& hit : hits) s.push_back(hit.enemy);
    return s;
  }

  Harness h;
  GameManager* gm = nullptr;
  PlayerController* hero = nullptr;
  ObjectPool* pool = nullptr;
  std::vector<Hit> hits;
};

}  // namespace swarm::test
