#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/Selectable.h"

namespace swarm {

class RectTransform;

// A value between minValue and maxValue (rounded when wholeNumbers). Writing value notifies
// onValueChanged when the stored value changes; SetValueWithoutNotify does not. Changing
// the range or wholeNumbers re-clamps the value (and notifies when that changes it).
//
// The fill rect's anchors span from the start to the value, the handle's anchors sit at the
// value. Pressing or dragging maps the pointer along the handle's parent rect (or the fill's
// parent, or the slider's own rect) to the value; grabbing the handle keeps the grab offset.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Event<float> onValueChanged;

  float minValue() const { return min_; }
  void minValue(float value);
  float maxValue() const { return max_; }
  void maxValue(float value);
  bool wholeNumbers() const { return wholeNumbers_; }
  void wholeNumbers(bool value);
  float value() const { return value_; }
  void value(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  // Position of the value in the range, 0..1 (0 when the range is empty).
  float normalizedValue() const;
  void normalizedValue(float v);
  Direction direction() const { return direction_; }
  void direction(Direction value);
  RectTransform* fillRect() const { return fillRect_.get(); }
  void fillRect(RectTransform* value);
  RectTransform* handleRect() const { return handleRect_.get(); }
  void handleRect(RectTransform* value);

  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;

  void OnEnable() override;

 private:
  float Clamp(float v) const;
  void Set(float v, bool notify);
  void UpdateVisuals();
  void UpdateDrag(const Vector2& screenPoint);
  int axis() const;
  bool reversed() const;

  float min_ = 0.0f;
  float max_ = 1.0f;
  bool wholeNumbers_ = false;
  float value_ = 0.0f;
  Direction direction_ = Direction::LeftToRight;
  Handle<RectTransform> fillRect_;
  Handle<RectTransform> handleRect_;
  Vector2 grabOffset_;
};

}  // namespace swarm
