#include "render/ImagePainter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "render/CanvasBatcher.h"
#include "render/Texture.h"

namespace swarm {
namespace {

constexpr float kPi = 3.14159265358979f;

struct Mapper {
  const UiFrame& frame;
  const SpriteAtlas::Sprite& sprite;
  // Local unit coordinates (0..1 across the frame) to screen and to texture.
  Vector2 Screen(float u, float v) const { return frame.At(u * frame.width, v * frame.height); }
  Vector2 Tex(float u, float v) const {
    return {sprite.u0 + (sprite.u1 - sprite.u0) * u,
            sprite.vBottom + (sprite.vTop - sprite.vBottom) * v};
  }
};

void Piece(CanvasBatcher& batch, const Texture& tex, const Mapper& m, float x0, float y0, float x1,
           float y1, float s0, float t0, float s1, float t1, const Color& color) {
  // (x, y): local unit position; (s, t): unit position inside the sprite.
  const Vector2 p[4] = {m.Screen(x0, y0), m.Screen(x1, y0), m.Screen(x1, y1), m.Screen(x0, y1)};
  const Vector2 uv[4] = {m.Tex(s0, t0), m.Tex(s1, t0), m.Tex(s1, t1), m.Tex(s0, t1)};
  batch.Quad(&tex, p, uv, color);
}

void Sliced(CanvasBatcher& batch, const Texture& tex, const SpriteAtlas::Sprite& sprite,
            const UiFrame& frame, float borderScale, bool center, const Color& color) {
  const Mapper m{frame, sprite};
  // One border for both axes keeps rounded corners round; it never exceeds half the rect.
  float b = sprite.border * borderScale;
  b = std::min({b, frame.width * 0.5f, frame.height * 0.5f});
  if (b <= 0.0f || frame.width <= 0.0f || frame.height <= 0.0f) return;
  const float bx = b / frame.width, by = b / frame.height;
  const float bs = sprite.border / sprite.cellSize;  // border inside the sprite, unit
  const float xs[4] = {0.0f, bx, 1.0f - bx, 1.0f}, ys[4] = {0.0f, by, 1.0f - by, 1.0f};
  const float ss[4] = {0.0f, bs, 1.0f - bs, 1.0f};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      if (i == 1 && j == 1 && !center) continue;
      if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
      Piece(batch, tex, m, xs[i], ys[j], xs[i + 1], ys[j + 1], ss[i], ss[j], ss[i + 1], ss[j + 1],
            color);
    }
}

// Where a ray from c (inside or on the unit square) along angle a leaves the square.
Vector2 Exit(const Vector2& c, float a) {
  const float dx = std::cos(a), dy = std::sin(a);
  float t = 1e9f;
  if (dx > 1e-6f) t = std::min(t, (1.0f - c.x) / dx);
  if (dx < -1e-6f) t = std::min(t, -c.x / dx);
  if (dy > 1e-6f) t = std::min(t, (1.0f - c.y) / dy);
  if (dy < -1e-6f) t = std::min(t, -c.y / dy);
  if (t > 1e8f) t = 0.0f;
  return {c.x + dx * t, c.y + dy * t};
}

void Radial(CanvasBatcher& batch, const Texture& tex, const Mapper& m, const Vector2& c,
            float start, float sweep, const Color& color) {
  // The filled part is the square cut by a wedge from c; it is star-shaped around c, so a
  // fan from c through the boundary points (wedge ends plus the corners inside it) covers it.
  Vector2 pts[8];
  Vector2 uvs[8];
  int n = 0;
  pts[n] = m.Screen(c.x, c.y);
  uvs[n++] = m.Tex(c.x, c.y);
  const float dir = sweep < 0.0f ? -1.0f : 1.0f;
  const float span = std::fabs(sweep);
  float angles[6];
  int count = 0;
  angles[count++] = 0.0f;
  const Vector2 corners[4] = {{1, 1}, {0, 1}, {0, 0}, {1, 0}};
  for (const Vector2& k : corners) {
    const Vector2 d{k.x - c.x, k.y - c.y};
    if (d.x * d.x + d.y * d.y < 1e-10f) continue;
    float rel = (std::atan2(d.y, d.x) - start) * dir;
    while (rel < 0.0f) rel += 2.0f * kPi;
    while (rel >= 2.0f * kPi) rel -= 2.0f * kPi;
    if (rel > 1e-5f && rel < span - 1e-5f) angles[count++] = rel;
  }
  angles[count++] = span;
  for (int i = 1; i < count; ++i)  // a handful of angles: insertion sort
    for (int j = i; j > 0 && angles[j] < angles[j - 1]; --j) std::swap(angles[j], angles[j - 1]);
  for (int i = 0; i < count; ++i) {
    const Vector2 e = Exit(c, start + dir * angles[i]);
    pts[n] = m.Screen(e.x, e.y);
    uvs[n++] = m.Tex(e.x, e.y);
  }
  batch.Polygon(&tex, pts, uvs, n, color);
}

}  // namespace

