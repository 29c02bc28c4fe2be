/*
 * Checks that poison hurts a monster on screen and ends when the monster leaves the view. SetUp
 * fixes the run status, the hero and the camera so that the visible area is known. The test then
 * takes a monster from the pool, poisons it, lets one tick pass and moves it away, reading the
 * state from the monster's own Debuff.
 */
#include <gtest/gtest.h>

#include "engine/anim/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/resources/Resources.h"
#include "game/devtools/TestManager.h"
#include "game/enemies/Enemy.h"
#include "game/frame/GameManager.h"
#include "game/frame/ObjectPool.h"
#include "game/player/CameraFllow.h"
#include "game/player/PlayerController.h"
#include "game/skills/Debuff.h"
#include "tests/support/harness.h"

namespace swarm::test {
namespace {

// The real scene with a run in play, the hero at the origin and the camera held 20 above it
// looking down: the ground is on screen for |x| < 5.2 and |z| < 9.3.
class PoisonOnMonstersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.Boot();
    ASSERT_NE(GameManager::instance, nullptr);
    ASSERT_NE(PlayerController::instance, nullptr);
    GameManager::instance->mStatus = GameStatus::playing;
    PlayerController::instance->transform()->position(Vector3::zero());
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    if (auto* follow = camera->GetComponent<CameraFllow>()) follow->enabled(false);
    camera->orthographic(false);
    // Half the angle at height 20 reaches 20 × tan 25° ≈ 9.3 units along z, the limit given above.
    camera->fieldOfView(50.0f);
    camera->transform()->SetPositionAndRotation(Vector3(0.0f, 20.0f, 0.0f),
                                                Quaternion::Euler(90.0f, 0.0f, 0.0f));
    h.Frames(1);
  }

  // An ordinary monster as the spawner makes one.
  Enemy* Monster(const Vector3& position) {
    const Prefab* prefab = Resources::LoadPrefab("Enemy/10000");
    if (!prefab) return nullptr;
    GameObject* go = ObjectPool::Instance()->CreateObject(prefab->name, prefab, position,
                                                          Quaternion::identity());
    auto* enemy = go ? go->GetComponent<Enemy>() : nullptr;
    if (enemy) enemy->InitEnemy(3, false, false);
    return enemy;
  }

  Harness h;
};

TEST_F(PoisonOnMonstersTest, APoisonedMonsterThatLeavesTheScreenLosesItsPoison) {
  Enemy* e = Monster(Vector3(3.0f, 0.0f, 3.0f));
  ASSERT_NE(e, nullptr);
  if (!e->Poison) GTEST_SKIP() << "the monster templates carry no Debuff child yet";
  Debuff* poison = e->Poison;
  EXPECT_FALSE(poison->gameObject()->activeSelf());

  const int before = e->curryHP;
  e->PoisonMinus(5.0f, 1.0f, 10.0f);
  EXPECT_TRUE(poison->poisoning);
  EXPECT_EQ(poison->target.get(), e->gameObject());
  // Long enough for one tick; a second would double the loss checked below.
  h.Seconds(1.1f);
  // One tick: 5 × playerAttack, truncated, then playerAttack once more in TakeDamage.
  const int tick =
      static_cast<int>(TestManager::playerAttack *
                       static_cast<float>(static_cast<int>(TestManager::playerAttack * 5.0f)));
  // The inner truncation matters: with an attack of 1.5, 7.5 becomes 7, and 1.5 × 7 = 10.5 becomes
  // a loss of 10.
  EXPECT_EQ(before - e->curryHP, tick);
  EXPECT_TRUE(poison->poisoning);

  // x = 30 is far beyond the visible 5.2. The poison was still running just before, so its end
  // within three frames comes from leaving the screen.
  e->transform()->position(Vector3(30.0f, 0.0f, 0.0f));
  h.Frames(3);
  EXPECT_FALSE(poison->poisoning);
  EXPECT_FALSE(poison->gameObject()->activeSelf());
}

}  // namespace
}  // namespace swarm::test
