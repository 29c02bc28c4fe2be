/*
 * Checks what the battle screen shows besides the life bars: the level name, the run's coins and
 * the gems. Values are changed through the hero, SetInfo or the HideUI_Event switch, and the
 * labels and pieces must follow at once, with no frame in between. Only the pulse of the coin
 * counter plays out over frames.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle_ui/GamePanel.h"
#include "game/devtools/TestManager.h"
#include "game/persist/SetInfo.h"
#include "tests/game/battle_ui/HudFixture.h"

namespace swarm::test {
namespace {

// Looks the panel up anew on each call and gives null as long as none has been made.
GamePanel* Battle() {
  return PanelOf<GamePanel>(UIPanelType::GamePanel);
}

using HudTest = BattleTest;

TEST(LevelName, IsTheChapterAndTheStage) {
  Harness h;
  h.Boot();
  const struct {
    int levelIndex;
    const char* name;
  } cases[] = {{0, "Bamboo Grove 1"},
               {1, "Bamboo Grove 2"},
               {3, "Misty Marsh 2"},
               {19, "Sword Tomb 2"},
               {24, "Sword Tomb 1"}};
  // The cases fit two stages to a chapter: index 3 is chapter 3 / 2 = 1, the second one, and stage
  // 3 % 2 + 1 = 2. Index 24 keeps the chapter name of 19, while its stage is still 24 % 2 + 1 = 1.
  for (const auto& c : cases) EXPECT_EQ(GamePanel::LevelName(c.levelIndex), c.name);
}

TEST_F(HudTest, ARunShowsItsLevelTheRunsCoinsAndTheGems) {
  ASSERT_NE(Battle(), nullptr);
  EXPECT_EQ(Battle()->game_Level->text(), "Bamboo Grove 1");
  EXPECT_EQ(Battle()->coinText->text(), "0");
  EXPECT_EQ(Battle()->gemLabel->text(), std::to_string(SetInfo::Gem_Count()));
  SetInfo::Gem_Count(77);
  EXPECT_EQ(Battle()->gemLabel->text(), "77");

  // A later run of level index 3 names its own level.
  gm->ToHome();
  h.Frames(2);
  // Set while at home, so that the next run starts on it.
  gm->levelIndex = 3;
  ASSERT_TRUE(h.Tap("Canvas/HomePanel(Clone)/button_Start"));
  h.Seconds(0.25f);
  ASSERT_EQ(TopName(), "GamePanel(Clone)");
  EXPECT_EQ(Battle()->game_Level->text(), "Misty Marsh 2");
}

TEST_F(HudTest, TheCoinCounterPulsesOnEveryChangeAndEndsAtExactlyOne) {
  GamePanel* battle = Battle();
  Transform* counter = battle->CoinBar;
  ASSERT_NE(counter, nullptr);
  hero->Coin_Count(5);
  EXPECT_EQ(battle->coinText->text(), "5");
  float biggest = 1.0f;
  // The scale is sampled after each frame. With a tolerance of 1e-4, one sampled frame must land
  // on the full 1.3 and none may go beyond it.
  for (int i = 0; i < 10; ++i) {
    h.Frames(1);
    biggest = std::max(biggest, counter->localScale().x);
  }
  EXPECT_NEAR(biggest, 1.3f, 1e-4f);
  hero->Coin_Count(9);  // a new pulse while one runs
  h.Frames(3);
  EXPECT_GT(counter->localScale().x, 1.0f);
  h.Seconds(0.6f);
  // Compared exactly, because a pulse that ended slightly off, or took a swollen scale as its
  // base, would let the counter drift with every coin.
  EXPECT_EQ(counter->localScale(), Vector3::one());
  EXPECT_EQ(battle->coinText->text(), "9");
}

TEST_F(HudTest, TheHudSwitchHidesAndShowsItsPieces) {
  GamePanel* battle = Battle();
  TestManager::HideUI_Event.Invoke(false);
  // The pieces are hidden in different ways, so each has its own check: one image is disabled, two
  // objects are deactivated and the help button turns clear.
  EXPECT_FALSE(battle->button_Push->GetComponent<Image>()->enabled());
  EXPECT_FALSE(battle->game_Level->gameObject()->activeSelf());
  EXPECT_FALSE(battle->CoinBar->parent()->gameObject()->activeSelf());
  EXPECT_EQ(battle->button_Help->GetComponent<Image>()->color(), Color::clear());
  TestManager::HideUI_Event.Invoke(true);
  EXPECT_TRUE(battle->button_Push->GetComponent<Image>()->enabled());
  EXPECT_TRUE(battle->game_Level->gameObject()->activeSelf());
  EXPECT_TRUE(battle->CoinBar->parent()->gameObject()->activeSelf());
  EXPECT_EQ(battle->button_Help->GetComponent<Image>()->color(), Color::white());
}

}  // namespace
}  // namespace swarm::test
