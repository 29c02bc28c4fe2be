/*
 * Checks that the particle effect under the hero fires when an experience orb is picked up, not
 * merely when an orb goes back to the pool. Both orbs end up inactive, one collected directly at a
 * distance and one by reaching the hero, so the particle count tells the two paths apart.
 */
#include <gtest/gtest.h>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/resources/Resources.h"
#include "game/progression/DropItem.h"
#include "tests/game/enemies/EnemyFixture.h"

namespace swarm::test {
namespace {

class PickUpSparkleTest : public EnemyTest {
 protected:
  GameObject* Orb(const Vector3& position) {
    const Prefab* prefab = Resources::LoadPrefab("Drop/Exp");
    EXPECT_NE(prefab, nullptr);
    GameObject* go = pool->CreateObject(prefab->name, prefab, position, Quaternion::identity());
    go->GetComponent<DropItem>()->Init(3);
    return go;
  }
  // Gives null when the hero has no child called pickup, so the caller asserts the result before
  // using it.
  ParticleSystem* Sparkles() {
    Transform* t = hero->transform()->Find("pickup");
    return t ? t->gameObject()->GetComponent<ParticleSystem>() : nullptr;
  }
};

TEST_F(PickUpSparkleTest, AnOrbReachingTheHeroSparklesAndOnePooledFarAwayDoesNot) {
  ParticleSystem* sparkles = Sparkles();
  ASSERT_NE(sparkles, nullptr);
  EXPECT_EQ(sparkles->particleCount(), 0) << "nothing before a pick-up";
  GameObject* far = Orb(Vector3(12.0f, 0.0f, 0.0f));
  pool->CollectObject(far, 0.0f);  // a reset puts it back where it lies
  h.Frames(1);
  EXPECT_EQ(sparkles->particleCount(), 0);
  GameObject* near = Orb(Vector3(1.5f, 0.0f, 1.0f));
  h.Seconds(0.3f);
  ASSERT_FALSE(near->activeSelf()) << "the orb arrived";
  EXPECT_GT(sparkles->particleCount(), 0);
}

}  // namespace
}  // namespace swarm::test
