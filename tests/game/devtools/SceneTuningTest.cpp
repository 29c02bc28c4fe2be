/*
 * Makes one pass over the booted scene in an order that matters: the static tuning fields are read
 * before a tap could change them, then the panel and its button are seen inactive, and taps alone
 * bring both up.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/devtools/TestManager.h"
#include "game/frame/BasePanel.h"
#include "game/frame/ObjectPool.h"
#include "game/frame/UIManager.h"
#include "tests/support/harness.h"

namespace swarm {
namespace {

// On the real scene: the tuning record is neutral after start-up, and the tuning panel is
// reached from the home screen through its hidden test button.
TEST(SceneTuning, TheBootedGameIsNeutralAndReachesTheTuningPanelFromHome) {
  test::Harness h;
  h.Boot();
  ASSERT_NE(TestManager::instance, nullptr);
  ASSERT_NE(ObjectPool::instance, nullptr);
  // Neutral is 1 for the values used as factors and 0 for those that are added, such as the speeds
  // and the enemy count.
  EXPECT_EQ(TestManager::EnemyHP, 1.0f);
  EXPECT_EQ(TestManager::playerAttack, 1.0f);
  EXPECT_EQ(TestManager::EnemySpeed, 0.0f);
  EXPECT_EQ(TestManager::PlayerSpeed, 0.0f);
  EXPECT_EQ(TestManager::EnemyCount, 0);
  EXPECT_TRUE(TestManager::DropExp);
  EXPECT_TRUE(TestManager::ShowHurt);
  EXPECT_FALSE(TestManager::UseTempSkill());

  BasePanel* top = UIManager::Instance().TopPanel();
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->gameObject()->name(), "HomePanel(Clone)");
  GameObject* page = h.Find("Canvas/TestPanel");
  ASSERT_NE(page, nullptr);
  // The page already exists at this point and is merely inactive, so opening it later is a matter
  // of activating it.
  EXPECT_FALSE(page->activeSelf());

  GameObject* test = h.Find("Canvas/HomePanel(Clone)/testskill");
  ASSERT_NE(test, nullptr);
  EXPECT_FALSE(test->activeSelf());
  // The fifth tap on the title uncovers the button; without it the tap on testskill below would
  // have nothing to hit.
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(h.Tap("Canvas/HomePanel(Clone)/title"));
  ASSERT_TRUE(test->activeSelf());
  ASSERT_TRUE(h.Tap("Canvas/HomePanel(Clone)/testskill"));
  EXPECT_TRUE(page->activeSelf());
  Transform* canvas = h.Find("Canvas")->transform();
  // Last among the canvas's children, which puts the page on top of the home screen.
  EXPECT_EQ(page->transform()->GetSiblingIndex(), canvas->childCount() - 1);
}

}  // namespace
}  // namespace swarm