void ImagePainter::Draw(CanvasBatcher& batch, const Texture& tex, const SpriteAtlas::Sprite& sprite,
                        const UiFrame& frameIn, const Settings& s, const Color& color) {
  if (frameIn.width <= 0.0f || frameIn.height <= 0.0f || color.a <= 0.0f) return;
  UiFrame frame = frameIn;
  if (s.preserveAspect && s.type != Type::Sliced) {
    // Atlas cells are square: fit a square in the rect, centred.
    const float side = std::min(frame.width, frame.height);
    frame.origin = frame.At((frame.width - side) * 0.5f, (frame.height - side) * 0.5f);
    frame.width = frame.height = side;
  }
  const Mapper m{frame, sprite};
  const bool sliceable = sprite.border > 0.0f;
  if (s.type == Type::Sliced && sliceable) {
    Sliced(batch, tex, sprite, frame, s.borderScale, s.fillCenter, color);
    return;
  }
  if (s.type != Type::Filled || s.fillAmount >= 1.0f) {
    if (sliceable)
      Sliced(batch, tex, sprite, frame, s.borderScale, true, color);
    else
      Piece(batch, tex, m, 0, 0, 1, 1, 0, 0, 1, 1, color);
    return;
  }
  const float amount = std::clamp(s.fillAmount, 0.0f, 1.0f);
  if (amount <= 0.0f) return;
  if (s.fill == Fill::Horizontal || s.fill == Fill::Vertical) {
    const bool horizontal = s.fill == Fill::Horizontal;
    const bool fromEnd = s.fillOrigin == 1;  // Right or Top
    float a0 = fromEnd ? 1.0f - amount : 0.0f, a1 = fromEnd ? 1.0f : amount;
    if (sliceable) {
      // A rounded bar shrinks as a whole, keeping its round ends.
      UiFrame part = frame;
      if (horizontal) {
        part.origin = frame.At(a0 * frame.width, 0.0f);
        part.width = (a1 - a0) * frame.width;
      } else {
        part.origin = frame.At(0.0f, a0 * frame.height);
        part.height = (a1 - a0) * frame.height;
      }
      Sliced(batch, tex, sprite, part, s.borderScale, true, color);
    } else if (horizontal) {
      Piece(batch, tex, m, a0, 0, a1, 1, a0, 0, a1, 1, color);
    } else {
      Piece(batch, tex, m, 0, a0, 1, a1, 0, a0, 1, a1, color);
    }
    return;
  }
  // Radial fills: centre, the clockwise start direction and the total angle by method and
  // origin (angles counter-clockwise from +x in the y-up frame). A clockwise fill turns
  // negative from that start; a counter-clockwise one runs from the other end of the range.
  Vector2 c{0.5f, 0.5f};
  float start = 0.0f, total = 2.0f * kPi;
  const int o = s.fillOrigin & 3;
  if (s.fill == Fill::Radial360) {
    static const float starts[4] = {-0.5f * kPi, 0.0f, 0.5f * kPi, kPi};  // bottom right top left
    start = starts[o];
  } else if (s.fill == Fill::Radial180) {
    static const Vector2 centers[4] = {{0.5f, 0.0f}, {0.0f, 0.5f}, {0.5f, 1.0f}, {1.0f, 0.5f}};
    static const float starts[4] = {kPi, 0.5f * kPi, 0.0f, -0.5f * kPi};
    c = centers[o];
    start = starts[o];
    total = kPi;
  } else {
    static const Vector2 centers[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    static const float starts[4] = {0.5f * kPi, 0.0f, -0.5f * kPi, kPi};
    c = centers[o];
    start = starts[o];
    total = 0.5f * kPi;
  }
  float sweep = total * amount;
  if (s.clockwise) {
    sweep = -sweep;
  } else if (s.fill != Fill::Radial360) {
    start -= total;
  }
  Radial(batch, tex, m, c, start, sweep, color);
}

}  // namespace swarm
