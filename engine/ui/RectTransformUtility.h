#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/Rect.h"

namespace swarm {

class GameObject;
class RectTransform;

// Screen-space helpers for elements of screen-space canvases (screen pixels, origin
// bottom-left). The plane of an element is its own x/y plane.
class RectTransformUtility {
 public:
  // The point in the rect's local units (relative to its pivot); false when the rect's plane
  // is edge-on to the screen.
  static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect,
                                                 const Vector2& screenPoint, Vector2& localPoint);
  static bool RectangleContainsScreenPoint(const RectTransform* rect, const Vector2& screenPoint);
  // Screen-aligned bounds of the rect's corners.
  static Rect ScreenBounds(const RectTransform* rect);
  // The centre of the rect on the screen: where a tap on the element lands.
  static Vector2 ScreenCenter(const RectTransform* rect);
  static bool ScreenCenter(const GameObject* element, Vector2& screenPoint);
  // Places the element's pivot at a screen point (for widgets that follow a world object:
  // pass the camera's WorldToScreenPoint); z of its world position is kept.
  static void SetScreenPosition(RectTransform* rect, const Vector2& screenPoint);
};

}  // namespace swarm
