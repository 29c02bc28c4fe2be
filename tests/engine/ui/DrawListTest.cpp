/*
 * Builds small UI trees, has a UIDrawList flatten the scene into draw items, and checks what those
 * items hold once canvas scale, group alpha, selectable tints and masks are worked in. Items come
 * in hierarchy order, a parent before its children, so the tests find them by index. Build takes
 * the tree as it stands at the call, so the tests call it again after changing something. Corners
 * and clip rectangles are in screen pixels with y pointing up.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIDrawList.h"
#include "tests/engine/ui/UiFixture.h"

namespace swarm {
namespace {

using DrawListTest = test::UiFixture;

TEST_F(DrawListTest, ItemsCarryResolvedPlacementColourAndContent) {
  GameObject* canvas = MakeCanvas();
  GameObject* panel = Panel("Panel", canvas, {400, 400});
  auto* bar = Panel("Bar", panel, {200, 20}, {0, -100})->GetComponent<Image>();
  bar->sprite("ui/bar");
  bar->type(Image::Type::Filled);
  bar->fillMethod(Image::FillMethod::Horizontal);
  // An amount above 1 reads back as 1. The 0.25 set next is the one expected in the draw item.
  bar->fillAmount(1.7f);
  EXPECT_FLOAT_EQ(bar->fillAmount(), 1);
  bar->fillAmount(0.25f);
  bar->color(Color(1, 0, 0, 0.8f));
  GameObject* labelObject = Element("Label", panel, {100, 30}, {0, 100});
  labelObject->transform()->localEulerAngles(Vector3(0, 0, 30));
  auto* label = labelObject->AddComponent<Text>();
  label->text("<color=red>9</color>");
  labelObject->AddComponent<Outline>();
  Element("Empty", panel);  // no graphic: nothing to draw

  // This alpha reaches the whole subtree: the bar's own 0.8 becomes 0.8 * 0.5 = 0.4, and Faded,
  // under a second 0.5 group, ends at 0.25.
  panel->AddComponent<CanvasGroup>()->alpha(0.5f);
  GameObject* group = Element("Group", panel);
  group->AddComponent<CanvasGroup>()->alpha(0.5f);
  GameObject* faded = Panel("Faded", group);

  SetScreen(1080, 1920);
  UIDrawList list;
  list.Build(*scene);  // follows the screen without waiting for a frame
  // The four are Panel, Bar, Label and Faded, as Group has no graphic either. It is an ASSERT
  // because the indexing below would run past the end of a shorter list.
  ASSERT_EQ(list.items().size(), 4u);
  const UIDrawItem& p = list.items()[0];
  const UIDrawItem& b = list.items()[1];
  const UIDrawItem& t = list.items()[2];
  const UIDrawItem& f = list.items()[3];
  EXPECT_EQ(p.graphic->name(), "Panel");
  EXPECT_EQ(b.depth, 2);

  // Canvas scale 1.5: the bar is 300 x 30 pixels, centred 150 pixels below the centre.
  EXPECT_EQ(b.corners[0], Vector2(540 - 150, 960 - 150 - 15));
  EXPECT_EQ(b.corners[2], Vector2(540 + 150, 960 - 150 + 15));
  EXPECT_EQ(b.scale, Vector2(1.5f, 1.5f));
  ASSERT_NE(b.image(), nullptr);
  EXPECT_EQ(b.image()->sprite(), "ui/bar");
  EXPECT_FLOAT_EQ(b.image()->fillAmount(), 0.25f);
  EXPECT_EQ(b.text(), nullptr);
  EXPECT_EQ(b.color, Color(1, 0, 0, 0.4f));

  ASSERT_NE(t.text(), nullptr);
  EXPECT_TRUE(t.text()->runs()[0].hasColor);
  EXPECT_NEAR(t.rotation, 30, 1e-3f);
  EXPECT_NE(t.outline, nullptr);
  EXPECT_EQ(t.shadow, nullptr);
  EXPECT_FLOAT_EQ(t.alpha, 0.5f);

  EXPECT_FLOAT_EQ(f.alpha, 0.25f);  // nested groups multiply
  EXPECT_FLOAT_EQ(f.color.a, 0.25f);

  // Hidden things are left out; a check mark that is off is listed fully transparent.
  faded->SetActive(false);
  labelObject->GetComponent<Text>()->enabled(false);
  auto* toggle = Panel("Toggle", canvas)->AddComponent<Toggle>();
  toggle->graphic(toggle->GetComponent<Image>());
  toggle->isOn(false);
  list.Build(*scene);
  // Panel, Bar and Toggle remain. The toggle uses its own image as the check mark, so that image
  // is the item whose alpha drops to 0.
  ASSERT_EQ(list.items().size(), 3u);
  EXPECT_FLOAT_EQ(list.items()[2].color.a, 0);
}

TEST_F(DrawListTest, SelectableStateTintsItsGraphicAndMasksClip) {
  GameObject* canvas = MakeCanvas();
  GameObject* view = Panel("View", canvas, {100, 100});
  view->AddComponent<RectMask2D>();
  GameObject* row = Panel("Row", view, {100, 300});
  auto* toggle = row->AddComponent<Toggle>();
  UIDrawList list;
  list.Build(*scene);
  ASSERT_EQ(list.items().size(), 2u);
  EXPECT_FALSE(list.items()[0].clipped);
  EXPECT_TRUE(list.items()[1].clipped);
  // The 100-unit view is centred on (360, 640), which gives 310..410 by 590..690. The row is 300
  // tall, so its own bounds would give a different clip.
  EXPECT_EQ(list.items()[1].clip.min(), Vector2(310, 590));
  EXPECT_EQ(list.items()[1].clip.max(), Vector2(410, 690));
  EXPECT_EQ(list.items()[1].color, Color::white());

  toggle->interactable(false);
  list.Build(*scene);
  EXPECT_EQ(list.items()[1].color, toggle->colors().disabledColor);
  canvas->AddComponent<CanvasGroup>()->interactable(false);
  // With the toggle's own flag back on, only the canvas group can still cause the disabled tint
  // checked below.
  toggle->interactable(true);
  Frames(1);  // the tint follows the group in LateUpdate
  list.Build(*scene);
  EXPECT_EQ(list.items()[1].color, toggle->colors().disabledColor);
}

}  // namespace
}  // namespace swarm
