/*
 * Carries one pointer's state between the code that tracks input and the handlers that receive it
 * by reference. It is a plain record: setters store what they are given, and no setter updates
 * another field, so whoever fills it must keep related values such as position, delta and dragging
 * consistent. Objects are held through handles and not owned.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RaycastResult.h"

namespace swarm {

// The state of one pointer as interface handlers see it. Object references read as null once
// the object is destroyed.
class PointerEventData {
 public:
  enum class InputButton { Left, Right, Middle };

  int pointerId() const { return pointerId_; }
  void pointerId(int value) { pointerId_ = value; }
  InputButton button() const { return button_; }
  void button(InputButton value) { button_ = value; }
  // Screen pixels, origin bottom-left.
  const Vector2& position() const { return position_; }
  void position(const Vector2& value) { position_ = value; }
  const Vector2& delta() const { return delta_; }
  void delta(const Vector2& value) { delta_ = value; }
  const Vector2& pressPosition() const { return pressPosition_; }
  void pressPosition(const Vector2& value) { pressPosition_ = value; }

  // May turn null between two calls if a handler destroys the object, so test the result again
  // after running handlers.
  GameObject* pointerEnter() const { return pointerEnter_.get(); }
  void pointerEnter(GameObject* go) { pointerEnter_ = go; }
  // The handler that took the press.
  GameObject* pointerPress() const { return pointerPress_.get(); }
  void pointerPress(GameObject* go) { pointerPress_ = go; }
  // The object hit by the press, handler or not.
  GameObject* rawPointerPress() const { return rawPointerPress_.get(); }
  void rawPointerPress(GameObject* go) { rawPointerPress_ = go; }
  GameObject* pointerDrag() const { return pointerDrag_.get(); }
  void pointerDrag(GameObject* go) { pointerDrag_ = go; }
  GameObject* lastPress() const { return lastPress_.get(); }
  void lastPress(GameObject* go) { lastPress_ = go; }
  const RaycastResult& pointerCurrentRaycast() const { return currentRaycast_; }
  void pointerCurrentRaycast(const RaycastResult& value) { currentRaycast_ = value; }
  const RaycastResult& pointerPressRaycast() const { return pressRaycast_; }
  void pointerPressRaycast(const RaycastResult& value) { pressRaycast_ = value; }

  bool eligibleForClick() const { return eligibleForClick_; }
  void eligibleForClick(bool value) { eligibleForClick_ = value; }
  bool dragging() const { return dragging_; }
  void dragging(bool value) { dragging_ = value; }
  // On by default; a handler can turn it off in OnInitializePotentialDrag. The choice stays until
  // it is set again, as Reset does not restore it.
  bool useDragThreshold() const { return useDragThreshold_; }
  void useDragThreshold(bool value) { useDragThreshold_ = value; }
  int clickCount() const { return clickCount_; }
  void clickCount(int value) { clickCount_ = value; }
  // Unscaled time of the last press.
  float clickTime() const { return clickTime_; }
  void clickTime(float value) { clickTime_ = value; }
  // Comparing the squared length avoids a square root, and there is no tolerance: any movement
  // whose square does not underflow to zero counts.
  bool IsPointerMoving() const { return delta_.sqrMagnitude() > 0.0f; }

  // A mark that handlers can leave for code that runs later with the same data; setting it changes
  // nothing else here.
  bool used() const { return used_; }
  void Use() { used_ = true; }
  // Clears only the used mark. Press, drag and click state survive, so the same object can serve
  // several events of one gesture.
  void Reset() { used_ = false; }

 private:
  int pointerId_ = 0;
  InputButton button_ = InputButton::Left;
  Vector2 position_;
  Vector2 delta_;
  Vector2 pressPosition_;
  Handle<GameObject> pointerEnter_;
  Handle<GameObject> pointerPress_;
  Handle<GameObject> rawPointerPress_;
  Handle<GameObject> pointerDrag_;
  Handle<GameObject> lastPress_;
  RaycastResult currentRaycast_;
  RaycastResult pressRaycast_;
  bool eligibleForClick_ = false;
  bool dragging_ = false;
  bool useDragThreshold_ = true;
  int clickCount_ = 0;
  float clickTime_ = 0.0f;
  bool used_ = false;
};

}  // namespace swarm
