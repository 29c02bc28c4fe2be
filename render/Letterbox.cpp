/*
 * Fits the largest 9:16 area into the drawable and maps touch fractions into it, sharing only the
 * viewport.
 */
#include "render/Letterbox.h"

#include <cmath>

namespace swarm {

RenderContext::Viewport Letterbox::Fit(int dw, int dh) {
  if (dw < 1) dw = 1;
  if (dh < 1) dh = 1;
  RenderContext::Viewport v;
  v.drawableWidth = dw;
  v.drawableHeight = dh;
  // A 1920x1080 drawable is too wide: height stays 1080, width rounds from 607.5 to 608 and x
  // becomes 656.
  if (static_cast<float>(dw) / dh > kAspect) {
    v.height = dh;
    v.width = static_cast<int>(std::lround(dh * kAspect));
  } else {
    v.width = dw;
    v.height = static_cast<int>(std::lround(dw / kAspect));
  }
  if (v.width < 1) v.width = 1;
  if (v.height < 1) v.height = 1;
  v.x = (dw - v.width) / 2;
  v.y = (dh - v.height) / 2;
  return v;
}

bool Letterbox::ToGamePixels(const RenderContext::Viewport& v, float fx, float fy, float& x,
                             float& y) {
  // Both outputs are written even when the point is on a bar.
  x = fx * v.drawableWidth - v.x;
  y = (1.0f - fy) * v.drawableHeight - v.y;
  return x >= 0.0f && y >= 0.0f && x <= v.width && y <= v.height;
}

}  // namespace swarm
