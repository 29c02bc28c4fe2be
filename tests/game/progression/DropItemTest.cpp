#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "game/persist/SetInfo.h"
#include "game/progression/BuffManager.h"
#include "game/progression/DropItem.h"
#include "game/skills/PlayerMessage.h"
#include "tests/game/enemies/EnemyFixture.h"

namespace swarm::test {
namespace {

class DropItemTest : public EnemyTest {
 protected:
  DropItem* Drop(const std::string& name, const Vector3& position, int count) {
    const Prefab* prefab = Resources::LoadPrefab("Drop/" + name);
    EXPECT_NE(prefab, nullptr);
    if (!prefab) return nullptr;
    GameObject* go = pool->CreateObject(prefab->name, prefab, position, Quaternion::identity());
    auto* item = go->GetComponent<DropItem>();
    item->Init(count);
    return item;
  }
};

TEST_F(DropItemTest, AnOrbInReachFliesToTheHeroAndPays) {
  DropItem* orb = Drop("Exp", Vector3(2.0f, 0.0f, 1.0f), 3);
  ASSERT_NE(orb, nullptr);
  ASSERT_LE(2.3f, PlayerMessage::PickRange());
  h.Frames(1);
  EXPECT_TRUE(orb->fly);
  EXPECT_FALSE(orb->model->activeSelf());
  h.Seconds(0.3f);
  EXPECT_EQ(gm->Experience, 3);
  EXPECT_FALSE(orb->gameObject()->activeSelf());
}

TEST_F(DropItemTest, AnOrbOutOfReachWaitsForTheHero) {
  DropItem* orb = Drop("Exp", Vector3(6.0f, 0.0f, 0.0f), 3);
  h.Seconds(3.0f);
  EXPECT_FALSE(orb->fly);
  EXPECT_TRUE(orb->model->activeSelf());
  EXPECT_TRUE(orb->autoFly);  // armed after 1 s, for the magnet
  EXPECT_EQ(gm->Experience, 0);
  // The pick-up range grows with its hero upgrade: 3.5 + 0.1 × level.
  SetInfo::Skill_PickRange_Level(30);
  h.Seconds(0.5f);
  EXPECT_EQ(gm->Experience, 3);
}

TEST_F(DropItemTest, ACoinOrbAddsTheRunsCoinsWithItsEffect) {
  hero->Coin_Count(10);
  Drop("Coin", Vector3(1.0f, 0.0f, 1.0f), 4);
  h.Seconds(0.3f);
  EXPECT_EQ(hero->Coin_Count(), 14);
  bool effect = false;
  for (GameObject* go : h.scene().objects()) effect |= go->name() == "CoinFx(Clone)";
  EXPECT_TRUE(effect);
  EXPECT_EQ(gm->Experience, 0);
}

TEST_F(DropItemTest, AnOrbLyingFor300SecondsGoesUnpaid) {
  DropItem* orb = Drop("Exp", Vector3(20.0f, 0.0f, 0.0f), 3);
  h.Seconds(299.0f);
  EXPECT_TRUE(orb->gameObject()->activeSelf());
  h.Seconds(1.1f);
  EXPECT_FALSE(orb->gameObject()->activeSelf());
  EXPECT_EQ(gm->Experience, 0);
}

TEST_F(DropItemTest, TheExpiryOfOneUseNeverReachesTheNextUse) {
  DropItem* first = Drop("Exp", Vector3(1.0f, 0.0f, 1.0f), 3);
  h.Seconds(0.5f);
  ASSERT_FALSE(first->gameObject()->activeSelf());
  h.Seconds(100.0f);
  // The same pooled copy, handed out again 100 s later and left lying out of reach.
  DropItem* second = Drop("Exp", Vector3(20.0f, 0.0f, 0.0f), 3);
  ASSERT_EQ(second, first);
  h.Seconds(250.0f);  // past the first use's 300 s
  EXPECT_TRUE(second->gameObject()->activeSelf());
  h.Seconds(51.0f);
  EXPECT_FALSE(second->gameObject()->activeSelf());
  EXPECT_EQ(gm->Experience, 3);
}

// With the magnet on, an orb far out of reach flies once it is 1 s old and arrives about a
// second after it appeared; switched off again, orbs wait for the pick-up range.
TEST_F(DropItemTest, WithTheMagnetAnyOrbFliesOnceItIsOneSecondOld) {
  BuffManager* buffs = BuffManager::instance;
  ASSERT_NE(buffs, nullptr);
  buffs->Magnet(true);
  DropItem* orb = Drop("Exp", Vector3(20.0f, 0.0f, 0.0f), 3);
  h.Seconds(0.95f);
  EXPECT_FALSE(orb->fly);
  h.Seconds(0.1f);
  EXPECT_TRUE(orb->fly);
  EXPECT_FALSE(orb->model->activeSelf());
  h.Seconds(0.7f);  // 20 units at 30 per second
  EXPECT_EQ(gm->Experience, 3);

  buffs->Magnet(false);
  DropItem* far = Drop("Exp", Vector3(20.0f, 0.0f, 0.0f), 3);
  h.Seconds(2.0f);
  EXPECT_FALSE(far->fly);
  EXPECT_FLOAT_EQ(far->startDistance, PlayerMessage::PickRange());
}

// Double coins: a coin orb of 5 adds 10.
TEST_F(DropItemTest, DoubleCoinsDoubleACoinOrb) {
  BuffManager::instance->Coin(true);
  hero->Coin_Count(0);
  Drop("Coin", Vector3(1.0f, 0.0f, 1.0f), 5);
  h.Seconds(0.3f);
  EXPECT_EQ(hero->Coin_Count(), 10);
}

TEST_F(DropItemTest, NothingFliesToADeadHero) {
  DropItem* orb = Drop("Exp", Vector3(1.0f, 0.0f, 1.0f), 3);
  hero->isdie = true;
  h.Seconds(1.0f);
  EXPECT_FALSE(orb->fly);
  EXPECT_TRUE(orb->gameObject()->activeSelf());
}

}  // namespace
}  // namespace swarm::test
