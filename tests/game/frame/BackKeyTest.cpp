/*
 * Boots the game in a Harness and checks what one Escape press does, judged by the name of the top
 * panel on the UIManager stack and the application's quit flag. On the home screen the press asks
 * to quit. During a run it leaves the battle screen alone and removes a pause page lying above it.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "game/frame/BasePanel.h"
#include "game/frame/GameManager.h"
#include "game/frame/UIManager.h"
#include "tests/support/harness.h"

namespace swarm {
namespace {

using test::Harness;

std::string TopPanelName() {
  BasePanel* top = UIManager::Instance().TopPanel();
  return top ? top->gameObject()->name() : "";
}

// Down and up go into separate frames, so game code polling once a frame meets the pressed key
// before its release.
void PressEscape(Harness& h) {
  Input::QueueKey(KeyCode::Escape, true);
  h.Frames(1);
  Input::QueueKey(KeyCode::Escape, false);
  h.Frames(1);
}

TEST(BackKey, QuitsFromTheHomeScreen) {
  Harness h;
  h.Boot();
  ASSERT_EQ(TopPanelName(), "HomePanel(Clone)");
  EXPECT_FALSE(Platform::application().quitRequested());
  PressEscape(h);
  EXPECT_TRUE(Platform::application().quitRequested());
}

TEST(BackKey, ClosesAMenuPageButLeavesTheRunsOwnPages) {
  Harness h;
  h.Boot();
  GameManager::instance->StartGame();
  h.Seconds(0.5f);
  const std::string battle = TopPanelName();
  ASSERT_EQ(battle, "GamePanel(Clone)");
  PressEscape(h);  // the battle screen is the run's own: nothing happens
  EXPECT_EQ(TopPanelName(), battle);
  EXPECT_FALSE(Platform::application().quitRequested());

  ASSERT_TRUE(UIManager::Instance().PushPanel(UIPanelType::PausePanel));
  h.Frames(1);
  ASSERT_EQ(TopPanelName(), "PausePanel(Clone)");
  PressEscape(h);
  EXPECT_EQ(TopPanelName(), battle);
  EXPECT_FALSE(Platform::application().quitRequested());
}

}  // namespace
}  // namespace swarm
