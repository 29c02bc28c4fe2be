/*
 * Draws sprites in software from signed distances. The painters map each pixel to a point in a
 * square from −1 to 1 with y up, ask a shape function how far it lies from an edge, and turn that
 * into coverage with Clamp01(0.5 − distance / width). Over blends the coverage onto a float pixel,
 * so the order of calls is the stacking order, back to front. Paint picks the painter by kind,
 * then converts the straight-alpha buffer to premultiplied bytes. A distance of 1e9 means there is
 * nothing to draw.
 */
#include "render/BadgePainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "render/Font.h"

namespace swarm {
namespace {

struct V2 {
  float x, y;
};
V2 operator-(V2 a, V2 b) {
  return {a.x - b.x, a.y - b.y};
}
V2 operator*(V2 a, float s) {
  return {a.x * s, a.y * s};
}
float Dot(V2 a, V2 b) {
  return a.x * b.x + a.y * b.y;
}
float Len(V2 a) {
  return std::sqrt(Dot(a, a));
}
float Clamp01(float v) {
  return v < 0 ? 0 : (v > 1 ? 1 : v);
}
// The point is turned counter-clockwise, so a shape measured with the result appears turned
// clockwise by the same angle.
V2 Rot(V2 p, float degrees) {
  const float r = degrees * 3.14159265f / 180.0f, c = std::cos(r), s = std::sin(r);
  return {p.x * c - p.y * s, p.x * s + p.y * c};
}

// Signed distances, negative inside (the usual formulas for 2D primitives).
float Circle(V2 p, float r) {
  return Len(p) - r;
}
// `half` includes the rounded corners: the box is shrunk by r and the final subtraction grows it
// back. For half (0.5, 0.5), r 0.1 and p (0.7, 0), q is (0.3, −0.4) and the result 0.3 + 0 − 0.1 =
// 0.2, the gap to the side.
float RoundBox(V2 p, V2 half, float r) {
  const V2 q{std::fabs(p.x) - half.x + r, std::fabs(p.y) - half.y + r};
  const V2 o{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
  return Len(o) + std::min(std::max(q.x, q.y), 0.0f) - r;
}
// A stroke with round ends and half-width r. The ends a and b must differ, because their squared
// distance is a divisor.
float Segment(V2 p, V2 a, V2 b, float r) {
  const V2 pa = p - a, ba = b - a;
  // h is the position of p along the stroke, 0 at a and 1 at b; clamping it makes the ends measure
  // to a single point, which rounds them.
  const float h = Clamp01(Dot(pa, ba) / Dot(ba, ba));
  return Len(pa - ba * h) - r;
}
// Takes corners in either winding, convex or not, but needs at least one corner and no two equal
// neighbours, since the squared edge length divides. Distances stay squared until the end, which
// saves a root per edge.
float Polygon(V2 p, const std::vector<V2>& v) {
  float d = Dot(p - v[0], p - v[0]);
  float s = 1.0f;
  for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
    const V2 e = v[j] - v[i], w = p - v[i];
    const V2 b = w - e * Clamp01(Dot(w, e) / Dot(e, e));
    d = std::min(d, Dot(b, b));
    // Each edge that crosses the horizontal line through p on one side of it flips the sign, so an
    // odd number of crossings means inside. Testing one end with >= and the other with < counts a
    // corner shared by two edges once.
    const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
  }
  return s * std::sqrt(d);
}
// Mirrors p until only the flat top edge at y = r needs measuring, so r reaches to a side and not
// to a corner. For p (0, 1) and r 0.8 the mirrors change nothing and the result is 0.2.
float Hexagon(V2 p, float r) {
  const float kx = -0.866025404f, ky = 0.5f, kz = 0.577350269f;
  p = {std::fabs(p.x), std::fabs(p.y)};
  const float m = 2.0f * std::min(kx * p.x + ky * p.y, 0.0f);
  p = {p.x - m * kx, p.y - m * ky};
  p = {p.x - std::clamp(p.x, -kz * r, kz * r), p.y - r};
  return Len(p) * (p.y < 0 ? -1.0f : 1.0f);
}
// The mirrors fold the five arms onto half of the upper one, leaving a single edge to measure. r
// is the distance to the tips and r × rf that to the inner corners: 0.5 and 0.45 put them at
// 0.225, and a smaller rf makes thinner arms.
float Star5(V2 p, float r, float rf) {
  const V2 k1{0.809016994f, -0.587785252f}, k2{-k1.x, k1.y};
  p.x = std::fabs(p.x);
  p = p - k1 * (2.0f * std::max(Dot(k1, p), 0.0f));
  p = p - k2 * (2.0f * std::max(Dot(k2, p), 0.0f));
  p.x = std::fabs(p.x);
  p.y -= r;
  const V2 ba = V2{-k1.y, k1.x} * rf - V2{0, 1};
  const float h = std::clamp(Dot(p, ba) / Dot(ba, ba), 0.0f, r);
  return Len(p - ba * h) * ((p.y * ba.x - p.x * ba.y) < 0 ? -1.0f : 1.0f);
}
float Heart(V2 p) {
  // Heart with its tip at the origin, about one unit tall.
  p.x = std::fabs(p.x);
  auto dot2 = [](V2 v) { return Dot(v, v); };
  // Beyond the line x + y = 1 the edge is an arc around (0.25, 0.75) with radius √2 / 4 ≈
  // 0.353553. Below it the nearest edge is either the notch at (0, 1) or the straight side x = y,
  // on which (m, m) is the foot of p.
  if (p.y + p.x > 1.0f) return std::sqrt(dot2(p - V2{0.25f, 0.75f})) - 0.353553f;
  const float m = 0.5f * std::max(p.x + p.y, 0.0f);
  return std::sqrt(std::min(dot2(p - V2{0.0f, 1.0f}), dot2(p - V2{m, m}))) *
         (p.x - p.y < 0 ? -1.0f : 1.0f);
}
// The smaller distance wins, so the result is negative inside either shape.
float Union(float a, float b) {
  return std::min(a, b);
}
// Negative only inside a and outside b. Near the cut the value is a bound rather than the exact
// distance, which is enough for a thin soft edge.
float Cut(float a, float b) {
  return std::max(a, -b);
}

// Subtracting a constant from a distance grows the shape by that much and rounds its outer
// corners; the small terms after some shapes here and in IconDistance do this.
float ShapeDistance(SpriteStyle::Shape shape, V2 p) {
  switch (shape) {
    case SpriteStyle::Shape::Circle:
      return Circle(p, 0.84f);
    case SpriteStyle::Shape::RoundedSquare:
      return RoundBox(p, {0.82f, 0.82f}, 0.26f);
    case SpriteStyle::Shape::Hexagon:
      // The turn by 90 degrees stands the hexagon on a corner, and 0.8 + 0.04 puts its flat sides
      // at x = ±0.84, level with the circle's radius.
      return Hexagon(Rot(p, 90), 0.8f) - 0.04f;
    case SpriteStyle::Shape::Diamond:
      return RoundBox(Rot(p, 45), {0.62f, 0.62f}, 0.16f);
    case SpriteStyle::Shape::Shield:
      return Union(RoundBox(p - V2{0, 0.28f}, {0.78f, 0.52f}, 0.16f),
                   Polygon(p, {{-0.78f, 0.1f}, {0.78f, 0.1f}, {0.0f, -0.9f}})) -
             0.02f;
    case SpriteStyle::Shape::Star:
      return Star5(p - V2{0, -0.06f}, 0.92f, 0.5f) - 0.06f;
  }
  // Reached only by a value outside the enum, which is drawn as a circle.
  return Circle(p, 0.84f);
}

// Icons are laid out around the origin and stay within about 0.65 of it on both axes; PaintBadge
// relies on this when it shrinks one into the corner mark.
float IconDistance(SpriteStyle::Icon icon, V2 p) {
  using I = SpriteStyle::Icon;
  switch (icon) {
    case I::Heart:
      // Multiplying the point by 1.15 makes the heart smaller by that factor, and dividing the
      // result brings the distance back to cell units. Without the division the edge softness
      // would change with the scale.
      return Heart((p - V2{0, -0.42f}) * 1.15f) / 1.15f;
    case I::Star:
      return Star5(p - V2{0, -0.04f}, 0.5f, 0.45f) - 0.03f;
    case I::Bolt:
      return Polygon(p, {{0.12f, 0.58f},
                         {-0.32f, -0.04f},
                         {-0.02f, -0.04f},
                         {-0.14f, -0.58f},
                         {0.32f, 0.08f},
                         {0.02f, 0.08f}}) -
             0.02f;
    case I::Coin:
      // The absolute value of a circle's distance, less a width, gives a ring: here from 0.42 −
      // 0.07 = 0.35 to 0.49.
      return Union(std::fabs(Circle(p, 0.42f)) - 0.07f, RoundBox(p, {0.07f, 0.24f}, 0.05f));
    case I::Sword:
      return Union(Union(Segment(p, {-0.3f, -0.3f}, {0.46f, 0.46f}, 0.085f),
                         Segment(p, {-0.38f, -0.08f}, {-0.08f, -0.38f}, 0.07f)),
                   Union(Segment(p, {-0.3f, -0.3f}, {-0.48f, -0.48f}, 0.06f),
                         Circle(p - V2{-0.52f, -0.52f}, 0.08f)));
    case I::Plus:
      return Union(RoundBox(p, {0.5f, 0.14f}, 0.06f), RoundBox(p, {0.14f, 0.5f}, 0.06f));
    case I::Cross: {
      const V2 q = Rot(p, 45);
      return Union(RoundBox(q, {0.52f, 0.12f}, 0.06f), RoundBox(q, {0.12f, 0.52f}, 0.06f));
    }
    case I::ArrowUp:
      return Polygon(p, {{0.0f, 0.58f},
                         {0.46f, 0.08f},
                         {0.17f, 0.08f},
                         {0.17f, -0.52f},
                         {-0.17f, -0.52f},
                         {-0.17f, 0.08f},
                         {-0.46f, 0.08f}}) -
             0.02f;
    case I::Play:
      return Polygon(p, {{-0.28f, 0.48f}, {0.5f, 0.0f}, {-0.28f, -0.48f}}) - 0.05f;
    case I::Lock:
      // −(p.y − 0.1) is negative above y = 0.1, so the max keeps just the upper part of the ring.
      // The lock body reaches up to −0.18 + 0.32 = 0.14 and hides the cut ends.
      return Union(RoundBox(p - V2{0, -0.18f}, {0.42f, 0.32f}, 0.08f),
                   std::max(std::fabs(Circle(p - V2{0, 0.14f}, 0.26f)) - 0.075f, -(p.y - 0.1f)));
    case I::Gear: {
      const float a = std::atan2(p.y, p.x);
      // cos(8a) rises eight times per turn; tripling and clamping flattens it into near-square
      // teeth, so the rim alternates between radius 0.34 and 0.54.
      const float teeth = std::clamp(std::cos(a * 8.0f) * 3.0f, -1.0f, 1.0f);
      return Cut(Len(p) - 0.44f - 0.1f * teeth, Circle(p, 0.17f));
    }
    case I::Drop:
      return Union(Circle(p - V2{0, -0.16f}, 0.36f),
                   Polygon(p, {{-0.31f, -0.0f}, {0.31f, -0.0f}, {0.0f, 0.58f}}));
    case I::Flame:
      return Cut(Union(Circle(p - V2{0, -0.2f}, 0.36f), Polygon(p, {{-0.35f, -0.12f},
                                                                    {0.35f, -0.12f},
                                                                    {0.12f, 0.6f},
                                                                    {0.0f, 0.2f},
                                                                    {-0.18f, 0.42f}})),
                 Circle(p - V2{0.0f, -0.3f}, 0.14f));
    case I::Snowflake: {
      float d = 1e9f;
      // Three turns of 60 degrees make six arms because each bar runs both ways through the
      // centre. Taking absolute coordinates draws the side twigs at both ends and on both sides at
      // once.
      for (int k = 0; k < 3; ++k) {
        const V2 q = Rot(p, 60.0f * k);
        d = Union(d, Segment(q, {0, -0.55f}, {0, 0.55f}, 0.065f));
        d = Union(d, Segment({std::fabs(q.x), std::fabs(q.y)}, {0, 0.32f}, {0.15f, 0.46f}, 0.05f));
      }
      return d;
    }
    case I::Shield:
      return Union(RoundBox(p - V2{0, 0.2f}, {0.42f, 0.3f}, 0.08f),
                   Polygon(p, {{-0.42f, 0.0f}, {0.42f, 0.0f}, {0.0f, -0.55f}}));
    case I::Gem:
      return Polygon(
                 p,
                 {{-0.5f, 0.18f}, {-0.26f, 0.45f}, {0.26f, 0.45f}, {0.5f, 0.18f}, {0.0f, -0.52f}}) -
             0.02f;
    case I::Chevrons: {
      const V2 q{std::fabs(p.x), p.y};
      return Union(Segment(q, {0.0f, 0.46f}, {0.4f, 0.1f}, 0.09f),
                   Segment(q, {0.0f, 0.04f}, {0.4f, -0.32f}, 0.09f));
    }
    case I::Skull:
      return Cut(
          Union(Circle(p - V2{0, 0.1f}, 0.42f), RoundBox(p - V2{0, -0.3f}, {0.24f, 0.16f}, 0.05f)),
          Union(Circle(p - V2{-0.16f, 0.06f}, 0.11f), Circle(p - V2{0.16f, 0.06f}, 0.11f)));
    case I::House:
      return Union(Polygon(p, {{-0.56f, 0.02f}, {0.0f, 0.52f}, {0.56f, 0.02f}}),
                   Cut(RoundBox(p - V2{0, -0.24f}, {0.38f, 0.3f}, 0.04f),
                       RoundBox(p - V2{0, -0.34f}, {0.11f, 0.2f}, 0.02f)));
    case I::Magnet: {
      // p.y + 0.05 keeps the lower half of the ring. The two bars share its centre line at x =
      // ±0.32 and its half-width of 0.12, so they continue the bend without a step.
      const float arc = std::max(std::fabs(Circle(p - V2{0, -0.05f}, 0.32f)) - 0.12f, p.y + 0.05f);
      return Union(arc, Union(RoundBox(p - V2{-0.32f, 0.2f}, {0.12f, 0.26f}, 0.02f),
                              RoundBox(p - V2{0.32f, 0.2f}, {0.12f, 0.26f}, 0.02f)));
    }
    case I::Clock:
      return Union(
          std::fabs(Circle(p, 0.46f)) - 0.07f,
          Union(Segment(p, {0, 0}, {0, 0.3f}, 0.06f), Segment(p, {0, 0}, {0.22f, -0.1f}, 0.06f)));
    case I::Check:
      return Union(Segment(p, {-0.42f, 0.02f}, {-0.12f, -0.3f}, 0.1f),
                   Segment(p, {-0.12f, -0.3f}, {0.46f, 0.36f}, 0.1f));
    case I::Pause:
      return Union(RoundBox(p - V2{-0.2f, 0}, {0.12f, 0.44f}, 0.04f),
                   RoundBox(p - V2{0.2f, 0}, {0.12f, 0.44f}, 0.04f));
    case I::Swords: {
      // Two blades crossed, hilts at the bottom corners.
      auto sword = [](V2 q) {
        return Union(Union(Segment(q, {-0.34f, -0.34f}, {0.42f, 0.42f}, 0.065f),
                           Segment(q, {-0.42f, -0.12f}, {-0.12f, -0.42f}, 0.055f)),
                     Segment(q, {-0.34f, -0.34f}, {-0.5f, -0.5f}, 0.05f));
      };
      return Union(sword(p), sword({-p.x, p.y}));
    }
    case I::Tornado: {
      // Stacked, narrowing swirls.
      float d = 1e9f;
      const float ys[4] = {0.42f, 0.18f, -0.06f, -0.3f};
      const float ws[4] = {0.5f, 0.38f, 0.26f, 0.14f};
      // Each lower bar is shorter and shifted by a further 0.06 to the right, which leans the
      // funnel: the last one runs from −0.14 + 0.18 = 0.04 to 0.32.
      for (int k = 0; k < 4; ++k)
        d = Union(d, Segment(p, {-ws[k] + 0.06f * k, ys[k]}, {ws[k] + 0.06f * k, ys[k]}, 0.075f));
      return Union(d, Segment(p, {0.2f, -0.3f}, {0.1f, -0.52f}, 0.06f));
    }
    case I::Shuriken: {
      const float a = std::atan2(p.y, p.x);
      const float r = Len(p);
      // |cos 2a| peaks four times per turn and the sixth power narrows the peaks to blades, from
      // radius 0.22 between them to 0.56 at the tips. This compares radii only, so it is not an
      // exact distance.
      const float star = r - (0.22f + 0.34f * std::pow(std::fabs(std::cos(a * 2.0f)), 6.0f));
      return Cut(star, Circle(p, 0.09f));
    }
    case I::Crosshair: {
      float d = std::fabs(Circle(p, 0.36f)) - 0.06f;
      d = Union(d, Circle(p, 0.09f));
      d = Union(d, RoundBox(p - V2{0, 0.44f}, {0.05f, 0.14f}, 0.03f));
      d = Union(d, RoundBox(p - V2{0, -0.44f}, {0.05f, 0.14f}, 0.03f));
      d = Union(d, RoundBox(p - V2{0.44f, 0}, {0.14f, 0.05f}, 0.03f));
      return Union(d, RoundBox(p - V2{-0.44f, 0}, {0.14f, 0.05f}, 0.03f));
    }
    case I::Rings:
      return Union(Union(std::fabs(Circle(p, 0.5f)) - 0.055f, std::fabs(Circle(p, 0.3f)) - 0.055f),
                   Circle(p, 0.11f));
    case I::Bounce: {
      // A path that hits the floor and rises again, its arrow head up at the right.
      const float d = Union(Segment(p, {-0.5f, 0.36f}, {-0.12f, -0.36f}, 0.075f),
                            Segment(p, {-0.12f, -0.36f}, {0.3f, 0.26f}, 0.075f));
      return Union(Union(d, Polygon(p, {{0.46f, 0.5f}, {0.14f, 0.36f}, {0.42f, 0.16f}})),
                   RoundBox(p - V2{0, -0.5f}, {0.5f, 0.04f}, 0.03f));
    }
    case I::Lotus: {
      float d = 1e9f;
      // Five petals fan out from −56 to 56 degrees around a common foot at (0, −0.3).
      for (int k = -2; k <= 2; ++k) {
        const V2 q = Rot(p - V2{0, -0.3f}, 28.0f * k);
        d = Union(d, Union(Circle(q - V2{0, 0.3f}, 0.13f),
                           Polygon(q, {{-0.13f, 0.3f}, {0.13f, 0.3f}, {0.0f, 0.62f}})));
      }
      return Union(d, RoundBox(p - V2{0, -0.42f}, {0.46f, 0.06f}, 0.05f));
    }
    case I::Rain: {
      // Three swords falling, points down.
      float d = 1e9f;
      const float xs[3] = {-0.34f, 0.0f, 0.34f}, ys[3] = {0.12f, -0.06f, 0.12f};
      for (int k = 0; k < 3; ++k) {
        const V2 q = p - V2{xs[k], ys[k]};
        d = Union(d, Polygon(q, {{-0.06f, 0.3f},
                                 {0.06f, 0.3f},
                                 {0.06f, -0.22f},
                                 {0.0f, -0.38f},
                                 {-0.06f, -0.22f}}));
        d = Union(d, RoundBox(q - V2{0, 0.32f}, {0.13f, 0.035f}, 0.02f));
        d = Union(d, Segment(q, {0, 0.34f}, {0, 0.46f}, 0.04f));
      }
      return d;
    }
    case I::Burst: {
      const float a = std::atan2(p.y, p.x);
      // Six spikes per turn, with the rim swinging between 0.36 − 0.16 = 0.2 and 0.52.
      const float spikes = 0.36f + 0.16f * std::clamp(std::cos(a * 6.0f) * 2.0f, -1.0f, 1.0f);
      return Len(p) - spikes;
    }
    case I::Coil: {
      const float ring = std::fabs(Circle(p, 0.5f)) - 0.06f;
      // The bolt is drawn at 1 / 1.5 of its size: its tip at 0.58 comes down to about 0.39, inside
      // the ring's inner edge at 0.44.
      const V2 q = p * 1.5f;
      const float bolt = Polygon(q, {{0.12f, 0.58f},
                                     {-0.32f, -0.04f},
                                     {-0.02f, -0.04f},
                                     {-0.14f, -0.58f},
                                     {0.32f, 0.08f},
                                     {0.02f, 0.08f}}) /
                         1.5f;
      return Union(ring, bolt);
    }
    case I::None:
    case I::Letter:
      break;
  }
  // None and Letter have no distance shape; this value gives them zero coverage.
  return 1e9f;
}

struct Rgba {
  float r = 0, g = 0, b = 0, a = 0;
};

// Straight-alpha "over", as the canvas blends with SRC_ALPHA / ONE_MINUS_SRC_ALPHA.
void Over(Rgba& d, const Color& c, float coverage) {
  const float a = c.a * coverage;
  // Returning early also keeps outA above zero, since an uncovered point on a transparent pixel
  // would divide zero by zero below. Half-covering opaque black with white gives outA = 1 and
  // channels of 0.5.
  if (a <= 0.0f) return;
  const float outA = a + d.a * (1.0f - a);
  const float k = d.a * (1.0f - a);
  d.r = (c.r * a + d.r * k) / outA;
  d.g = (c.g * a + d.g * k) / outA;
  d.b = (c.b * a + d.b * k) / outA;
  d.a = outA;
}

// A factor above 1 brightens, hence the cap at 1; alpha is left alone.
Color Shade(const Color& c, float k) {
  return {std::min(c.r * k, 1.0f), std::min(c.g * k, 1.0f), std::min(c.b * k, 1.0f), c.a};
}
// t runs from 0 (unchanged) to 1 (white).
Color Lighten(const Color& c, float t) {
  return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
}

// UTF-8 to code points for the letter glyph (at most two).
std::vector<std::uint32_t> Codepoints(const std::string& s) {
  std::vector<std::uint32_t> out;
  for (std::size_t i = 0; i < s.size() && out.size() < 2;) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    // The high bits of the first byte give the sequence length, and a stray continuation byte
    // counts as a single character. For the bytes C3 A9, n is 2, the mask 0x1F leaves 3, and 3 ×
    // 64 + 0x29 gives 0xE9.
    int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    std::uint32_t cp = n == 1 ? c : (c & (0x7F >> n));
    // A sequence cut off by the end of the string uses the bytes there are, without reading past
    // them.
    for (int k = 1; k < n && i + k < s.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(cp);
    i += n;
  }
  return out;
}

// Letter coverage over the cell, centred, `height` of the cell tall.
std::vector<float> LetterMask(const Font& font, const std::string& text, int size, float height) {
  std::vector<float> mask(static_cast<std::size_t>(size) * size, 0.0f);
  const std::vector<std::uint32_t> cps = Codepoints(text);
  // The mask keeps its full size even when blank, so callers can index it without another check.
  if (cps.empty() || !font.loaded()) return mask;
  const float px = size * height * (cps.size() > 1 ? 0.8f : 1.0f);
  std::vector<Font::Bitmap> bitmaps(cps.size());
  float width = 0.0f;
  // The bounds start crossed so that the first glyph with any rows sets both. If none has rows, as
  // with a space, top stays above bottom and the blank mask is returned.
  int top = 1 << 20, bottom = -(1 << 20);
  std::vector<float> pens;
  for (std::size_t i = 0; i < cps.size(); ++i) {
    const int g = font.GlyphIndex(cps[i]);
    font.Rasterize(g, px, bitmaps[i]);
    pens.push_back(width);
    width += font.Advance(g, px);
    if (bitmaps[i].height) {
      top = std::min(top, bitmaps[i].top);
      bottom = std::max(bottom, bitmaps[i].top + bitmaps[i].height);
    }
  }
  if (top > bottom) return mask;
  const float ox = (size - width) * 0.5f;
  // Vertical centring uses the drawn rows and not the font's line height. With size 64, top −30
  // and bottom 0, oy is 17 + 30 = 47, and the first row lands at 47 − 30 = 17.
  const float oy = (size - (bottom - top)) * 0.5f - top;
  for (std::size_t i = 0; i < cps.size(); ++i) {
    const Font::Bitmap& b = bitmaps[i];
    for (int y = 0; y < b.height; ++y)
      for (int x = 0; x < b.width; ++x) {
        const int tx = static_cast<int>(std::lround(ox + pens[i])) + b.left + x;
        const int ty = static_cast<int>(std::lround(oy)) + b.top + y;
        // Glyph parts that stick out of the cell are dropped rather than written outside the mask.
        if (tx < 0 || ty < 0 || tx >= size || ty >= size) continue;
        float& m = mask[static_cast<std::size_t>(ty) * size + tx];
        // Where two glyphs overlap the stronger coverage counts, so the seam does not add up
        // beyond 1.
        m = std::max(m, b.coverage[static_cast<std::size_t>(y) * b.width + x] / 255.0f);
      }
  }
  return mask;
}

void PaintPanel(const SpriteStyle& s, Rgba* px, int size) {
  // aa is the width of one pixel in the −1 to 1 square. Dividing a distance by it spreads an edge
  // over one pixel, and a multiple of it gives a softer edge.
  const float aa = 2.0f / size;
  const float radius = std::clamp(s.cornerRadius, 0.02f, 0.95f);
  // A framed panel keeps a margin for its drop shadow, below and a little to each side.
  const float half = s.outline ? 1.0f - 0.09f : 1.0f - 3.0f * aa;
  // The framed body sits slightly high, which leaves room below for the shadow.
  const V2 body{0.0f, s.outline ? 0.03f : 0.0f};
  for (int j = 0; j < size; ++j)
    for (int i = 0; i < size; ++i) {
      // Samples the pixel centre and flips y, as row 0 is the top: in a cell of size 4 the first
      // pixel is (−0.75, 0.75).
      const V2 p{(i + 0.5f) / size * 2 - 1, 1 - (j + 0.5f) / size * 2};
      Rgba& d = px[j * size + i];
      const V2 q = p - body;
      const float outer = RoundBox(q, {half, half}, radius);
      const float cov = Clamp01(0.5f - outer / aa);
      if (s.outline) {
        const float shadow = RoundBox(q - V2{0.0f, -0.06f}, {half, half}, radius);
        // Four pixels of softness instead of one blur the shadow.
        Over(d, {0.0f, 0.0f, 0.04f, 0.4f * s.color.a}, Clamp01(0.5f - shadow / (aa * 4.0f)));
        // The frame: a dark rim, then a light inner line, then the body's gradient.
        Over(d, Shade(s.color, 0.45f), cov);
        const float line = RoundBox(q, {half - 0.05f, half - 0.05f}, radius - 0.035f);
        Over(d, Lighten(s.color, 0.45f), Clamp01(0.5f - line / aa));
        // The three layers are nested: with half 0.91 the rim ends at 0.91, the light line at 0.86
        // and the body at 0.825. The corner radius shrinks with them so that the bands follow the
        // corners.
        const float inner = RoundBox(q, {half - 0.085f, half - 0.085f}, radius - 0.06f);
        const float t = (q.y + 1) * 0.5f;
        Over(d, Shade(s.color, 0.86f + 0.24f * t), Clamp01(0.5f - inner / aa));
        // Gloss on the upper part of the body.
        const float lip = std::max(inner, -(q.y - (half - 0.34f)));
        // `lip` is the part of the body above q.y = half − 0.34, which is 0.57 for a framed panel.
        Over(d, Lighten(s.color, 0.5f), 0.28f * Clamp01(0.5f - lip / aa));
      } else {
        // A plain panel is one flat layer that stops three pixels short of the cell's edge, since
        // half is 1 − 3 × aa.
        Over(d, s.color, cov);
      }
    }
}

void PaintBadge(const SpriteStyle& s, const Font* font, Rgba* px, int size) {
  const float aa = 2.0f / size;
  std::vector<float> letter;
  // The letter is rasterized once for the whole cell. Without a font the mask stays empty and the
  // badge is painted without its letter.
  if (s.icon == SpriteStyle::Icon::Letter && font) letter = LetterMask(*font, s.letter, size, 0.5f);
  const V2 shadowOffset{0.0f, -0.06f};
  for (int j = 0; j < size; ++j)
    for (int i = 0; i < size; ++i) {
      const V2 p{(i + 0.5f) / size * 2 - 1, 1 - (j + 0.5f) / size * 2};
      Rgba& d = px[j * size + i];
      // Scaling the point by 1.04 shrinks the body a little to leave room around it.
      const float body = ShapeDistance(s.shape, p * 1.04f);
      const float shadow = ShapeDistance(s.shape, (p - shadowOffset) * 1.04f);
      Over(d, {0.02f, 0.03f, 0.08f, 0.45f}, Clamp01(0.5f - shadow / (aa * 6.0f)));
      Over(d, Shade(s.color, 0.5f), Clamp01(0.5f - body / aa));
      // Adding to the distance insets the shape, so the darker layer painted just before shows as
      // a rim 0.09 wide.
      const float fill = body + 0.09f;
      const float t = (p.y + 1) * 0.5f;
      Over(d, Shade(Lighten(s.color, 0.12f * t), 0.82f + 0.3f * t), Clamp01(0.5f - fill / aa));
      // Gloss: the upper part of the fill, cut by a large circle.
      const float gloss = std::max(fill + 0.04f, Circle(p - V2{0.0f, 1.25f}, 1.05f));
      // The cutting circle reaches down to y = 1.25 − 1.05 = 0.2, which gives the gloss a curved
      // lower edge.
      Over(d, Color::white(), 0.22f * Clamp01(0.5f - gloss / aa));
      float icon = 1e9f;
      float iconShadow = 1e9f;
      if (s.icon != SpriteStyle::Icon::None && s.icon != SpriteStyle::Icon::Letter) {
        icon = IconDistance(s.icon, p);
        // Measuring the icon at a point 0.05 higher draws this copy 0.05 lower.
        iconShadow = IconDistance(s.icon, p - V2{0.0f, -0.05f});
        Over(d, Shade(s.color, 0.35f), 0.6f * Clamp01(0.5f - iconShadow / (aa * 1.5f)));
        Over(d, s.iconColor, Clamp01(0.5f - icon / aa));
      } else if (!letter.empty()) {
        const int js = std::min(size - 1, j + std::max(1, size / 40));
        Over(d, Shade(s.color, 0.35f), 0.6f * letter[static_cast<std::size_t>(js) * size + i]);
        Over(d, s.iconColor, letter[static_cast<std::size_t>(j) * size + i]);
      }
      if (s.combined) {
        // A gold band on the rim and a four-point sparkle at the upper right.
        const Color gold{1.0f, 0.8f, 0.28f, 1.0f};
        // The band covers body distances from −0.085 to −0.005 and so stays within the dark rim.
        Over(d, gold, Clamp01(0.5f - (std::fabs(body + 0.045f) - 0.04f) / aa));
        const V2 q = p - V2{0.58f, 0.6f};
        const float sparkle =
            Union(RoundBox(q, {0.05f, 0.24f}, 0.05f), RoundBox(q, {0.24f, 0.05f}, 0.05f));
        // The same sparkle grown by 0.03 goes underneath as a dark outline.
        Over(d, {0.45f, 0.3f, 0.05f, 0.8f}, Clamp01(0.5f - (sparkle - 0.03f) / aa));
        Over(d, Lighten(gold, 0.6f), Clamp01(0.5f - sparkle / aa));
      }
      // The mark comes last because its disc has to cover whatever body and icon lie at the lower
      // right.
      if (s.mark != SpriteStyle::Icon::None && s.mark != SpriteStyle::Icon::Letter) {
        const V2 c{0.52f, -0.52f};
        const float disc = Circle(p - c, 0.32f);
        Over(d, {0.02f, 0.03f, 0.08f, 0.5f}, Clamp01(0.5f - (disc - 0.04f) / (aa * 3.0f)));
        Over(d, Color::white(), Clamp01(0.5f - disc / aa));
        const float k = 0.45f;
        // Dividing the point by k draws the icon at 0.45 of its size, and multiplying by k
        // restores the distance. An icon reaching 0.6 then reaches 0.27, inside the disc's 0.32.
        Over(d, s.markColor, Clamp01(0.5f - IconDistance(s.mark, (p - c) * (1.0f / k)) * k / aa));
      }
    }
}

// The ten monsters of the level list: body colour, horns, eyes (1..3) and teeth.
struct Monster {
  Color body;
  int horns;  // 0 none, 1 small, 2 big curved, 3 ears
  int eyes;
  bool fangs;
};
const Monster kMonsters[10] = {
    {{0.36f, 0.78f, 0.36f, 1}, 0, 2, false},  // grove slime
    {{0.55f, 0.45f, 0.78f, 1}, 3, 2, true},   // marsh bat
    {{0.9f, 0.86f, 0.74f, 1}, 0, 2, true},    // desert bones
    {{0.45f, 0.75f, 0.98f, 1}, 1, 2, false},  // frost imp
    {{0.98f, 0.5f, 0.2f, 1}, 1, 2, true},     // ember fiend
    {{0.98f, 0.85f, 0.25f, 1}, 3, 3, false},  // thunder beast
    {{0.25f, 0.7f, 0.68f, 1}, 0, 1, true},    // temple cyclops
    {{0.42f, 0.3f, 0.6f, 1}, 3, 2, false},    // shadow wisp
    {{0.88f, 0.25f, 0.25f, 1}, 2, 2, true},   // gate demon
    {{0.78f, 0.82f, 0.9f, 1}, 2, 2, false},   // tomb wraith
};

float HornsDistance(int horns, V2 p) {
  // The mirror yields a pair from the coordinates of the right-hand horn alone.
  const V2 q{std::fabs(p.x), p.y};
  switch (horns) {
    case 1:
      return Polygon(q, {{0.16f, 0.3f}, {0.34f, 0.28f}, {0.3f, 0.58f}}) - 0.02f;
    case 2:
      return Union(Segment(q, {0.24f, 0.3f}, {0.44f, 0.5f}, 0.08f),
                   Segment(q, {0.44f, 0.5f}, {0.4f, 0.72f}, 0.05f));
    case 3:
      return Polygon(q, {{0.12f, 0.3f}, {0.4f, 0.16f}, {0.44f, 0.6f}}) - 0.02f;
    default:
      return 1e9f;
  }
}

void PaintPortrait(const SpriteStyle& s, Rgba* px, int size) {
  const float aa = 2.0f / size;
  // Variants count from 1; anything lower shows the first monster and anything above 10 the last,
  // so the table is not read out of range.
  const Monster& m = kMonsters[(std::clamp(s.variant, 1, 10) - 1)];
  auto grey = [](const Color& c, float k) {
    // The weights follow the eye's sensitivity to red, green and blue, so a bright body stays
    // brighter than a dark one in grey.
    const float l = (c.r * 0.3f + c.g * 0.59f + c.b * 0.11f) * k;
    return Color(l, l, l * 1.05f, c.a);
  };
  const Color body = s.defeated ? grey(m.body, 0.75f) : m.body;
  const Color back =
      s.defeated ? Color(0.2f, 0.21f, 0.24f, 1) : Lighten(Shade(m.body, 0.45f), 0.1f);
  const Color ring = s.defeated ? Color(0.45f, 0.45f, 0.48f, 1) : Color(0.98f, 0.82f, 0.4f, 1);
  const Color dark{0.08f, 0.06f, 0.1f, 1};
  for (int j = 0; j < size; ++j)
    for (int i = 0; i < size; ++i) {
      const V2 p{(i + 0.5f) / size * 2 - 1, 1 - (j + 0.5f) / size * 2};
      Rgba& d = px[j * size + i];
      const float frame = Circle(p, 0.94f);
      Over(d, ring, Clamp01(0.5f - frame / aa));
      const float inside = Circle(p, 0.84f);
      const float t = (p.y + 1) * 0.5f;
      // Painting the smaller disc over the full ring colour leaves a frame from radius 0.84 to
      // 0.94.
      Over(d, Lighten(back, 0.25f * t), Clamp01(0.5f - inside / aa));
      // Everything of the monster stays inside the frame.
      auto paint = [&](const Color& c, float dist) {
        Over(d, c, Clamp01(0.5f - std::max(dist, inside) / aa));
      };
      const V2 c = p - V2{0.0f, -0.12f};
      // Horns go before the body, which then hides their roots.
      paint(Shade(body, 0.7f), HornsDistance(m.horns, c));
      const float blob = Union(Circle(c, 0.44f), RoundBox(c - V2{0, -0.34f}, {0.5f, 0.3f}, 0.2f));
      paint(Shade(body, 0.6f), blob);
      // The inset of 0.05 leaves the darker body below visible as an outline.
      paint(Shade(Lighten(body, 0.1f * t), 0.85f + 0.25f * t), blob + 0.05f);
      const float eyeY = 0.08f;
      for (int e = 0; e < m.eyes; ++e) {
        // One eye sits in the middle, two at ±0.17, and three at −0.22, 0 and 0.22.
        const float x =
            m.eyes == 1 ? 0.0f : (m.eyes == 2 ? (e ? 0.17f : -0.17f) : -0.22f + 0.22f * e);
        const float r = m.eyes == 1 ? 0.16f : 0.1f;
        const V2 q = c - V2{x, eyeY};
        // Crossed strokes replace the eyes of a defeated monster, and its fangs are left out
        // further down.
        if (s.defeated) {
          paint(dark,
                Union(Segment(q, {-r, -r}, {r, r}, 0.035f), Segment(q, {-r, r}, {r, -r}, 0.035f)));
        } else {
          paint(Color::white(), Circle(q, r));
          paint(dark, Circle(q - V2{0.0f, -0.02f}, r * 0.5f));
        }
      }
      const V2 mouth = c - V2{0.0f, -0.18f};
      paint(dark, RoundBox(mouth, {0.2f, 0.05f}, 0.04f));
      if (m.fangs && !s.defeated) {
        const V2 f{std::fabs(mouth.x), mouth.y};
        paint(Color::white(), Polygon(f, {{0.08f, 0.02f}, {0.16f, 0.02f}, {0.12f, -0.1f}}));
      }
      if (s.defeated) {
        // A dark veil over the whole picture: this level is behind the player.
        Over(d, {0.0f, 0.0f, 0.0f, 0.25f}, Clamp01(0.5f - inside / aa));
      }
    }
}

}  // namespace

// `rgba` must hold size × size × 4 bytes and is filled from the top row. `font` may be null, as
// only a badge with a letter reads it. The painters write to a transparent buffer of the same
// size, never to `rgba` itself.
void BadgePainter::Paint(const SpriteStyle& style, const Font* font, std::uint8_t* rgba, int size) {
  std::vector<Rgba> px(static_cast<std::size_t>(size) * size);
  switch (style.kind) {
    case SpriteStyle::Kind::Solid:
      for (auto& p : px) p = {style.color.r, style.color.g, style.color.b, style.color.a};
      break;
    case SpriteStyle::Kind::Panel:
      PaintPanel(style, px.data(), size);
      break;
    case SpriteStyle::Kind::Badge:
      PaintBadge(style, font, px.data(), size);
      break;
    case SpriteStyle::Kind::Portrait:
      PaintPortrait(style, px.data(), size);
      break;
  }
  // Premultiplied, so linear filtering at the soft edges never pulls in black from the
  // transparent texels around a shape.
  for (std::size_t i = 0; i < px.size(); ++i) {
    // Colours are multiplied by this clamped alpha, and adding 0.5 rounds to the nearest byte:
    // straight (1, 0.5, 0) with alpha 0.5 becomes 128, 64, 0, 128.
    const float a = Clamp01(px[i].a);
    rgba[i * 4 + 0] = static_cast<std::uint8_t>(Clamp01(px[i].r) * a * 255.0f + 0.5f);
    rgba[i * 4 + 1] = static_cast<std::uint8_t>(Clamp01(px[i].g) * a * 255.0f + 0.5f);
    rgba[i * 4 + 2] = static_cast<std::uint8_t>(Clamp01(px[i].b) * a * 255.0f + 0.5f);
    rgba[i * 4 + 3] = static_cast<std::uint8_t>(Clamp01(px[i].a) * 255.0f + 0.5f);
  }
}

}  // namespace swarm
