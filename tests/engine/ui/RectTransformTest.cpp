/*
 * Checks how anchors, pivot, size delta and anchored position turn into a rectangle, a local
 * position and world corners, and how writes to one of these show up in the others. Most tests
 * hang an element from a parent centred at pixel (360, 640) and compare it with values worked out
 * from the parent's size. Results are read right after the write, with no frame run in between.
 * Resizing, reparenting and direct Transform writes must therefore take effect at once.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/ui/UiFixture.h"

namespace swarm {
namespace {

using RectTransformTest = test::UiFixture;

void ExpectRect(const Rect& r, float x, float y, float w, float h) {
  EXPECT_FLOAT_EQ(r.x, x);
  EXPECT_FLOAT_EQ(r.y, y);
  EXPECT_FLOAT_EQ(r.width, w);
  EXPECT_FLOAT_EQ(r.height, h);
}

TEST_F(RectTransformTest, AnchorsPivotAndSizeGiveRectAndPosition) {
  GameObject* canvas = MakeCanvas();
  // A 200 x 100 parent centred on the 720 x 1280 canvas: its rect is (-100, -50, 200, 100)
  // and its centre is the screen pixel (360, 640).
  GameObject* parent = Element("Parent", canvas, {200, 100});
  // The first five vectors are inputs and the last two members are the expected results. The rect
  // is measured from the element's own pivot, and local is where that pivot sits relative to the
  // parent's centre.
  struct Case {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
    Rect rect;
    Vector2 local;
  };
  const std::vector<Case> cases = {
      {"centred",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {50, 20},
       {0, 0},
       {-25, -10, 50, 20},
       {0, 0}},
      {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {50, 20}, {10, 5}, {0, 0, 50, 20}, {-90, -45}},
      {"stretched with margins",
       {0, 0},
       {1, 1},
       {0.5f, 0.5f},
       {-20, -10},
       {0, 0},
       {-90, -45, 180, 90},
       {0, 0}},
      {"top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, 30}, {0, -5}, {-100, -30, 200, 30}, {0, 45}},
      {"right edge",
       {1, 0.5f},
       {1, 0.5f},
       {1, 0.5f},
       {40, 40},
       {-10, 0},
       {-40, -20, 40, 40},
       {90, 0}},
      {"stretched x, pivot left",
       {0, 0.5f},
       {1, 0.5f},
       {0, 0.5f},
       {0, 10},
       {4, 2},
       {0, -5, 200, 10},
       {-96, 2}},
  };
  // Size is the anchor span times the parent's size plus sizeDelta, and the rect starts at minus
  // pivot times size. For the top strip that is 200 + 0 by 0 + 30, starting at (-100, -30). Its
  // anchor point is (0, 50) in the parent, and the anchored -5 makes the local position (0, 45).
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* child =
        Element(c.name, parent, c.sizeDelta, c.anchored, c.anchorMin, c.anchorMax, c.pivot);
    RectTransform* rt = RectTransform::Of(child);
    ExpectRect(rt->rect(), c.rect.x, c.rect.y, c.rect.width, c.rect.height);
    EXPECT_EQ(Vector2(child->transform()->localPosition()), c.local);
    EXPECT_EQ(rt->anchoredPosition(), c.anchored);
    Vector3 corners[4];
    rt->GetWorldCorners(corners);
    // The pixel is the parent's centre plus local position plus rect edge. For the top strip the
    // lower left is (360 + 0 - 100, 640 + 45 - 30) = (260, 655).
    EXPECT_EQ(corners[0],
              Vector3(360 + c.local.x + c.rect.xMin(), 640 + c.local.y + c.rect.yMin(), 0));
    EXPECT_EQ(corners[2],
              Vector3(360 + c.local.x + c.rect.xMax(), 640 + c.local.y + c.rect.yMax(), 0));
  }
}

TEST_F(RectTransformTest, SizeHelpersAndOffsets) {
  GameObject* canvas = MakeCanvas();
  GameObject* parent = Element("Parent", canvas, {200, 100});
  RectTransform* rt = RectTransform::Of(Element("C", parent, {0, 0}, {0, 0}, {0, 0}, {1, 1}));

  rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 150);
  // The anchors span the parent's 200 units, so a width of 150 is stored as a difference of -50.
  EXPECT_FLOAT_EQ(rt->sizeDelta().x, -50);
  EXPECT_FLOAT_EQ(rt->rect().width, 150);

  rt->offsetMin(Vector2(10, 5));
  rt->offsetMax(Vector2(-20, -15));
  // The size is 200 - 10 - 20 = 170 by 100 - 5 - 15 = 80. With a centred pivot the anchored
  // position is the mean of the two offsets, (-5, -5).
  ExpectRect(rt->rect(), -85, -40, 170, 80);
  EXPECT_EQ(rt->anchoredPosition(), Vector2(-5, -5));
  EXPECT_EQ(rt->offsetMin(), Vector2(10, 5));
  EXPECT_EQ(rt->offsetMax(), Vector2(-20, -15));

  rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 30);
  EXPECT_FLOAT_EQ(rt->rect().height, 30);
  Vector3 corners[4];
  rt->GetWorldCorners(corners);
  // Corner 1 is the top left. The parent's top edge is at 690, so an inset of 10 puts it at 680.
  EXPECT_FLOAT_EQ(corners[1].y, 640 + 50 - 10);  // 10 below the parent's top edge
  rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 4, 20);
  rt->GetWorldCorners(corners);
  EXPECT_FLOAT_EQ(corners[0].x, 360 - 100 + 4);
  // Corner 3 is the bottom right, the inset of 4 plus the width of 20 from the parent's left edge.
  EXPECT_FLOAT_EQ(corners[3].x, 360 - 100 + 24);
}

TEST_F(RectTransformTest, ParentResizeKeepsAnchoredPositionsAndStretchMargins) {
  GameObject* canvas = MakeCanvas();
  GameObject* parent = Element("Parent", canvas, {200, 100});
  RectTransform* corner =
      RectTransform::Of(Element("Corner", parent, {20, 20}, {-10, -10}, {1, 1}, {1, 1}, {1, 1}));
  RectTransform* fill =
      RectTransform::Of(Element("Fill", parent, {-10, -10}, {0, 0}, {0, 0}, {1, 1}));

  RectTransform::Of(parent)->sizeDelta(Vector2(400, 300));
  EXPECT_EQ(corner->anchoredPosition(), Vector2(-10, -10));
  // The parent now reaches 200 and 150 from its centre, and the element keeps its 10-unit distance
  // from that corner, at (550, 780).
  EXPECT_EQ(Vector2(corner->transform()->position()), Vector2(360 + 200 - 10, 640 + 150 - 10));
  ExpectRect(fill->rect(), -195, -145, 390, 290);

  // A grandchild follows its stretched parent.
  RectTransform* inner = RectTransform::Of(
      Element("Inner", fill->gameObject(), {10, 10}, {0, 0}, {0, 0}, {0, 0}, {0, 0}));
  RectTransform::Of(parent)->sizeDelta(Vector2(100, 100));
  // The parent shrinks to 100 x 100, so the stretched element is 90 x 90 and its lower-left corner
  // is 45 from the centre on both axes. The inner element is anchored there.
  EXPECT_EQ(Vector2(inner->transform()->position()), Vector2(360 - 45, 640 - 45));
}

TEST_F(RectTransformTest, TransformWritesAndReparentingStayInStep) {
  GameObject* canvas = MakeCanvas();
  GameObject* parent = Element("Parent", canvas, {200, 100}, {100, 0});
  RectTransform* rt = RectTransform::Of(Element("C", parent, {10, 10}, {0, 0}, {0, 0}, {0, 0}));

  // A local position written straight to the Transform is adopted.
  rt->transform()->localPosition(Vector3(0, 0, 0));
  // The anchors sit at the parent's lower-left corner, (-100, -50) from its centre, so a local
  // position of zero is (100, 50) away from them.
  EXPECT_EQ(rt->anchoredPosition(), Vector2(100, 50));
  // So is a world position in screen pixels, which is how floating widgets are placed.
  RectTransformUtility::SetScreenPosition(rt, Vector2(100, 200));
  EXPECT_EQ(Vector2(rt->position()), Vector2(100, 200));
  // The parent's centre is at (460, 640), so the local position is (-360, -440). Measured from the
  // anchor corner that is (-260, -390).
  EXPECT_EQ(rt->anchoredPosition(), Vector2(100 - 460, 200 - 640) + Vector2(100, 50));

  // Reparenting keeps the world position by default...
  GameObject* other = Element("Other", canvas, {50, 50}, {-200, 300});
  rt->transform()->SetParent(other->transform());
  EXPECT_EQ(Vector2(rt->position()), Vector2(100, 200));
  // ...or the anchored position when the local values are kept (a template copied under a
  // parent).
  GameObject* loose = GameObject::Create("Loose");
  RectTransform* lr = RectTransform::Ensure(loose);
  lr->SetLayout({1, 1}, {1, 1}, {1, 1}, {20, 20}, {-5, -5});
  loose->transform()->SetParent(canvas->transform(), false);
  EXPECT_EQ(lr->anchoredPosition(), Vector2(-5, -5));
  // Anchored to the canvas's top-right corner at (720, 1280), 5 units in on both axes.
  EXPECT_EQ(Vector2(lr->position()), Vector2(715, 1275));
}

TEST_F(RectTransformTest, RotationAndScaleReachTheWorldCorners) {
  GameObject* canvas = MakeCanvas();
  GameObject* parent = Element("Parent", canvas, {200, 100});
  parent->transform()->localScale(Vector3(2, 2, 1));
  GameObject* child = Element("C", parent, {40, 20}, {10, 0});
  child->transform()->localEulerAngles(Vector3(0, 0, 90));
  Vector3 c[4];
  RectTransform::Of(child)->GetWorldCorners(c);
  // Centre at 360 + 2 * 10; the 40 x 20 rect turned a quarter counter-clockwise, doubled.
  EXPECT_EQ(c[0], Vector3(380 + 20, 640 - 40, 0));
  EXPECT_EQ(c[2], Vector3(380 - 20, 640 + 40, 0));
}

}  // namespace
}  // namespace swarm
