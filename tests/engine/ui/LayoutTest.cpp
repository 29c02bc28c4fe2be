/*
 * Checks where layout groups put their children and how large they make them, by comparing world
 * corners with boxes worked out by hand. The tests set up a group on the shared content object,
 * add children, and then either force a rebuild at once or let a frame run the layout pass.
 * Results are read through BoxOf, which is tied to the content's initial size and place. A test
 * that resizes or re-anchors the content therefore checks sizes only.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace swarm {
namespace {

// A 300 x 400 content centred on the screen: its top-left corner is local (-150, 200).
class LayoutTest : public test::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    canvas = MakeCanvas();
    content = Element("Content", canvas, {300, 400});
  }
  GameObject* Child(const std::string& name, Vector2 size) { return Panel(name, content, size); }
  // Left and top edges of an element, measured from the content's top-left corner (top
  // positive downwards, as layouts place them), and its size.
  struct Box {
    float left, top, width, height;
  };
  // Corners run bottom-left, top-left, top-right, bottom-right. The content's top-left corner is
  // at pixel (360 - 150, 640 + 200) = (210, 840), so a child whose top-left is at (220, 820) gives
  // left 10 and top 20. These offsets are constants and don't follow a content that is resized or
  // moved.
  static Box BoxOf(const GameObject* go) {
    Vector3 c[4];
    RectTransform::Of(go)->GetWorldCorners(c);
    return {c[1].x - (360 - 150), (640 + 200) - c[1].y, c[2].x - c[1].x, c[1].y - c[0].y};
  }
  // The trace adds the object's name to a failure, which would otherwise point only at this
  // helper. The tolerance absorbs rounding from subtracting world coordinates.
  static void ExpectBox(const GameObject* go, Box want) {
    SCOPED_TRACE(go->name());
    const Box b = BoxOf(go);
    EXPECT_NEAR(b.left, want.left, 1e-3f);
    EXPECT_NEAR(b.top, want.top, 1e-3f);
    EXPECT_NEAR(b.width, want.width, 1e-3f);
    EXPECT_NEAR(b.height, want.height, 1e-3f);
  }
  GameObject* canvas = nullptr;
  GameObject* content = nullptr;
};

TEST_F(LayoutTest, VerticalGroupStacksChildrenInsidePaddingByAlignment) {
  auto* group = content->AddComponent<VerticalLayoutGroup>();
  group->padding(RectOffset(10, 10, 20, 5));
  group->spacing(5);
  // With expansion off, spare space isn't handed to the children, so they stay packed and the
  // alignment decides where the column goes.
  group->childForceExpandWidth(false);
  group->childForceExpandHeight(false);
  GameObject* a = Child("A", {100, 50});
  GameObject* b = Child("B", {200, 30});
  GameObject* c = Child("C", {80, 40});
  GameObject* hidden = Child("Hidden", {80, 40});
  hidden->SetActive(false);
  GameObject* free = Child("Free", {10, 10});
  free->AddComponent<LayoutElement>()->ignoreLayout(true);

  LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(content));
  // The tops add up as 20 for padding, 20 + 50 + 5 = 75, then 75 + 30 + 5 = 110. The inactive
  // child and the one that ignores layout take no room.
  ExpectBox(a, {10, 20, 100, 50});
  ExpectBox(b, {10, 75, 200, 30});
  ExpectBox(c, {10, 110, 80, 40});
  ExpectBox(free, {145, 195, 10, 10});  // left where it was
  // Height is 20 + 50 + 5 + 30 + 5 + 40 + 5 = 155. Width is the widest child plus side padding,
  // 200 + 20 = 220.
  EXPECT_FLOAT_EQ(group->preferredSize(1), 155);
  EXPECT_FLOAT_EQ(group->preferredSize(0), 220);

  // Centred: the 155-unit column sits in the middle of the 400, each child mid-row.
  group->childAlignment(TextAnchor::MiddleCenter);
  LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(content));
  // Half of the 245 spare units goes above the column, so the first child starts at 142.5. The
  // third follows 50 + 5 + 30 + 5 = 90 lower.
  const float top = 20 + (400 - 155) * 0.5f;
  ExpectBox(a, {10 + (280 - 100) * 0.5f, top, 100, 50});
  ExpectBox(c, {10 + (280 - 80) * 0.5f, top + 90, 80, 40});

  group->reverseArrangement(true);
  LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(content));
  EXPECT_NEAR(BoxOf(c).top, top, 1e-3f);
}

TEST_F(LayoutTest, ControlledChildrenShareSpaceByMinPreferredAndFlexible) {
  auto* group = content->AddComponent<VerticalLayoutGroup>();
  group->padding(RectOffset(10, 10, 20, 5));
  group->spacing(5);
  group->childControlWidth(true);
  group->childControlHeight(true);
  group->childForceExpandHeight(false);
  // The 1 x 1 sizes are placeholders: the group controls both axes and overwrites them.
  GameObject* a = Child("A", {1, 1});
  a->AddComponent<LayoutElement>()->preferredHeight(100);
  GameObject* b = Child("B", {1, 1});
  auto* be = b->AddComponent<LayoutElement>();
  be->minHeight(30);
  be->preferredHeight(60);
  be->flexibleHeight(1);
  GameObject* c = Child("C", {1, 1});
  c->AddComponent<LayoutElement>()->preferredHeight(40);

  LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(content));
  // Preferred 235 of 400: the flexible child takes the 165 left over; widths fill the padding.
  ExpectBox(a, {10, 20, 280, 100});
  ExpectBox(b, {10, 125, 280, 60 + 165});
  ExpectBox(c, {10, 355, 280, 40});

  // Squeezed to 150: halfway from min (65) to preferred (235).
  RectTransform::Of(content)->sizeDelta(Vector2(300, 150));
  LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(content));
  // The minimum is 30 for B plus 35 of padding and spacing, so (150 - 65) / (235 - 65) = 0.5. B
  // gets 30 + 0.5 * (60 - 30) = 45, while A and C, with no minimum, get half their preferred
  // height. Tops aren't compared, as BoxOf still measures from the corner of the 400-tall content.
  EXPECT_NEAR(BoxOf(a).height, 50, 1e-3f);
  EXPECT_NEAR(BoxOf(b).height, 45, 1e-3f);
  EXPECT_NEAR(BoxOf(c).height, 20, 1e-3f);
}

TEST_F(LayoutTest, HorizontalGroupAndGrid) {
  auto* row = content->AddComponent<HorizontalLayoutGroup>();
  row->spacing(10);
  row->childForceExpandWidth(false);
  row->childForceExpandHeight(false);
  row->childAlignment(TextAnchor::MiddleRight);
  GameObject* a = Child("A", {50, 20});
  GameObject* b = Child("B", {60, 40});
  LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(content));
  // The row is 50 + 10 + 60 = 120 wide and ends at the right edge. Each child is centred on its
  // own height: (400 - 20) / 2 = 190 and (400 - 40) / 2 = 180.
  ExpectBox(a, {300 - 120, 190, 50, 20});
  ExpectBox(b, {300 - 60, 180, 60, 40});
  Destroy(row);
  // Carries out the pending destroy, so that the row group is gone before a second layout group is
  // added to the same object.
  scene->FlushDestroyed();

  auto* grid = content->AddComponent<GridLayoutGroup>();
  grid->cellSize(Vector2(80, 50));
  grid->spacing(Vector2(10, 5));
  grid->padding(RectOffset(5, 0, 8, 0));
  grid->constraint(GridLayoutGroup::Constraint::FixedColumnCount);
  grid->constraintCount(3);
  std::vector<GameObject*> cells = {a, b};
  for (int i = 2; i < 7; ++i) cells.push_back(Child("Cell" + std::to_string(i), {1, 1}));
  LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(content));
  ExpectBox(cells[0], {5, 8, 80, 50});
  // Columns step by 80 + 10 = 90 and rows by 50 + 5 = 55. Index 4 is column 1 of row 1, and index
  // 6 opens the third row.
  ExpectBox(cells[4], {5 + 90, 8 + 55, 80, 50});
  ExpectBox(cells[6], {5, 8 + 110, 80, 50});
  EXPECT_FLOAT_EQ(grid->preferredSize(1), 8 + 3 * 55 - 5);

  grid->startCorner(GridLayoutGroup::Corner::UpperRight);
  grid->constraint(GridLayoutGroup::Constraint::Flexible);  // 300 wide: 3 columns fit
  LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(content));
  // Three columns need 3 * 80 + 2 * 10 = 260 of the 295 units inside the padding. Only the filling
  // order is mirrored: the block stays at the left, so the first cell is at 5 + 2 * 90 = 185.
  ExpectBox(cells[0], {5 + 180, 8, 80, 50});
}

TEST_F(LayoutTest, SizeFitterGrowsTheContentToItsRows) {
  RectTransform* rt = RectTransform::Of(content);
  rt->SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});  // a scroll list's content
  auto* group = content->AddComponent<VerticalLayoutGroup>();
  group->spacing(10);
  // The rows keep their own 90 units, and the fitter then takes the group's preferred height.
  group->childControlHeight(false);
  auto* fitter = content->AddComponent<ContentSizeFitter>();
  fitter->verticalFit(ContentSizeFitter::FitMode::PreferredSize);
  for (int i = 0; i < 4; ++i) Child("Row" + std::to_string(i), {720, 90});
  LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
  EXPECT_FLOAT_EQ(rt->rect().height, 4 * 90 + 3 * 10);
  // The width comes from the anchors stretched across the 720-wide canvas, since only the vertical
  // axis is fitted.
  EXPECT_FLOAT_EQ(rt->rect().width, 720);
}

TEST_F(LayoutTest, TheFramePassLaysOutOnlyAfterAChange) {
  auto* group = content->AddComponent<VerticalLayoutGroup>();
  group->childForceExpandHeight(false);
  group->childForceExpandWidth(false);
  GameObject* a = Child("A", {100, 50});
  Frames(1);
  ExpectBox(a, {0, 0, 100, 50});

  // Code that moves a laid-out child (an animation) is not fought every frame...
  RectTransform::Of(a)->anchoredPosition(Vector2(40, -30));
  Frames(2);
  EXPECT_EQ(RectTransform::Of(a)->anchoredPosition(), Vector2(40, -30));
  // ...but a change to what the layout depends on lays it out again.
  GameObject* b = Child("B", {100, 20});
  Frames(1);
  ExpectBox(a, {0, 0, 100, 50});
  ExpectBox(b, {0, 50, 100, 20});
  b->SetActive(false);
  a->transform()->SetAsLastSibling();
  Frames(1);
  // A is now the last sibling but still comes first, because the inactive B is skipped. If B still
  // took space, A would start at 20.
  ExpectBox(a, {0, 0, 100, 50});
  group->padding(RectOffset(0, 0, 7, 0));
  Frames(1);
  ExpectBox(a, {0, 7, 100, 50});
}

}  // namespace
}  // namespace swarm
