/*
 * Turns the element's four world corners into the smallest axis-aligned rectangle around them by
 * tracking the extremes of x and y; an object without a RectTransform gives a default Rect.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace swarm {

Rect RectMask2D::screenRect() const {
  const RectTransform* rt = RectTransform::Of(gameObject());
  if (!rt) return Rect();
  Vector3 c[4];
  rt->GetWorldCorners(c);
  float xmin = c[0].x, xmax = c[0].x, ymin = c[0].y, ymax = c[0].y;
  for (int i = 1; i < 4; ++i) {
    xmin = c[i].x < xmin ? c[i].x : xmin;
    xmax = c[i].x > xmax ? c[i].x : xmax;
    ymin = c[i].y < ymin ? c[i].y : ymin;
    ymax = c[i].y > ymax ? c[i].y : ymax;
  }
  return Rect::MinMaxRect(xmin, ymin, xmax, ymax);
}

}  // namespace swarm
