#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "game/enemies/Enemy.h"
#include "game/frame/ObjectPool.h"
#include "game/persist/SetInfo.h"
#include "game/skills/MagicAttack.h"
#include "tests/game/skills/ReleaserFixture.h"

namespace swarm::test {

// A monster stand-in that only notes what reaches it: an object tagged "Enemy" on the layer
// "Enemy" with a small collider, whose damage and poison entry points record their arguments.
class HitRecorder : public Enemy {
 public:
  struct Hit {
    int hit;
    bool crit;
    WeaponType type;
    bool hitBack;
    bool frozen;
  };
  struct Poison {
    float hurt, rate, time;
  };
  std::vector<Hit> hits;
  std::vector<Poison> poisons;

  void TakeDamage(int hit, bool crit, WeaponType type, bool hitBack, bool frozen) override {
    hits.push_back({hit, crit, type, hitBack, frozen});
  }
  void PoisonMinus(float hurt, float rate, float time) override {
    poisons.push_back({hurt, rate, time});
  }
};

// The releaser scene (hero at the origin facing +z, status playing) with the hero's crit at 0,
// so every hit's damage is exact, and helpers for the elemental missiles.
class ElementalTest : public ReleaserTest {
 protected:
  void SetUp() override {
    ReleaserTest::SetUp();
    hero->crit = 0.0f;
    missiles = hero->magicAttack;
    ASSERT_NE(missiles, nullptr);
  }

  HitRecorder* Recorder(const Vector3& position, const std::string& name = "recorder") {
    GameObject* go = GameObject::Create(name);
    go->tag("Enemy");
    go->layer("Enemy");
    go->transform()->position(position);
    go->AddComponent<SphereCollider>()->radius(0.4f);
    auto* r = go->AddComponent<HitRecorder>();
    r->enabled(false);  // no behaviour of its own
    return r;
  }

  // The active pooled copies of an elemental template (by its name: "Ice", "Thunder", ...).
  std::vector<GameObject*> Active(const std::string& name) {
    std::vector<GameObject*> out;
    const auto& cache = ObjectPool::Instance()->cache;
    const auto it = cache.find(name);
    if (it == cache.end()) return out;
    for (const Handle<GameObject>& h : it->second)
      if (GameObject* go = h.get(); go && go->activeSelf()) out.push_back(go);
    return out;
  }

  MagicAttack* missiles = nullptr;
};

}  // namespace swarm::test
