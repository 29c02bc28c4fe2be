/*
 * Runs the game through HomeTest, drives the menu bar by taps and queued keys, and checks the
 * result through item transforms, the label and the top panel. Tests that change the page let
 * frames run before reading positions, because the bar needs time to reach its new layout. Every
 * test shares the `menu` pointer fetched in SetUp.
 */
#include <string>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frame/GameManager.h"
#include "game/home/UIMenu.h"
#include "game/home/UIMenuItem.h"
#include "tests/game/home/HomeFixture.h"

namespace swarm::test {
namespace {

const std::string kBar = "MenuCanvas/UIMenu";

class MenuBar : public HomeTest {
 protected:
  void SetUp() override {
    Boot();
    menu = Find(kBar)->GetComponent<UIMenu>();
  }
  Vector3 At(int item) const {
    return Find(kBar + "/item_" + std::to_string(item))->transform()->localPosition();
  }
  float Scale(int item) const {
    return Find(kBar + "/item_" + std::to_string(item))->transform()->localScale().x;
  }
  // Press and release are queued a frame apart, so the game sees one full key stroke and the key
  // is not left held for the next step.
  void Press(KeyCode key) {
    Input::QueueKey(key, true);
    h.Frames(1);
    Input::QueueKey(key, false);
    h.Frames(1);
  }
  bool Shown() const { return menu->group->alpha() > 0.0f && menu->group->blocksRaycasts(); }
  UIMenu* menu = nullptr;
};

TEST_F(MenuBar, FiveItemsSitInSixSlotsWithTheMiddleOneWidenedAndRaised) {
  EXPECT_EQ(menu->index, 2);
  EXPECT_EQ(TopPanel(), "HomePanel");
  // Six slots of 120 have centres from -300 to 300. The chosen item takes two of them, here -60
  // and 60, so it sits at 0 and its back is 240 wide.
  const float x[5] = {-300.0f, -180.0f, 0.0f, 180.0f, 300.0f};
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(At(i).x, x[i], 1e-3f) << i;
    EXPECT_NEAR(At(i).y, i == 2 ? 28.0f : 0.0f, 1e-3f) << i;
    EXPECT_FLOAT_EQ(Scale(i), i == 2 ? 1.0f : 0.8f) << i;
  }
  EXPECT_EQ(TextAt(kBar + "/label"), "Battle");
  EXPECT_EQ(Find(kBar + "/back")->GetComponent<RectTransform>()->sizeDelta(), Vector2(240, 100));
}

TEST_F(MenuBar, AnItemReplacesTheHomePageWithItsPageAndTheBackKeyBringsHomeBack) {
  ASSERT_TRUE(h.Tap(kBar + "/item_4"));
  h.Seconds(0.4f);
  EXPECT_EQ(TopPanel(), "PetPanel");
  EXPECT_EQ(UIManager::Instance().panelStac.size(), 1u);
  // Item 4 now covers the slots at 180 and 300, hence 240, and item 3 moves into the slot at 60.
  EXPECT_NEAR(At(4).x, 240.0f, 1e-3f);
  EXPECT_NEAR(At(3).x, 60.0f, 1e-3f);
  EXPECT_EQ(TextAt(kBar + "/label"), "Pets");
  // The key re-applies the choice on the bar's own pages.
  Press(KeyCode::S);
  EXPECT_EQ(TopPanel(), "PetPanel");
  Press(KeyCode::Escape);
  EXPECT_EQ(TopPanel(), "HomePanel");
  h.Seconds(0.4f);
  EXPECT_EQ(menu->index, 2);
  EXPECT_NEAR(At(2).y, 28.0f, 1e-3f);
}

TEST_F(MenuBar, DuringARunTheBarIsHiddenAndTheKeyLeavesTheBattleScreenAlone) {
  ASSERT_TRUE(h.Tap(std::string(kHome) + "/button_Start"));
  h.Seconds(0.3f);
  ASSERT_EQ(TopPanel(), "GamePanel");
  EXPECT_FALSE(Shown());
  Press(KeyCode::S);
  EXPECT_EQ(TopPanel(), "GamePanel");
  EXPECT_EQ(GameManager::instance->mStatus, GameStatus::playing);
  GameManager::instance->ToHome();
  h.Frames(2);
  EXPECT_TRUE(Shown());
  // A page index past the bar's list is refused.
  menu->MenuClicked(7);
  EXPECT_EQ(TopPanel(), "HomePanel");
}

}  // namespace
}  // namespace swarm::test
