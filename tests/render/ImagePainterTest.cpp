/*
 * Checks the triangles that ImagePainter emits for filled, sliced, rotated and aspect-preserving
 * images, without drawing a pixel. Paint restarts the batch, draws one sprite into it and reduces
 * the resulting vertices to a Shape holding area, centroid, extents and triangle count. The tests
 * compare those figures with values worked out by hand from the frame. Frames use a y axis that
 * points up, so a smaller y is lower on the screen.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "render/CanvasBatcher.h"
#include "render/ImagePainter.h"
#include "render/Texture.h"

namespace swarm {
namespace {

using Fill = ImagePainter::Fill;
using Type = ImagePainter::Type;

// The extents start inverted, so the first vertex replaces both ends; if nothing is drawn, min
// stays above max. While Paint loops, cx and cy hold area-weighted sums and become a centroid only
// after the final division.
struct Shape {
  float area = 0.0f;
  float cx = 0.0f, cy = 0.0f;  // area-weighted centroid
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
  float minU = 1e9f, maxU = -1e9f;
  int triangles = 0;
};

class ImagePainterTest : public ::testing::Test {
 protected:
  void SetUp() override { batch.Begin(720, 1280); }

  Shape Paint(const UiFrame& frame, const ImagePainter::Settings& s,
              const SpriteAtlas::Sprite& sp) {
    // Starting the batch again drops the vertices of the previous Paint, so a test can paint
    // several times and each Shape describes one draw.
    batch.Begin(720, 1280);
    ImagePainter::Draw(batch, texture, sp, frame, s, Color::white());
    Shape out;
    const auto& v = batch.vertices();
    for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
      // Half the cross product of two edges: a right triangle with legs of 100 gives 5000. The
      // absolute value makes winding irrelevant and stops triangles cancelling out, so overlaps
      // raise the total just as gaps lower it.
      const float a = 0.5f * std::fabs((v[i + 1].x - v[i].x) * (v[i + 2].y - v[i].y) -
                                       (v[i + 2].x - v[i].x) * (v[i + 1].y - v[i].y));
      out.area += a;
      out.cx += a * (v[i].x + v[i + 1].x + v[i + 2].x) / 3.0f;
      out.cy += a * (v[i].y + v[i + 1].y + v[i + 2].y) / 3.0f;
      ++out.triangles;
    }
    for (const auto& p : v) {
      out.minX = std::min(out.minX, p.x);
      out.maxX = std::max(out.maxX, p.x);
      out.minY = std::min(out.minY, p.y);
      out.maxY = std::max(out.maxY, p.y);
      out.minU = std::min(out.minU, p.u);
      out.maxU = std::max(out.maxU, p.u);
    }
    // An empty or fully degenerate draw has no area; skipping the division leaves the centroid at
    // zero instead of NaN.
    if (out.area > 0) {
      out.cx /= out.area;
      out.cy /= out.area;
    }
    return out;
  }
  Shape Paint(const UiFrame& frame, const ImagePainter::Settings& s) {
    return Paint(frame, s, plain);
  }

  // The origin is off zero and differs in x and y, so a painter that ignored or swapped the
  // offsets would show up in the extents and centroids.
  static UiFrame Square(float side = 100.0f) {
    UiFrame f;
    f.origin = {10.0f, 20.0f};
    f.width = f.height = side;
    return f;
  }

  CanvasBatcher batch;
  Texture texture;  // never created: geometry only
  // The two sprites differ only in the fifth value, the border: plain has none, while panel has 24
  // sprite pixels and so takes the sliced path.
  SpriteAtlas::Sprite plain{0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 128.0f};
  SpriteAtlas::Sprite panel{0.0f, 1.0f, 0.0f, 1.0f, 24.0f, 128.0f};
};

TEST_F(ImagePainterTest, RadialFillsCoverTheirShareOfASquare) {
  // Around the centre of a square each eighth of a turn from an edge midpoint covers an eighth
  // of the area; the half and quarter fills split by symmetry. So at these amounts the covered
  // share must equal the amount.
  struct Case {
    Fill fill;
    int origin;
    bool clockwise;
    float amount;
  };
  // The amounts are multiples of an eighth for full turns, and a half or a whole for the others.
  // Other amounts would break the equality: a tenth of a turn is 36 degrees and covers about 908
  // of the 10000 units, not 1000.
  const Case cases[] = {{Fill::Radial360, 0, true, 0.125f},  {Fill::Radial360, 0, true, 0.5f},
                        {Fill::Radial360, 1, false, 0.375f}, {Fill::Radial360, 2, true, 0.875f},
                        {Fill::Radial360, 3, false, 0.25f},  {Fill::Radial180, 0, true, 0.5f},
                        {Fill::Radial180, 2, false, 0.5f},   {Fill::Radial90, 0, true, 0.5f},
                        {Fill::Radial90, 3, false, 0.5f},    {Fill::Radial90, 2, true, 1.0f}};
  for (const Case& c : cases) {
    ImagePainter::Settings s;
    s.type = Type::Filled;
    s.fill = c.fill;
    s.fillOrigin = c.origin;
    s.clockwise = c.clockwise;
    s.fillAmount = c.amount;
    const Shape got = Paint(Square(), s);
    EXPECT_NEAR(got.area, c.amount * 100.0f * 100.0f, 1.0f)
        << "method " << static_cast<int>(c.fill) << " origin " << c.origin << " amount " << c.amount
        << (c.clockwise ? " clockwise" : " counter-clockwise");
  }
}

TEST_F(ImagePainterTest, RadialFillsStartAtTheirOriginAndTurnTheRightWay) {
  // Which quadrant a quarter fill lands in (square from (10, 20) to (110, 120), centre 60, 70).
  struct Case {
    Fill fill;
    int origin;
    bool clockwise;
    bool left, below;
  };
  const Case cases[] = {
      {Fill::Radial360, 0, true, true, true},    // from 6 o'clock towards 9
      {Fill::Radial360, 0, false, false, true},  // from 6 o'clock towards 3
      {Fill::Radial360, 2, true, false, false},  // from 12 towards 3
      {Fill::Radial360, 1, true, false, true},   // from 3 towards 6
      {Fill::Radial360, 3, false, true, true},   // from 9 towards 6
  };
  for (const Case& c : cases) {
    ImagePainter::Settings s;
    s.type = Type::Filled;
    s.fill = c.fill;
    s.fillOrigin = c.origin;
    s.clockwise = c.clockwise;
    s.fillAmount = 0.25f;
    const Shape got = Paint(Square(), s);
    // The centroid identifies the quadrant: a quarter from 6 o'clock towards 9 fills x 10 to 60
    // and y 20 to 70, so its centroid is (35, 45), left of and below the centre.
    EXPECT_EQ(got.cx < 60.0f, c.left) << "origin " << c.origin << " cw " << c.clockwise;
    EXPECT_EQ(got.cy < 70.0f, c.below) << "origin " << c.origin << " cw " << c.clockwise;
  }
  // A half of Radial180 from the bottom, clockwise, is the left half.
  ImagePainter::Settings s;
  s.type = Type::Filled;
  s.fill = Fill::Radial180;
  s.fillOrigin = 0;
  // The turn direction is not set here, so this check also relies on the default of Settings.
  s.fillAmount = 0.5f;
  const Shape half = Paint(Square(), s);
  EXPECT_NEAR(half.maxX, 60.0f, 0.01f);
  EXPECT_NEAR(half.minX, 10.0f, 0.01f);
}

TEST_F(ImagePainterTest, LinearFillsCutGeometryAndTextureTogether) {
  UiFrame bar;
  bar.origin = {0.0f, 0.0f};
  bar.width = 200.0f;
  bar.height = 20.0f;
  ImagePainter::Settings s;
  s.type = Type::Filled;
  s.fill = Fill::Horizontal;
  s.fillAmount = 0.3f;
  Shape left = Paint(bar, s);
  EXPECT_NEAR(left.minX, 0.0f, 1e-3f);
  // 0.3 of the 200 wide bar is 60. With origin 1 the same length is measured from the right end,
  // so the fill starts at 200 - 60 = 140 and u at 1 - 0.3 = 0.7.
  EXPECT_NEAR(left.maxX, 60.0f, 1e-3f);
  EXPECT_NEAR(left.maxU, 0.3f, 1e-4f);  // the bar shows its left part, not a squeezed whole
  s.fillOrigin = 1;
  Shape right = Paint(bar, s);
  EXPECT_NEAR(right.minX, 140.0f, 1e-3f);
  EXPECT_NEAR(right.minU, 0.7f, 1e-4f);
  s.fillAmount = 0.0f;
  // An empty bar must emit no triangles at all, not a strip of zero width.
  EXPECT_EQ(Paint(bar, s).triangles, 0);
  // A rounded (sliced) bar shrinks as a whole and keeps its ends.
  s.fillOrigin = 0;
  s.fillAmount = 0.5f;
  Shape rounded = Paint(bar, s, panel);
  EXPECT_NEAR(rounded.maxX, 100.0f, 1e-3f);
  EXPECT_NEAR(rounded.area, 100.0f * 20.0f, 0.5f);
}

TEST_F(ImagePainterTest, NineSliceKeepsBordersAndClampsThem) {
  ImagePainter::Settings s;
  s.type = Type::Sliced;
  s.borderScale = 0.5f;  // 24 sprite pixels -> 12 screen pixels
  Shape full = Paint(Square(), s, panel);
  // Nine cells of two triangles make 18; leaving out the centre cell makes 16. The hole is 100 - 2
  // * 12 = 76 on a side, so the hollow area is 10000 - 5776 = 4224.
  EXPECT_EQ(full.triangles, 18);
  EXPECT_NEAR(full.area, 100.0f * 100.0f, 0.5f);
  s.fillCenter = false;
  Shape hollow = Paint(Square(), s, panel);
  EXPECT_EQ(hollow.triangles, 16);
  EXPECT_NEAR(hollow.area, 100.0f * 100.0f - 76.0f * 76.0f, 0.5f);
  // Borders larger than half the rect give way instead of overlapping.
  s.fillCenter = true;
  // The border would now be 240 pixels, beyond half of both the width of 100 and the height of 10.
  // Since Paint adds overlapping areas, an unclamped border would push the total above 1000.
  s.borderScale = 10.0f;
  UiFrame thin = Square();
  thin.height = 10.0f;
  Shape clamped = Paint(thin, s, panel);
  EXPECT_NEAR(clamped.area, 100.0f * 10.0f, 0.5f);
  EXPECT_NEAR(clamped.maxY - clamped.minY, 10.0f, 1e-3f);
}

TEST_F(ImagePainterTest, RotatedFramesKeepAreaAndPreserveAspectCentres) {
  UiFrame f = Square();
  const float a = 0.6f;
  // The axes are perpendicular unit vectors, a pure rotation by 0.6 radians, so the area must stay
  // at five eighths of 10000, or 6250.
  f.axisX = {std::cos(a), std::sin(a)};
  f.axisY = {-std::sin(a), std::cos(a)};
  ImagePainter::Settings s;
  s.type = Type::Filled;
  s.fill = Fill::Radial360;
  s.fillAmount = 0.625f;
  EXPECT_NEAR(Paint(f, s).area, 0.625f * 10000.0f, 1.0f);

  UiFrame wide;
  wide.width = 300.0f;
  wide.height = 100.0f;
  ImagePainter::Settings keep;
  // The sprite is fitted as a square limited by the height of 100. The remaining 200 of width is
  // split evenly, which puts the image from x 100 to 200.
  keep.preserveAspect = true;
  Shape fitted = Paint(wide, keep);
  EXPECT_NEAR(fitted.minX, 100.0f, 1e-3f);
  EXPECT_NEAR(fitted.maxX, 200.0f, 1e-3f);
}

}  // namespace
}  // namespace swarm
