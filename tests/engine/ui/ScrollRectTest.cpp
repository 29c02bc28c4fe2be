#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiFixture.h"

namespace swarm {
namespace {

// A 300 x 400 view centred on the screen with a 300 x 1000 content anchored to its top.
class ScrollRectTest : public test::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    GameObject* canvas = MakeCanvas();
    view = Panel("Scroll View", canvas, {300, 400});
    view->AddComponent<RectMask2D>();
    scroll = view->AddComponent<ScrollRect>();
    scroll->horizontal(false);
    content =
        RectTransform::Of(Element("Content", view, {0, 1000}, {0, 0}, {0, 1}, {1, 1}, {0.5f, 1}));
    scroll->content(content);
  }
  float ContentTop() {
    Vector3 c[4];
    content->GetWorldCorners(c);
    return c[1].y;
  }
  GameObject* view = nullptr;
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, VerticalPositionOneIsTheTop) {
  const float viewTop = 640 + 200, viewBottom = 640 - 200;
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
  EXPECT_FLOAT_EQ(ContentTop(), viewTop);

  scroll->verticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(ContentTop() - 1000, viewBottom);  // the bottom of the content shows
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 600);
  scroll->verticalNormalizedPosition(0.5f);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 300);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.5f);
  scroll->verticalNormalizedPosition(1);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);

  // A list laid out again with a new height, then scrolled to the top.
  content->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 90 * 3 + 90);
  content->anchoredPosition(Vector2(0, -50));
  scroll->verticalNormalizedPosition(1);
  EXPECT_FLOAT_EQ(ContentTop(), viewTop);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);  // shorter than the view
}

TEST_F(ScrollRectTest, DraggingScrollsAndCancelsTheRowClick) {
  scroll->movementType(ScrollRect::MovementType::Clamped);
  scroll->inertia(false);
  GameObject* row = Panel("Row", content->gameObject(), {300, 100});
  RectTransform::Of(row)->SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 100}, {0, 0});
  int clicks = 0;
  row->AddComponent<Button>()->onClick.Add([&] { ++clicks; });
  std::vector<Vector2> positions;
  scroll->onValueChanged.Add([&](Vector2 p) { positions.push_back(p); });

  Input::QueuePointerDown(360, 800, 0);
  Frames(1);
  Input::QueuePointerMove(360, 900, 0);  // drag the content up by 100
  Frames(1);
  Input::QueuePointerMove(360, 950, 0);
  Frames(1);
  Input::QueuePointerUp(360, 950, 0);
  Frames(2);
  EXPECT_EQ(clicks, 0);
  // The content follows the finger from where it pressed.
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 150);
  ASSERT_FALSE(positions.empty());
  EXPECT_FLOAT_EQ(positions.back().y, 1 - 150.0f / 600);

  // Clamped: it cannot be dragged past the top.
  Input::QueuePointerDown(360, 800, 0);
  Frames(1);
  Input::QueuePointerMove(360, 300, 0);
  Frames(1);
  Input::QueuePointerUp(360, 300, 0);
  Frames(2);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
}

TEST_F(ScrollRectTest, ReleasedContentGlidesAndSpringsBack) {
  // Inertia: a fling keeps moving after release and slows down.
  Input::QueuePointerDown(360, 700, 0);
  Frames(1);
  for (int i = 1; i <= 4; ++i) {
    Input::QueuePointerMove(360, 700 + 40.0f * i, 0);
    Frames(1);
  }
  Input::QueuePointerUp(360, 860, 0);
  Frames(1);
  const float atRelease = content->anchoredPosition().y;
  Frames(1);
  const float v1 = content->anchoredPosition().y - atRelease;
  Frames(1);
  const float v2 = content->anchoredPosition().y - atRelease - v1;
  EXPECT_GT(v1, 0);
  EXPECT_LT(v2, v1);

  // Elastic: pulled past the top, it returns there once let go.
  scroll->StopMovement();
  scroll->verticalNormalizedPosition(1);
  Input::QueuePointerDown(360, 800, 0);
  Frames(1);
  Input::QueuePointerMove(360, 600, 0);
  Frames(1);
  EXPECT_LT(content->anchoredPosition().y, 0);
  EXPECT_GT(content->anchoredPosition().y, -190);  // resisted
  Input::QueuePointerUp(360, 600, 0);
  Seconds(2);
  EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);
}

}  // namespace
}  // namespace swarm
