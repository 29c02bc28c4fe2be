/*
 * Maps between screen points and an element's own plane, treating world x/y as screen pixels and z
 * as the viewing direction. The hit test builds on the point conversion, and both it and the
 * measuring helpers sync the parent chain before reading the Transform, so pending layout changes
 * are included. Null elements give false, a default value or no action.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace swarm {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect,
                                                              const Vector2& screenPoint,
                                                              Vector2& localPoint) {
  if (!rect) return false;
  rect->SyncChain();
  const Transform* t = rect->transform();
  // Follow the view ray (along z) onto the element's plane.
  const Vector3 origin = t->position();
  const Vector3 normal = t->rotation() * Vector3::forward();
  // An edge-on plane has no single hit point, and the division below would blow up; localPoint is
  // left untouched.
  if (std::fabs(normal.z) < 1e-6f) return false;
  // Solves the plane equation for z. An unrotated element gives origin.z; with normal.x equal to
  // normal.z, a point 10 to the right of the origin lies at origin.z - 10.
  const float z =
      origin.z -
      ((screenPoint.x - origin.x) * normal.x + (screenPoint.y - origin.y) * normal.y) / normal.z;
  const Vector3 local = t->InverseTransformPoint(Vector3(screenPoint.x, screenPoint.y, z));
  localPoint = Vector2(local.x, local.y);
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect,
                                                        const Vector2& screenPoint) {
  Vector2 local;
  return ScreenPointToLocalPointInRectangle(rect, screenPoint, local) &&
         rect->rect().Contains(local);
}

Rect RectTransformUtility::ScreenBounds(const RectTransform* rect) {
  if (!rect) return Rect();
  Vector3 c[4];
  rect->GetWorldCorners(c);
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (int i = 1; i < 4; ++i) {
    x0 = c[i].x < x0 ? c[i].x : x0;
    x1 = c[i].x > x1 ? c[i].x : x1;
    y0 = c[i].y < y0 ? c[i].y : y0;
    y1 = c[i].y > y1 ? c[i].y : y1;
  }
  return Rect::MinMaxRect(x0, y0, x1, y1);
}

// Uses the middle of the rect and not the pivot, so an off-centre pivot does not shift the result.
Vector2 RectTransformUtility::ScreenCenter(const RectTransform* rect) {
  if (!rect) return Vector2();
  const Rect r = rect->rect();
  rect->SyncChain();
  const Vector3 p = rect->transform()->TransformPoint(Vector3(r.center().x, r.center().y, 0.0f));
  return {p.x, p.y};
}

bool RectTransformUtility::ScreenCenter(const GameObject* element, Vector2& screenPoint) {
  const RectTransform* rt = RectTransform::Of(element);
  if (!rt) return false;
  screenPoint = ScreenCenter(rt);
  return true;
}

void RectTransformUtility::SetScreenPosition(RectTransform* rect, const Vector2& screenPoint) {
  if (!rect) return;
  // Reading through the RectTransform syncs the chain, so the kept z is current.
  const Vector3 current = rect->position();
  rect->position(Vector3(screenPoint.x, screenPoint.y, current.z));
}

}  // namespace swarm
