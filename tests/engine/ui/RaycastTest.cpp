#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace swarm {
namespace {

using RaycastTest = test::UiFixture;

// Returns the names from front to back, so comparing the vectors checks the order as well as the
// set of objects hit.
std::vector<std::string> HitNames(Vector2 p) {
  std::vector<RaycastResult> hits;
  EventSystem::current()->RaycastAll(p, hits);
  std::vector<std::string> names;
  for (const auto& h : hits) names.push_back(h.gameObject.get()->name());
  return names;
}

using V = std::vector<std::string>;

TEST_F(RaycastTest, LaterSiblingsAndTheirChildrenAreHitFirst) {
  GameObject* canvas = MakeCanvas();
  GameObject* a = Panel("A", canvas, {400, 400});
  Panel("A1", a, {200, 200});
  GameObject* b = Panel("B", canvas, {300, 300});
  Panel("B1", b, {100, 100});
  // The panels share a centre and reach 200, 100, 150 and 50 pixels from it for A, A1, B and B1.
  // Moving the point right by 90, 120 and 190 therefore drops B1, then A1, then B.
  EXPECT_EQ(HitNames({360, 640}), (V{"B1", "B", "A1", "A"}));
  EXPECT_EQ(HitNames({360 + 90, 640}), (V{"B", "A1", "A"}));
  EXPECT_EQ(HitNames({360 + 120, 640}), (V{"B", "A"}));
  EXPECT_EQ(HitNames({360 + 190, 640}), (V{"A"}));
  EXPECT_EQ(HitNames({10, 10}), V{});

  // Moving a panel to the front or back changes what takes the touch.
  a->transform()->SetAsLastSibling();
  EXPECT_EQ(HitNames({360, 640}), (V{"A1", "A", "B1", "B"}));
  a->transform()->SetAsFirstSibling();
  // With A at the back again, the frontmost hit is B1, the first child of B.
  EXPECT_EQ(EventSystem::current()->RaycastTop({360, 640}),
            b->transform()->GetChild(0)->gameObject());
}

TEST_F(RaycastTest, OnlyTargetsThatTakeTouchesAreHit) {
  GameObject* canvas = MakeCanvas();
  Panel("Under", canvas, {600, 600});
  GameObject* target = Panel("Target", canvas, {200, 200});
  const Vector2 p(360, 640);
  ASSERT_EQ(HitNames(p), (V{"Target", "Under"}));

  struct Case {
    const char* name;
    void (*apply)(GameObject*);
    void (*undo)(GameObject*);
  };
  const std::vector<Case> cases = {
      {"raycastTarget off", [](GameObject* g) { g->GetComponent<Image>()->raycastTarget(false); },
       [](GameObject* g) { g->GetComponent<Image>()->raycastTarget(true); }},
      {"graphic disabled", [](GameObject* g) { g->GetComponent<Image>()->enabled(false); },
       [](GameObject* g) { g->GetComponent<Image>()->enabled(true); }},
      {"object inactive", [](GameObject* g) { g->SetActive(false); },
       [](GameObject* g) { g->SetActive(true); }},
      // Scaled to nothing it covers no point, also not the touch far from its pivot.
      {"scale 0", [](GameObject* g) { g->transform()->localScale(Vector3::zero()); },
       [](GameObject* g) { g->transform()->localScale(Vector3::one()); }},
      {"group blocks no raycasts",
       [](GameObject* g) { g->AddComponent<CanvasGroup>()->blocksRaycasts(false); },
       [](GameObject* g) {
         Destroy(g->GetComponent<CanvasGroup>());
         g->scene()->FlushDestroyed();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.apply(target);
    EXPECT_EQ(HitNames(p), (V{"Under"}));
    c.undo(target);
    EXPECT_EQ(HitNames(p), (V{"Target", "Under"}));
  }

  // A fully transparent image still takes touches (invisible blockers rely on it), text too.
  target->GetComponent<Image>()->color(Color::clear());
  EXPECT_EQ(HitNames(p), (V{"Target", "Under"}));
  GameObject* label = Element("Label", canvas, {50, 50});
  label->AddComponent<Text>()->text("x");
  EXPECT_EQ(HitNames(p).front(), "Label");
}

TEST_F(RaycastTest, CanvasGroupsGateWholeSubtreesAndNest) {
  GameObject* canvas = MakeCanvas();
  GameObject* panel = Panel("Panel", canvas, {400, 400});
  // Inner has no graphic, so it is missing from the hit lists and serves only to carry the second
  // group.
  GameObject* inner = Element("Inner", panel, {300, 300});
  Panel("Button", inner, {100, 100});
  auto* outer = panel->AddComponent<CanvasGroup>();
  auto* group = inner->AddComponent<CanvasGroup>();
  const Vector2 p(360, 640);

  outer->blocksRaycasts(false);
  EXPECT_EQ(HitNames(p), V{});
  group->ignoreParentGroups(true);  // restarts the chain below the outer group
  // Panel stays out because it answers to the outer group alone.
  EXPECT_EQ(HitNames(p), (V{"Button"}));
  // The flag to ignore parents is still set, so this shows that disabling the group cancels that
  // too.
  group->enabled(false);  // a disabled group does nothing, so the outer one rules again
  EXPECT_EQ(HitNames(p), V{});
  outer->blocksRaycasts(true);
  EXPECT_EQ(HitNames(p), (V{"Button", "Panel"}));

  // Effects seen from an element: alpha multiplies, flags AND, unless a group ignores its
  // parents.
  group->enabled(true);
  group->ignoreParentGroups(false);
  outer->alpha(0.5f);
  group->alpha(0.4f);
  outer->interactable(false);
  GameObject* button = inner->transform()->GetChild(0)->gameObject();
  CanvasGroup::Effect e = CanvasGroup::EffectOn(button);
  // The factors are 0.5 * 0.4 = 0.2. With parents ignored further down, the inner group's 0.4
  // stands alone.
  EXPECT_FLOAT_EQ(e.alpha, 0.2f);
  EXPECT_FALSE(e.interactable);
  EXPECT_TRUE(e.blocksRaycasts);
  group->ignoreParentGroups(true);
  e = CanvasGroup::EffectOn(button);
  EXPECT_FLOAT_EQ(e.alpha, 0.4f);
  EXPECT_TRUE(e.interactable);
}

TEST_F(RaycastTest, HitsFollowRotationScaleAndMasks) {
  GameObject* canvas = MakeCanvas();
  GameObject* bar = Panel("Bar", canvas, {200, 20});
  EXPECT_EQ(HitNames({360 + 90, 640}), (V{"Bar"}));
  bar->transform()->localEulerAngles(Vector3(0, 0, 90));  // now 20 wide, 200 tall
  // The turned bar reaches only 10 pixels to either side of x 360, so a point 90 away misses it.
  EXPECT_EQ(HitNames({360 + 90, 640}), V{});
  EXPECT_EQ(HitNames({360, 640 + 90}), (V{"Bar"}));
  bar->transform()->localScale(Vector3(0.5f, 0.5f, 1));
  // At half scale the bar reaches 50 pixels up from its centre, so 90 misses and 45 hits.
  EXPECT_EQ(HitNames({360, 640 + 90}), V{});
  EXPECT_EQ(HitNames({360, 640 + 45}), (V{"Bar"}));

  // A mask clips the hits of what is below it, not of itself.
  GameObject* view = Panel("View", canvas, {100, 100}, {0, -300});
  view->AddComponent<RectMask2D>();
  // The row spans y 190 to 490 and the view 290 to 390, so y 440 is inside the row's rectangle but
  // outside the mask.
  Panel("Row", view, {100, 300});
  EXPECT_EQ(HitNames({360, 340}), (V{"Row", "View"}));
  EXPECT_EQ(HitNames({360, 340 + 100}), V{});  // the row sticks out of the view there
}

TEST_F(RaycastTest, IsPointerOverGameObjectLooksAtThatPointerNow) {
  GameObject* canvas = MakeCanvas();
  Panel("Button", canvas, {100, 100});
  EventSystem* es = EventSystem::current();
  EXPECT_FALSE(es->IsPointerOverGameObject());  // no pointer yet

  Input::QueuePointerDown(360, 640, 0);
  Input::QueuePointerDown(10, 10, 1);
  Frames(1);
  EXPECT_TRUE(es->IsPointerOverGameObject(0));
  EXPECT_FALSE(es->IsPointerOverGameObject(1));
  EXPECT_FALSE(es->IsPointerOverGameObject(2));  // no such finger
  EXPECT_TRUE(es->IsPointerOverGameObject());    // the primary pointer is finger 0

  // Asked during the press frame's Update (before the dispatch), it already knows.
  struct Probe : Component {
    std::vector<bool> seen;
    void Update() override {
      if (Input::GetMouseButtonDown(0))
        seen.push_back(EventSystem::current()->IsPointerOverGameObject(5));
    }
  };
  auto* probe = GameObject::Create("Probe")->AddComponent<Probe>();
  Input::QueuePointerUp(360, 640, 0);
  Input::QueuePointerUp(10, 10, 1);
  // Both earlier fingers are lifted before finger 5 goes down, so that its press is the one the
  // probe sees as button 0.
  Frames(2);
  Input::QueuePointerDown(360, 640, 5);
  Frames(1);
  Input::QueuePointerUp(360, 640, 5);
  // This press is at (20, 20), far from the button's 310..410 by 590..690 square, which gives the
  // second entry, false.
  Input::QueuePointerDown(20, 20, 5);
  Frames(2);
  EXPECT_EQ(probe->seen, (std::vector<bool>{true, false}));

  // The mouse, once it is used, is the primary pointer.
  Input::QueuePointerMove(360, 640, Input::kMouseId);
  Frames(1);
  EXPECT_TRUE(es->IsPointerOverGameObject());
  EXPECT_TRUE(es->IsPointerOverGameObject(Input::kMouseId));
}

}  // namespace
}  // namespace swarm
