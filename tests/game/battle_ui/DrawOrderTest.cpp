#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIDrawList.h"
#include "game/frame/UIManager.h"
#include "game/frame/UIPanelType.h"
#include "tests/game/battle_ui/HudFixture.h"

namespace swarm::test {
namespace {

// The scene path of a drawn graphic's object ("Canvas/GamePanel(Clone)/button_Push/label").
std::string PathOf(const UIDrawItem& item) {
  std::string path;
  for (const Transform* t = item.graphic->transform(); t != nullptr; t = t->parent())
    path = path.empty() ? t->gameObject()->name() : t->gameObject()->name() + "/" + path;
  return path;
}

// Where the graphics under a path land in the draw list: the first and the last place, or
// {-1, -1} when nothing under it is drawn.
struct Span {
  int first = -1, last = -1;
  bool drawn() const { return first >= 0; }
};

class DrawOrderTest : public BattleTest {
 protected:
  Span Under(const std::string& prefix) {
    list_.Build(h.scene());
    Span s;
    const auto& items = list_.items();
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
      const std::string path = PathOf(items[i]);
      if (path != prefix && path.rfind(prefix + "/", 0) != 0) continue;
      if (s.first < 0) s.first = i;
      s.last = i;
    }
    return s;
  }
  // Everything under `top` draws after everything under `below`.
  void ExpectOver(const std::string& top, const std::string& below) {
    const Span t = Under(top), b = Under(below);
    ASSERT_TRUE(t.drawn()) << top;
    ASSERT_TRUE(b.drawn()) << below;
    EXPECT_GT(t.first, b.last) << top << " over " << below;
  }

  UIDrawList list_;
};

TEST_F(DrawOrderTest, TheHelpPageCoversEveryButtonAndBarOfTheBattleScreen) {
  ASSERT_TRUE(h.Tap(std::string(kBattle) + "/button_Help"));
  h.Frames(1);
  const std::string help = std::string(kBattle) + "/help_Panel";
  for (const char* below : {"skillButton", "button_Push", "button_Help", "SkillMsgUI", "gemGroup"})
    ExpectOver(help, std::string(kBattle) + "/" + below);
  ExpectOver(help, "Canvas/game_Lavel_Bar");
}

TEST_F(DrawOrderTest, MarkersOfTheWorldLieUnderTheBattleScreen) {
  h.Seconds(4.0f);  // monsters close in, their bars and damage numbers show
  // The hero's bar, the monsters' bars and the numbers belong to the arena: the timer bar and
  // the buttons are drawn over them.
  ExpectOver("Canvas/game_Lavel_Bar", "Canvas/BarManager");
  ExpectOver(std::string(kBattle) + "/skillButton", "Canvas/BarManager");
}

TEST_F(DrawOrderTest, PanelsDrawInTheOrderOfThePanelStack) {
  ASSERT_TRUE(h.Tap(std::string(kBattle) + "/button_Push"));
  h.Frames(1);
  ExpectOver("Canvas/PausePanel(Clone)", kBattle);
  ExpectOver("Canvas/PausePanel(Clone)", "Canvas/BarManager");
  // A page pushed over the pause page covers it; popping it gives the pause page the top back.
  ASSERT_TRUE(UIManager::Instance().PushPanel(UIPanelType::RevivePanel));
  h.Frames(1);
  ExpectOver("Canvas/RevivePanel(Clone)", "Canvas/PausePanel(Clone)");
  ExpectOver("Canvas/RevivePanel(Clone)", kBattle);
  UIManager::Instance().PopPanel();
  h.Frames(1);
  EXPECT_FALSE(Under("Canvas/RevivePanel(Clone)").drawn());
  ExpectOver("Canvas/PausePanel(Clone)", kBattle);
}

// The menu bar lies on a canvas of its own over the pages; a prompt over the home screen must
// still be the topmost thing drawn (the bar fades out while one is up).
TEST(HomeDrawOrder, NothingOfTheMenuBarShowsOverAPageOverTheHomeScreen) {
  Harness h;
  h.Boot();
  ASSERT_TRUE(UIManager::Instance().PushPanel(UIPanelType::OffLinePanel));
  h.Frames(2);
  UIDrawList list;
  list.Build(h.scene());
  int page = -1;
  const auto& items = list.items();
  for (int i = 0; i < static_cast<int>(items.size()); ++i) {
    const std::string path = PathOf(items[i]);
    if (path.rfind("Canvas/OffLinePanel(Clone)", 0) == 0 && page < 0) page = i;
    const bool seen = items[i].color.a > 0.0f && items[i].alpha > 0.0f;
    if (page >= 0 && seen) {
      EXPECT_NE(path.rfind("MenuCanvas/UIMenu", 0), 0u) << path;
    }
  }
  EXPECT_GE(page, 0);
}

}  // namespace
}  // namespace swarm::test
