/*
 * Checks what the back key does on the home screen according to what is open. An open upgrade list
 * or skill preview is closed first, an opened box ignores the key until it is claimed, and another
 * page returns to the home page. With nothing left to close, the key requests that the application
 * quit, which the tests read from the platform.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "game/home/SkillVideoPlayer.h"
#include "game/persist/SetInfo.h"
#include "tests/game/home/HomeFixture.h"

namespace swarm::test {
namespace {

// The back key over what the home screen's pages hold open.
class HomeBackKey : public HomeTest {
 protected:
  // Press and release get a frame each, so a second Back counts as a new press and not as a key
  // still held.
  void Back() {
    Input::QueueKey(KeyCode::Escape, true);
    h.Frames(1);
    Input::QueueKey(KeyCode::Escape, false);
    h.Frames(1);
  }
  static bool Quitting() { return Platform::application().quitRequested(); }
};

TEST_F(HomeBackKey, ClosesTheUpgradeListBeforeItLeavesTheGame) {
  Boot();
  ASSERT_TRUE(h.Tap(std::string(kHome) + "/PlayerParam/button_Update"));
  h.Frames(1);
  GameObject* list = Find(std::string(kHome) + "/skillPanel");
  ASSERT_TRUE(list->activeSelf());
  Back();
  EXPECT_FALSE(list->activeSelf());
  EXPECT_EQ(TopPanel(), "HomePanel");
  EXPECT_FALSE(Quitting());
  Back();
  EXPECT_TRUE(Quitting());
}

TEST_F(HomeBackKey, LeavesAnOpenedBoxToItsClaimButtons) {
  Boot();
  Home()->OpenBox();
  // Gives the box time to open and its claim buttons time to appear, as the tap below needs them.
  h.Seconds(1.0f);
  Back();
  EXPECT_TRUE(Home()->boxPanel->activeSelf());
  EXPECT_FALSE(Quitting());
  ASSERT_TRUE(h.Tap(std::string(kHome) + "/boxPanel/button_Clam_Coin"));
  // The store began without coins, so the balance is the claim alone.
  EXPECT_EQ(SetInfo::Coin_Count(), 10000);
  Back();
  EXPECT_TRUE(Quitting());
}

TEST_F(HomeBackKey, ClosesASkillPreviewAndThenItsPage) {
  Boot();
  ASSERT_TRUE(h.Tap("MenuCanvas/UIMenu/item_3"));
  h.Seconds(0.3f);
  ASSERT_TRUE(h.Tap("Canvas/SkillPanel(Clone)/combine_1"));
  GameObject* preview = SkillVideoPlayer::_instance->gameObject();
  ASSERT_TRUE(preview->activeSelf());
  Back();
  EXPECT_FALSE(preview->activeSelf());
  EXPECT_EQ(TopPanel(), "SkillPanel");
  // The preview took the first press, so this one leaves the skill page; quitting would take a
  // further press.
  Back();
  EXPECT_EQ(TopPanel(), "HomePanel");
  EXPECT_FALSE(Quitting());
}

}  // namespace
}  // namespace swarm::test
