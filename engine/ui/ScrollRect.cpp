/*
 * Moves a content rect inside a view rect, either directly while a pointer drags it or by inertia
 * and spring-back in LateUpdate. Both paths measure the two rects with ComputeBounds, ask
 * CalculateOffset how far the content is out of range, and write through
 * SetContentAnchoredPosition. OnBeginDrag records the start points that OnDrag measures from, and
 * dragging_ keeps LateUpdate from moving the content meanwhile. LateUpdate also derives the
 * release velocity from the drag and raises onValueChanged after all movement of the frame.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/PortableMath.h"
#include "engine/time/Time.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace swarm {
namespace {
// Compares exactly, so even a tiny move counts as a change.
bool SameBounds(const Vector2& a, const Vector2& b) {
  return a.x == b.x && a.y == b.y;
}
}  // namespace

RectTransform* ScrollRect::viewRect() const {
  if (RectTransform* v = viewport_.get()) return v;
  return RectTransform::Of(gameObject());
}

// Without a view rect both results stay default. Without content they are equal, so nothing is
// left to scroll.
void ScrollRect::ComputeBounds(Bounds& view, Bounds& content) const {
  view = Bounds{};
  content = Bounds{};
  const RectTransform* vr = viewRect();
  if (!vr) return;
  const Rect r = vr->rect();
  view.min = r.min();
  view.max = r.max();
  const RectTransform* c = content_.get();
  if (!c) {
    content = view;
    return;
  }
  // Going through world space lets the content sit at any depth below the view. The min/max over
  // four corners gives an axis-aligned box even if the content is rotated relative to the view.
  Vector3 corners[4];
  c->GetWorldCorners(corners);
  const Transform* vt = vr->transform();
  Vector2 lo(std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
  Vector2 hi(-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max());
  for (const Vector3& w : corners) {
    const Vector3 p = vt->InverseTransformPoint(w);
    lo = Vector2::Min(lo, Vector2(p.x, p.y));
    hi = Vector2::Max(hi, Vector2(p.x, p.y));
  }
  // Content smaller than the view is treated as view-sized about its pivot, so it lines up
  // with the view edge its pivot is nearest to.
  const Vector2 pivot = c->pivot();
  for (int a = 0; a < 2; ++a) {
    const float excess = (view.max[a] - view.min[a]) - (hi[a] - lo[a]);
    // A view 100 high with content 40 high has excess 60. Pivot y 1 puts all 60 below the content,
    // keeping its top edge; pivot 0.5 adds 30 on each side.
    if (excess > 0.0f) {
      lo[a] -= excess * pivot[a];
      hi[a] += excess * (1.0f - pivot[a]);
    }
  }
  content.min = lo;
  content.max = hi;
}

float ScrollRect::NormalizedPosition(int axis) const {
  Bounds view, content;
  ComputeBounds(view, content);
  const float hidden = content.size()[axis] - view.size()[axis];
  if (hidden <= 0.0f) return axis == 1 ? 1.0f : 0.0f;  // nothing to scroll: top / left
  // With a view of 100 and content of 300, hidden is 200. Content starting 200 below the view's
  // lower edge gives 1, and content starting level with it gives 0.
  return (view.min[axis] - content.min[axis]) / hidden;
}

Vector2 ScrollRect::normalizedPosition() const {
  return {NormalizedPosition(0), NormalizedPosition(1)};
}

void ScrollRect::normalizedPosition(const Vector2& value) {
  SetNormalizedPosition(value.x, 0);
  SetNormalizedPosition(value.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
  RectTransform* c = content_.get();
  if (!c) return;
  Bounds view, content;
  ComputeBounds(view, content);
  // Zero for content that fits, because ComputeBounds grew it to the view's size. Any value then
  // just aligns the two lower edges.
  const float hidden = content.size()[axis] - view.size()[axis];
  const float wantedMin = view.min[axis] - value * hidden;
  const float move = wantedMin - content.min[axis];
  if (std::fabs(move) <= 0.01f) return;
  // The view's units and the content's parent units differ only by scale in scroll views.
  Vector2 at = c->anchoredPosition();
  const Transform* parent = c->transform()->parent();
  const RectTransform* vr = viewRect();
  float scale = 1.0f;
  if (parent && vr) {
    const float ps = parent->lossyScale()[axis];
    const float vs = vr->transform()->lossyScale()[axis];
    // Converts view units to the content parent's units through world scale. A zero parent scale
    // keeps the factor at 1 to avoid dividing by zero.
    if (ps != 0.0f) scale = vs / ps;
  }
  at[axis] += move * scale;
  c->anchoredPosition(at);
  Vector2 v = velocity_;
  // Otherwise leftover inertia would carry the content away from the position just set.
  v[axis] = 0.0f;
  velocity_ = v;
}

Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
  Vector2 offset;
  if (movementType_ == MovementType::Unrestricted) return offset;
  Bounds view, content;
  ComputeBounds(view, content);
  Vector2 lo = content.min, hi = content.max;
  if (horizontal_) {
    lo.x += delta.x;
    hi.x += delta.x;
    const float maxOffset = view.max.x - hi.x;
    const float minOffset = view.min.x - lo.x;
    // A left edge 20 inside the view gives -20, which pulls the content back left. Grown content
    // is never smaller than the view, so a real gap opens on one side at a time. The 0.001
    // tolerance ignores rounding noise.
    if (minOffset < -0.001f)
      offset.x = minOffset;
    else if (maxOffset > 0.001f)
      offset.x = maxOffset;
  }
  if (vertical_) {
    lo.y += delta.y;
    hi.y += delta.y;
    const float maxOffset = view.max.y - hi.y;
    const float minOffset = view.min.y - lo.y;
    if (maxOffset > 0.001f)
      offset.y = maxOffset;
    else if (minOffset < -0.001f)
      offset.y = minOffset;
  }
  return offset;
}

// Resistance grows with the pull: 100 units past the edge of a 100-unit view show as about 35.5,
// and the result approaches viewSize without reaching it. The sign follows the input.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
  if (viewSize == 0.0f) return 0.0f;
  return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
         Mathf::Sign(overStretching);
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* c = content_.get();
  if (!c) return;
  const Vector2 current = c->anchoredPosition();
  if (!horizontal_) position.x = current.x;
  if (!vertical_) position.y = current.y;
  if (!SameBounds(position, current)) c->anchoredPosition(position);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
  if (e.button() != PointerEventData::InputButton::Left) return;
  // Pressing stops a coasting view even if no drag follows.
  velocity_ = Vector2::zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (e.button() != PointerEventData::InputButton::Left || !isActiveAndEnabled()) return;
  RectTransform* c = content_.get();
  if (!c) return;
  // From the press point, so the content stays under the finger once the drag threshold is
  // passed instead of losing the first few pixels.
  pointerStartLocal_ = Vector2::zero();
  RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.pressPosition(),
                                                           pointerStartLocal_);
  contentStartPosition_ = c->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!dragging_ || e.button() != PointerEventData::InputButton::Left || !isActiveAndEnabled())
    return;
  RectTransform* c = content_.get();
  Vector2 local;
  if (!c ||
      !RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position(), local))
    return;
  Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
  // The bounds reflect where the content is now, so the delta is the wanted position minus the
  // current one, not the whole drag distance.
  const Vector2 offset = CalculateOffset(position - c->anchoredPosition());
  position += offset;
  if (movementType_ == MovementType::Elastic) {
    Bounds view, content;
    ComputeBounds(view, content);
    // Adding offset has put the content exactly on the edge. Subtracting the damped amount lets it
    // out again: for offset -100 in a 100-unit view it ends about 35.5 past the edge.
    for (int a = 0; a < 2; ++a)
      if (offset[a] != 0.0f) position[a] -= RubberDelta(offset[a], view.size()[a]);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
  if (e.button() != PointerEventData::InputButton::Left) return;
  dragging_ = false;
}

void ScrollRect::OnEnable() {
  dragging_ = false;
  // Makes the next LateUpdate record a fresh baseline without raising onValueChanged.
  hasPrev_ = false;
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = Vector2::zero();
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content_.get();
  if (!c) return;
  const float dt = Time::unscaledDeltaTime();
  const Vector2 offset = CalculateOffset(Vector2::zero());
  if (!dragging_ && dt > 0.0f && (offset != Vector2::zero() || velocity_ != Vector2::zero())) {
    Vector2 position = c->anchoredPosition();
    for (int a = 0; a < 2; ++a) {
      if (movementType_ == MovementType::Elastic && offset[a] != 0.0f) {
        float speed = velocity_[a];
        // SmoothDamp updates speed by reference, so the spring continues from the drag or coasting
        // velocity. Speeds below 1 are cut to zero to let the motion end.
        position[a] = Mathf::SmoothDamp(position[a], position[a] + offset[a], speed, elasticity_,
                                        std::numeric_limits<float>::infinity(), dt);
        if (std::fabs(speed) < 1.0f) speed = 0.0f;
        velocity_[a] = speed;
      } else if (inertia_) {
        // Raising the rate to dt makes the decay independent of frame rate: at 0.135, two
        // half-second steps keep the same share as one full second.
        velocity_[a] *= PortableMath::Pow(decelerationRate_, dt);
        if (std::fabs(velocity_[a]) < 1.0f) velocity_[a] = 0.0f;
        position[a] += velocity_[a] * dt;
      } else {
        velocity_[a] = 0.0f;
      }
    }
    // Corrects the new position before it is written, so coasting cannot show the content past an
    // edge.
    if (movementType_ == MovementType::Clamped)
      position += CalculateOffset(position - c->anchoredPosition());
    SetContentAnchoredPosition(position);
  }
  const Vector2 now = c->anchoredPosition();
  if (dragging_ && inertia_ && dt > 0.0f) {
    const Vector2 measured = (now - prevPosition_) / dt;
    // Blends towards the measured speed, about a sixth of the way per frame at 60 frames per
    // second, which smooths jittery pointer input.
    velocity_ = Vector2::Lerp(velocity_, measured, dt * 10.0f);
  }
  Bounds view, content;
  ComputeBounds(view, content);
  const bool changed =
      !hasPrev_ || !SameBounds(now, prevPosition_) || !SameBounds(view.min, prevView_.min) ||
      !SameBounds(view.max, prevView_.max) || !SameBounds(content.min, prevContent_.min) ||
      !SameBounds(content.max, prevContent_.max);
  // Stored before the event is raised, so a listener that moves the content is noticed on the next
  // pass.
  prevPosition_ = now;
  prevView_ = view;
  prevContent_ = content;
  if (changed && hasPrev_) onValueChanged.Invoke(normalizedPosition());
  hasPrev_ = true;
}

}  // namespace swarm
