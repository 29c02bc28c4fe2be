/*
 * Exercises the panel stack: pages are built from templates registered in Resources, pushed and
 * popped through the single UIManager, and checked for active state, touchability, sibling order
 * and stack size. Tests that care about the order of calls swap a template for a recording page,
 * which appends to one shared log. The swap has to happen before the manager is first created or
 * after it is reset. Tests that need the shipped pages, such as the start button test, leave the
 * templates alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frame/BasePanel.h"
#include "game/frame/UIPanelType.h"
#include "game/scene/HomePanel.h"
#include "game/scene/PanelTemplates.h"
#include "tests/game/frame/FrameUiFixture.h"

namespace swarm {
namespace {

// One log serves every recording page, so entries from different pages land in a single sequence
// and their relative order can be compared.
std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

// A page that writes down every stack call it gets, as "<type>.<call>".
class RecorderPanel : public BasePanel {
 public:
  // Filled in by the template's build function right after the component is added. A call arriving
  // before that would be logged without its type, as ".Enter".
  std::string tag;
  void OnEnter() override {
    // Logged before the base call, so the log keeps the order in which the manager makes its
    // calls. The base call has to stay: the Active and Touchable checks on recording pages read
    // the state it leaves.
    Calls().push_back(tag + ".Enter");
    BasePanel::OnEnter();
  }
  void OnPause() override {
    Calls().push_back(tag + ".Pause");
    BasePanel::OnPause();
  }
  void OnResume() override {
    Calls().push_back(tag + ".Resume");
    BasePanel::OnResume();
  }
  void OnExit() override {
    Calls().push_back(tag + ".Exit");
    BasePanel::OnExit();
  }
};

class PanelStack : public test::FrameUiFixture {
 protected:
  void SetUp() override {
    FrameUiFixture::SetUp();
    // The log is static and outlives a test, so entries of the previous test would otherwise show
    // up in this one.
    Calls().clear();
  }
  // Replaces the template of `type` by a recording page (before the manager loads them).
  static void Record(UIPanelType type) {
    // The lambda runs when a page is made, long after Record has returned, so it captures `type`
    // by value. The frame is built first, then the recorder is added to the same object.
    Resources::Register(PanelTypePath(type), Prefab{PanelTypeName(type), [type](GameObject* go) {
                                                      BuildPanelFrame(go, type);
                                                      go->AddComponent<RecorderPanel>()->tag =
                                                          PanelTypeName(type);
                                                    }});
  }
  static UIManager& ui() { return UIManager::Instance(); }
  // Asking for a page that was never pushed makes it without putting it on the stack; the template
  // tests below get their pages this way.
  static BasePanel* Panel(UIPanelType type) { return ui().GetPanel(type); }
  // Reads only the flag of the canvas group, so it can be true for a page whose object is
  // inactive. Check Active as well when visibility matters.
  static bool Touchable(BasePanel* p) { return p->canvasGroup()->blocksRaycasts(); }
  static bool Active(BasePanel* p) { return p->gameObject()->activeSelf(); }
};

TEST_F(PanelStack, CreatingTheManagerLoadsAllTwentyTwoTemplatesByPath) {
  UIManager& m = ui();
  // The sizes are compared before the lookups below, because [] on a map adds a missing key and
  // would change the count.
  EXPECT_EQ(m.panelPathDict.size(), 22u);
  EXPECT_EQ(m.panelMemory.size(), 22u);
  EXPECT_EQ(m.panelPathDict[UIPanelType::HomePanel], "UIPanel/HomePanel");
  EXPECT_EQ(m.panelPathDict[UIPanelType::AdPanle], "UIPanel/AdPanle");
  EXPECT_EQ(m.panelPathDict[UIPanelType::ShowBuffGuide], "UIPanel/ShowBuffGuide");
  // End only marks the end of the enumeration and has no template. count is used here because []
  // would insert it.
  EXPECT_EQ(m.panelPathDict.count(UIPanelType::End), 0u);
  EXPECT_TRUE(m.panelDict.empty());  // nothing is made before its first push
}

TEST_F(PanelStack, FirstPushOfHomeEntersItUnderTheCanvasWithoutPausingAnything) {
  Record(UIPanelType::HomePanel);
  ASSERT_TRUE(ui().PushPanel(UIPanelType::HomePanel));
  EXPECT_EQ(Calls(), std::vector<std::string>{"HomePanel.Enter"});
  GameObject* home = GameObject::Find("Canvas/HomePanel(Clone)");
  ASSERT_NE(home, nullptr);
  BasePanel* p = home->GetComponent<BasePanel>();
  EXPECT_EQ(p, ui().TopPanel());
  EXPECT_TRUE(Active(p));
  EXPECT_TRUE(Touchable(p));
  EXPECT_EQ(ui().panelStac.size(), 1u);
}

TEST_F(PanelStack, PushPausesTheTopBeforeEnteringAndPopResumesIt) {
  Record(UIPanelType::GamePanel);
  Record(UIPanelType::PausePanel);
  ASSERT_TRUE(ui().PushPanel(UIPanelType::GamePanel));
  ASSERT_TRUE(ui().PushPanel(UIPanelType::PausePanel));
  BasePanel* game = Panel(UIPanelType::GamePanel);
  BasePanel* pause = Panel(UIPanelType::PausePanel);
  EXPECT_TRUE(Active(game));  // covered, still visible
  EXPECT_FALSE(Touchable(game));
  EXPECT_TRUE(Touchable(pause));
  // Drawn above: the entered page is the canvas's last child.
  EXPECT_EQ(pause->transform()->GetSiblingIndex(), canvas->transform()->childCount() - 1);

  ui().PopPanel();
  // The pop mirrors the push: the covered page is paused before the new one enters, and the
  // leaving page exits before the one below resumes.
  EXPECT_EQ(Calls(),
            (std::vector<std::string>{"GamePanel.Enter", "GamePanel.Pause", "PausePanel.Enter",
                                      "PausePanel.Exit", "GamePanel.Resume"}));
  EXPECT_FALSE(Active(pause));
  EXPECT_FALSE(Touchable(pause));
  // Leaving moves the page to the first place among the canvas's children, so it no longer lies
  // above the others.
  EXPECT_EQ(pause->transform()->GetSiblingIndex(), 0);
  EXPECT_TRUE(Touchable(game));
  EXPECT_EQ(ui().TopPanel(), game);
}

TEST_F(PanelStack, PushingTheTopTypeAgainIsRefusedWithoutAnyCall) {
  Record(UIPanelType::PausePanel);
  ASSERT_TRUE(ui().PushPanel(UIPanelType::PausePanel));
  // Drops the Enter of the first push, so anything logged from here on comes from the refused one.
  Calls().clear();
  EXPECT_FALSE(ui().PushPanel(UIPanelType::PausePanel));
  EXPECT_TRUE(Calls().empty());
  EXPECT_EQ(ui().panelStac.size(), 1u);
}

// The refusal compares object names, so a type whose name is inside the top page's name is
// refused too.
TEST_F(PanelStack, ANameContainedInTheTopPanelsNameIsRefused) {
  struct Case {
    UIPanelType top;
    UIPanelType pushed;
    bool accepted;
  };
  // Only one direction is refused. With BuffPanelGem on top, "BuffPanel" is found inside its name;
  // with BuffPanel on top, "BuffPanelGem" is not. ShowBuffPanel shows that the match may also sit
  // at the end of the name.
  const Case cases[] = {
      {UIPanelType::BuffPanelGem, UIPanelType::BuffPanel, false},
      {UIPanelType::ShowBuffPanel, UIPanelType::BuffPanel, false},
      {UIPanelType::NewLevelUpPanel, UIPanelType::LevelUpPanel, false},
      {UIPanelType::BuffPanel, UIPanelType::BuffPanelGem, true},
      {UIPanelType::LevelUpPanel, UIPanelType::NewLevelUpPanel, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(PanelTypeName(c.top) + " then " + PanelTypeName(c.pushed));
    // Gives each case an empty stack and a manager that has not loaded its templates yet, so the
    // two Record calls below take effect.
    UIManager::ResetInstance();
    Record(c.top);
    Record(c.pushed);
    ASSERT_TRUE(ui().PushPanel(c.top));
    Calls().clear();
    EXPECT_EQ(ui().PushPanel(c.pushed), c.accepted);
    if (!c.accepted) {
      EXPECT_TRUE(Calls().empty());  // the top page is left untouched
      EXPECT_TRUE(Touchable(ui().TopPanel()));
    }
    EXPECT_EQ(ui().panelStac.size(), c.accepted ? 2u : 1u);
  }
}

TEST_F(PanelStack, ATypeTwiceInTheStackSharesOneObject) {
  ASSERT_TRUE(ui().PushPanel(UIPanelType::ShopPanel));
  ASSERT_TRUE(ui().PushPanel(UIPanelType::OffLinePanel));
  ASSERT_TRUE(ui().PushPanel(UIPanelType::ShopPanel));
  // The stack now reads ShopPanel, OffLinePanel, ShopPanel: three places but two objects, as both
  // shop places point to the same page.
  BasePanel* shop = Panel(UIPanelType::ShopPanel);
  BasePanel* offline = Panel(UIPanelType::OffLinePanel);
  EXPECT_EQ(ui().panelStac.size(), 3u);

  ui().PopPanel();  // leaves the upper shop place: the one object is hidden for both
  EXPECT_FALSE(Active(shop));
  EXPECT_TRUE(Touchable(offline));

  // Resuming gives touches back but does not reactivate the object; that happens on entering. The
  // shop page was deactivated by the first pop, so it stays hidden here.
  ui().PopPanel();  // uncovers the lower shop place: touchable again, still hidden
  EXPECT_FALSE(Active(offline));
  EXPECT_TRUE(Touchable(shop));
  EXPECT_FALSE(Active(shop));
  EXPECT_EQ(ui().TopPanel(), shop);
}

TEST_F(PanelStack, PopOnAnEmptyStackDoesNothing) {
  ui().PopPanel();
  EXPECT_TRUE(ui().panelStac.empty());
  ASSERT_TRUE(ui().PushPanel(UIPanelType::HomePanel));
  ui().PopPanel();
  // The stack was emptied by the pop just before, so this covers a used stack as well as the
  // untouched one above.
  ui().PopPanel();
  EXPECT_TRUE(ui().panelStac.empty());
}

TEST_F(PanelStack, APageIsMadeOnceAndReusedByLaterPushes) {
  ASSERT_TRUE(ui().PushPanel(UIPanelType::WinPanel));
  BasePanel* first = ui().TopPanel();
  ui().PopPanel();
  // Counted after the first page has left, so a second copy made by the next push would raise the
  // number.
  const std::size_t objects = scene->objectCount();
  ASSERT_TRUE(ui().PushPanel(UIPanelType::WinPanel));
  EXPECT_EQ(ui().TopPanel(), first);
  EXPECT_TRUE(Active(first));
  EXPECT_EQ(scene->objectCount(), objects);
}

TEST_F(PanelStack, EveryTemplateBuildsAFullScreenPageWithItsPanelAndTitle) {
  // Relies on the enumeration running from 0 to End without gaps, so a newly added type is covered
  // without touching this test.
  for (int i = 0; i < static_cast<int>(UIPanelType::End); ++i) {
    const auto type = static_cast<UIPanelType>(i);
    SCOPED_TRACE(PanelTypeName(type));
    BasePanel* p = Panel(type);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->gameObject()->name(), PanelTypeName(type) + "(Clone)");
    EXPECT_EQ(p->transform()->parent(), canvas->transform());
    RectTransform* rt = RectTransform::Of(p->gameObject());
    ASSERT_NE(rt, nullptr);
    // Anchors at (0,0) and (1,1) with a zero sizeDelta stretch the page over its parent, whatever
    // size the canvas has.
    EXPECT_EQ(rt->anchorMin(), Vector2(0.0f, 0.0f));
    EXPECT_EQ(rt->anchorMax(), Vector2(1.0f, 1.0f));
    EXPECT_EQ(rt->sizeDelta(), Vector2(0.0f, 0.0f));
    EXPECT_EQ(p->canvasGroup(), p->GetComponent<CanvasGroup>());
    Transform* title = p->transform()->Find("title");
    ASSERT_NE(title, nullptr);
    // The home page's title is the hidden hotspot of the tuning button and the battle screen
    // shows none; every other page reads a text of the game, never its class name.
    const std::string shown = title->gameObject()->GetComponent<Text>()->text();
    if (type == UIPanelType::HomePanel || type == UIPanelType::GamePanel) {
      EXPECT_EQ(shown, "");
    } else {
      EXPECT_FALSE(shown.empty());
      // Both searches are needed: names such as AdPanle and ShowBuffGuide do not contain "Panel",
      // while the second search also catches the name of some other panel.
      EXPECT_EQ(shown.find(PanelTypeName(type)), std::string::npos) << shown;
      EXPECT_EQ(shown.find("Panel"), std::string::npos) << shown;
    }
  }
}

TEST_F(PanelStack, APanelWithoutACanvasGroupGetsOneAtCreation) {
  // Replaces the template by one that adds a bare BasePanel and no CanvasGroup, so the group found
  // below can only have been added while the page was made.
  Resources::Register("UIPanel/SkillPanel",
                      Prefab{"SkillPanel", [](GameObject* go) { go->AddComponent<BasePanel>(); }});
  BasePanel* p = Panel(UIPanelType::SkillPanel);
  ASSERT_NE(p, nullptr);
  ASSERT_NE(p->canvasGroup(), nullptr);
  EXPECT_EQ(p->canvasGroup(), p->GetComponent<CanvasGroup>());
}

TEST_F(PanelStack, AMissingTemplateRefusesThePushAndLeavesTheTopUsable) {
  // Empties the registry and puts back HomePanel alone, so looking up ShopPanel has to fail.
  Resources::Clear();
  Record(UIPanelType::HomePanel);
  ASSERT_TRUE(ui().PushPanel(UIPanelType::HomePanel));
  EXPECT_FALSE(ui().PushPanel(UIPanelType::ShopPanel));
  EXPECT_TRUE(Logged("no panel template for ShopPanel"));
  // Unlike a refusal by name, this one does reach the top page: it is paused before the missing
  // template is noticed, then resumed. Without that resume it would stay visible but dead to
  // touches.
  EXPECT_EQ(Calls(),
            (std::vector<std::string>{"HomePanel.Enter", "HomePanel.Pause", "HomePanel.Resume"}));
  EXPECT_TRUE(Touchable(ui().TopPanel()));

  // Registered later (a late boot step): looked up again when first needed.
  Record(UIPanelType::ShopPanel);
  EXPECT_TRUE(ui().PushPanel(UIPanelType::ShopPanel));
}

TEST_F(PanelStack, ADestroyedPanelIsDroppedFromTheStackAndMadeAgain) {
  ASSERT_TRUE(ui().PushPanel(UIPanelType::HomePanel));
  ASSERT_TRUE(ui().PushPanel(UIPanelType::ShopPanel));
  BasePanel* shop = ui().TopPanel();
  // `shop` is a raw pointer and dangles once the destruction is flushed, so nothing below reads
  // it.
  Destroy(shop->gameObject());
  scene->FlushDestroyed();
  EXPECT_EQ(ui().TopPanel(), Panel(UIPanelType::HomePanel));
  ASSERT_TRUE(ui().PushPanel(UIPanelType::ShopPanel));
  EXPECT_NE(GameObject::Find("Canvas/ShopPanel(Clone)"), nullptr);
}

TEST_F(PanelStack, TheCanvasIsLookedUpAgainAfterItWasDestroyed) {
  // Makes the manager resolve the first canvas, so that it holds a stale one after the destruction
  // below.
  EXPECT_EQ(ui().CanvasTransform(), canvas->transform());
  Destroy(canvas);
  scene->FlushDestroyed();
  GameObject* second = GameObject::Create("Canvas");
  second->AddComponent<Canvas>();
  ASSERT_TRUE(ui().PushPanel(UIPanelType::HomePanel));
  EXPECT_EQ(ui().TopPanel()->transform()->parent(), second->transform());
}

TEST_F(PanelStack, TheHomeStartButtonIsTappableByItsPath) {
  ASSERT_TRUE(ui().PushPanel(UIPanelType::HomePanel));
  // The cast holds because the shipped template is in use; a page made through Record would be a
  // RecorderPanel.
  auto* home = static_cast<HomePanel*>(ui().TopPanel());
  int starts = 0;
  home->startClicked.Add([&starts] { ++starts; });
  Tap("Canvas/HomePanel(Clone)/button_Start");
  EXPECT_EQ(starts, 1);
  // Starting takes the home page off the stack.
  EXPECT_EQ(ui().TopPanel(), nullptr);

  // A covered page takes no touches.
  ASSERT_TRUE(ui().PushPanel(UIPanelType::HomePanel));
  ASSERT_TRUE(ui().PushPanel(UIPanelType::SkillPanel));
  Tap("Canvas/HomePanel(Clone)/button_Start");
  // The page is reused, so the handler added above is still attached. The count staying at 1
  // therefore means that the tap was blocked, not that nobody listened.
  EXPECT_EQ(starts, 1);
}

}  // namespace
}  // namespace swarm
