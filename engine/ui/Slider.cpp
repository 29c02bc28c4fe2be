/*
 * Keeps a value inside a range and maps it both ways: to anchors on the fill and handle rects, and
 * back from the pointer position. Code writes and drags both end in Set, which clamps, stores,
 * redraws and then notifies. A press chooses the grab offset that later drags subtract, so
 * OnPointerDown has to come before OnDrag.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace swarm {

int Slider::axis() const {
  return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const {
  return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

// The ends are sorted first, so a range with minValue above maxValue still works: with 10 and 0,
// an input of 12 gives 10.
float Slider::Clamp(float v) const {
  const float lo = min_ < max_ ? min_ : max_;
  const float hi = min_ < max_ ? max_ : min_;
  float c = Mathf::Clamp(v, lo, hi);
  if (wholeNumbers_) c = Mathf::Round(c);
  return c;
}

void Slider::Set(float v, bool notify) {
  const float next = Clamp(v);
  // Compares after clamping, so writing 5 to a 0..1 slider already at 1 neither redraws nor
  // notifies. Below, the value and visuals are updated before listeners run.
  if (next == value_) return;
  value_ = next;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

void Slider::minValue(float v) {
  if (v == min_) return;
  min_ = v;
  Set(value_, true);
  // Set skips the redraw when the value still fits, yet its fraction may have moved: for 5 in
  // 0..10, raising the minimum to 5 takes it from 0.5 to 0.
  UpdateVisuals();
}

void Slider::maxValue(float v) {
  if (v == max_) return;
  max_ = v;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::wholeNumbers(bool v) {
  if (v == wholeNumbers_) return;
  wholeNumbers_ = v;
  Set(value_, true);
  UpdateVisuals();
}

float Slider::normalizedValue() const {
  if (Mathf::Approximately(min_, max_)) return 0.0f;
  return Mathf::InverseLerp(min_, max_, value_);
}

void Slider::normalizedValue(float v) {
  value(Mathf::Lerp(min_, max_, v));
}

void Slider::direction(Direction value) {
  direction_ = value;
  UpdateVisuals();
}

void Slider::fillRect(RectTransform* value) {
  fillRect_ = value;
  UpdateVisuals();
}

void Slider::handleRect(RectTransform* value) {
  handleRect_ = value;
  UpdateVisuals();
}

// Writes only the anchors along the sliding axis and passes the other layout values back
// unchanged. At 0.3, a left-to-right fill spans 0 to 0.3 and a right-to-left one 0.7 to 1, with
// the handle at 0.3 or 0.7.
void Slider::UpdateVisuals() {
  const int a = axis();
  const float n = normalizedValue();
  if (RectTransform* fill = fillRect_.get()) {
    Vector2 aMin = fill->anchorMin(), aMax = fill->anchorMax();
    if (reversed()) {
      aMin[a] = 1.0f - n;
      aMax[a] = 1.0f;
    } else {
      aMin[a] = 0.0f;
      aMax[a] = n;
    }
    fill->SetLayout(aMin, aMax, fill->pivot(), fill->sizeDelta(), fill->anchoredPosition());
  }
  if (RectTransform* handle = handleRect_.get()) {
    Vector2 aMin = handle->anchorMin(), aMax = handle->anchorMax();
    aMin[a] = aMax[a] = reversed() ? 1.0f - n : n;
    handle->SetLayout(aMin, aMax, handle->pivot(), handle->sizeDelta(), handle->anchoredPosition());
  }
}

void Slider::UpdateDrag(const Vector2& screenPoint) {
  const RectTransform* area = nullptr;
  if (RectTransform* h = handleRect_.get()) area = h->parentRectTransform();
  if (!area)
    if (RectTransform* f = fillRect_.get()) area = f->parentRectTransform();
  if (!area) area = RectTransform::Of(gameObject());
  if (!area) return;
  const Rect r = area->rect();
  const int a = axis();
  const float size = a ? r.height : r.width;
  if (size <= 0.0f) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, screenPoint, local)) return;
  // Shifts the point so that it is measured from the rect's start. In a rect 200 wide starting at
  // -100, a local x of 50 becomes 150, which gives 0.75 with no grab offset.
  local -= r.position();
  float n = Mathf::Clamp01((local - grabOffset_)[a] / size);
  if (reversed()) n = 1.0f - n;
  normalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& e) {
  // The base handler filters only the button, so activity and interactability are tested here
  // before a press can move the value.
  if (!IsActive() || !IsInteractable() || e.button() != PointerEventData::InputButton::Left) return;
  Selectable::OnPointerDown(e);
  grabOffset_ = Vector2::zero();
  RectTransform* handle = handleRect_.get();
  if (handle && RectTransformUtility::RectangleContainsScreenPoint(handle, e.position())) {
    // Grabbing the handle keeps the point under the finger instead of jumping the centre.
    Vector2 local;
    if (RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, e.position(), local))
      grabOffset_ = local;
    // A press on the handle leaves the value alone; only a following drag changes it.
    return;
  }
  UpdateDrag(e.position());
}

void Slider::OnDrag(PointerEventData& e) {
  if (!IsActive() || !IsInteractable() || e.button() != PointerEventData::InputButton::Left) return;
  UpdateDrag(e.position());
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) {
  e.useDragThreshold(false);
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  // Re-clamps without notifying, unlike the range setters.
  value_ = Clamp(value_);
  UpdateVisuals();
}

}  // namespace swarm
