/*
 * Sends clicks, presses and releases from code by building event data for the target and running
 * it through the same Execute path that real pointers use. Each call stands alone: a click sends
 * no down or up event.
 */
#include "engine/ui/ExecuteEvents.h"

#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace swarm {
namespace {
// Fills a fresh event as a first click at the current mouse position, with target as both the
// pressed and the hit object. No raycast is made, so target need not be under the pointer, and the
// event system's own records are untouched.
PointerEventData CodeEvent(GameObject* target) {
  PointerEventData data;
  data.pointerId(Input::kMouseId);
  const Vector3 p = Input::mousePosition();
  data.position(Vector2(p.x, p.y));
  data.pressPosition(data.position());
  data.pointerPress(target);
  data.rawPointerPress(target);
  data.eligibleForClick(true);
  data.clickCount(1);
  data.clickTime(Time::unscaledTime());
  RaycastResult hit;
  hit.gameObject = target;
  hit.screenPosition = data.position();
  data.pointerCurrentRaycast(hit);
  data.pointerPressRaycast(hit);
  return data;
}
}  // namespace

bool ExecuteEvents::SendPointerClick(GameObject* target) {
  PointerEventData data = CodeEvent(target);
  return Execute<IPointerClickHandler>(target, data, &IPointerClickHandler::OnPointerClick);
}

bool ExecuteEvents::SendPointerDown(GameObject* target) {
  PointerEventData data = CodeEvent(target);
  return Execute<IPointerDownHandler>(target, data, &IPointerDownHandler::OnPointerDown);
}

bool ExecuteEvents::SendPointerUp(GameObject* target) {
  PointerEventData data = CodeEvent(target);
  return Execute<IPointerUpHandler>(target, data, &IPointerUpHandler::OnPointerUp);
}

}  // namespace swarm
