/*
 * Checks how canvases turn reference units into screen pixels and in what order they draw and
 * receive hits. The scale rule is tested first as a plain function, then through real elements
 * whose positions must follow a change of screen size. The last test compares the draw list with
 * ray hits, which run in opposite directions: what is drawn last is hit first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ui/UIDrawList.h"
#include "tests/engine/ui/UiFixture.h"

namespace swarm {
namespace {

using CanvasTest = test::UiFixture;
using Mode = Canvas::ScreenMatchMode;

// Uses TEST without the fixture, because ScaleFor is static and works from its arguments alone.
TEST(CanvasScale, FollowsTheReferenceResolution) {
  struct Case {
    float w, h;
    Mode mode;
    float match;
    float scale;
  };
  const float tall = 2340.0f / 1280.0f;
  // The scale comes from two ratios, screen width / 720 and screen height / 1280. Expand takes the
  // smaller and Shrink the larger: 1536 x 2048 gives 2.13 and 1.6, so Expand yields 1.6. Matching
  // blends them from width at 0 to height at 1, and 0.5 is their geometric mean, sqrt(1.5 * 1.828)
  // = 1.656.
  const std::vector<Case> cases = {
      {720, 1280, Mode::Expand, 0, 1},
      {1080, 1920, Mode::Expand, 0, 1.5f},
      {1080, 1920, Mode::MatchWidthOrHeight, 1, 1.5f},
      {1080, 2340, Mode::Expand, 0, 1.5f},  // a tall phone matches the width
      {1080, 2340, Mode::Shrink, 0, tall},
      {1080, 2340, Mode::MatchWidthOrHeight, 0, 1.5f},
      {1080, 2340, Mode::MatchWidthOrHeight, 1, tall},
      {1080, 2340, Mode::MatchWidthOrHeight, 0.5f, std::sqrt(1.5f * tall)},
      {1536, 2048, Mode::Expand, 0, 1.6f},  // a tablet matches the height
      {360, 640, Mode::Expand, 0, 0.5f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(Canvas::ScaleFor(c.w, c.h, {720, 1280}, c.mode, c.match), c.scale, 1e-5f)
        << c.w << "x" << c.h;
  // An empty reference size has no usable ratio, so the scale falls back to 1.
  EXPECT_EQ(Canvas::ScaleFor(1080, 1920, {0, 0}, Mode::Expand, 0), 1.0f);
}

TEST_F(CanvasTest, ElementsLandOnScreenPixelsAtEveryScreenSize) {
  GameObject* canvas = MakeCanvas();
  // 100 x 50 units, centred 100 units above the bottom edge; and one 100 units below the top.
  GameObject* low = Element("Low", canvas, {100, 50}, {0, 100}, {0.5f, 0}, {0.5f, 0});
  GameObject* high = Element("High", canvas, {100, 50}, {0, -100}, {0.5f, 1}, {0.5f, 1});
  struct Case {
    int w, h;
    Vector2 low, high;
    float pixelsPerUnit;
  };
  // Screen y grows upwards. At 1.5 pixels per unit the 100-unit offsets become 150 pixels, so on a
  // 1920-pixel screen the elements sit at 150 and 1920 - 150 = 1770.
  const std::vector<Case> cases = {
      {720, 1280, {360, 100}, {360, 1180}, 1.0f},
      {1080, 1920, {540, 150}, {540, 1770}, 1.5f},
      {1080, 2340, {540, 150}, {540, 2190}, 1.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.h);
    SetScreen(c.w, c.h);
    Frames(1);  // the canvas follows the screen at the start of each frame
    EXPECT_FLOAT_EQ(canvas->GetComponent<Canvas>()->scaleFactor(), c.pixelsPerUnit);
    EXPECT_EQ(Vector2(low->transform()->position()), c.low);
    EXPECT_EQ(Vector2(high->transform()->position()), c.high);
    Vector3 corners[4];
    RectTransform::Of(low)->GetWorldCorners(corners);
    // Corners 0 and 2 are diagonally opposite, so their x difference is the width in screen
    // pixels.
    EXPECT_FLOAT_EQ(corners[2].x - corners[0].x, 100 * c.pixelsPerUnit);
    // The canvas measures itself in units, not pixels: 2340 pixels at 1.5 per unit is a height of
    // 1560.
    const Rect area = RectTransform::Of(canvas)->rect();
    EXPECT_FLOAT_EQ(area.width, c.w / c.pixelsPerUnit);
    EXPECT_FLOAT_EQ(area.height, c.h / c.pixelsPerUnit);
  }
  // Without waiting for a frame.
  SetScreen(360, 640);
  Canvas::ForceUpdateCanvases();
  // 360 / 720 gives a scale of 0.5, so the 100-unit offset is 50 pixels.
  EXPECT_EQ(Vector2(low->transform()->position()), Vector2(180, 50));
}

TEST_F(CanvasTest, RootCanvasesDrawBySortOrderThenHierarchy) {
  // Created first but given the highest order, so creation order alone cannot put it last in the
  // list.
  GameObject* top = MakeCanvas("Top", 5);
  GameObject* first = MakeCanvas("First", 0);
  GameObject* second = MakeCanvas("Second", 0);
  Panel("t", top);
  Panel("f", first);
  Panel("s", second);
  UIDrawList list;
  list.Build(*scene);
  // Stops the test here if the count is wrong, because the lines below index the items directly.
  ASSERT_EQ(list.items().size(), 3u);
  EXPECT_EQ(list.items()[0].graphic->name(), "f");
  EXPECT_EQ(list.items()[1].graphic->name(), "s");
  EXPECT_EQ(list.items()[2].graphic->name(), "t");
  second->transform()->SetAsFirstSibling();
  // The list is a snapshot, so it must be built again after the hierarchy changes. Siblings matter
  // only between the two canvases of equal order; the third stays last.
  list.Build(*scene);
  EXPECT_EQ(list.items()[0].graphic->name(), "s");
  // Hits go the other way.
  EXPECT_EQ(EventSystem::current()->RaycastTop({360, 640})->name(), "t");
  // Now the lowest order, so this canvas falls behind the others. The second canvas was moved
  // before the first, which leaves the first in front.
  top->GetComponent<Canvas>()->sortingOrder(-1);
  EXPECT_EQ(EventSystem::current()->RaycastTop({360, 640})->name(), "f");
}

}  // namespace
}  // namespace swarm
