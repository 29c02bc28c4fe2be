#include "engine/anim/TrailRenderer.h"

#include "engine/anim/AnimSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace swarm {

TrailRenderer::TrailRenderer() = default;

TrailRenderer::~TrailRenderer() {
  Unregister();
  if (system_) system_->Remove(this);
}

void TrailRenderer::OnEnable() {
  Renderer::OnEnable();
  system_ = &gameObject()->scene()->System<AnimSystem>();
  system_->Add(this);
}

void TrailRenderer::OnDisable() {
  Renderer::OnDisable();
  if (system_) system_->Remove(this);
}

void TrailRenderer::maxPositions(int value) {
  if (value < 2) value = 2;
  const int keep = count_ < value ? count_ : value;
  std::vector<Point> kept(static_cast<std::size_t>(keep));
  for (int i = 0; i < keep; ++i) kept[static_cast<std::size_t>(i)] = At(count_ - keep + i);
  max_ = value;
  // A trail already on the heap stays there (at most `value` long) while it may outgrow the
  // object; otherwise the points go back into the object.
  const int heapSize = static_cast<int>(heap_.size());
  if (heapSize > 0 && value > kLocalPoints)
    heap_.resize(static_cast<std::size_t>(value < heapSize ? value : heapSize));
  else
    std::vector<Point>().swap(heap_);
  Point* ring = Ring();
  for (int i = 0; i < keep; ++i) ring[i] = kept[static_cast<std::size_t>(i)];
  head_ = 0;
  count_ = keep;
}

int TrailRenderer::Capacity() const {
  if (!heap_.empty()) return static_cast<int>(heap_.size());
  return max_ < kLocalPoints ? max_ : kLocalPoints;
}

void TrailRenderer::Grow(int capacity) {
  std::vector<Point> next(static_cast<std::size_t>(capacity));
  for (int i = 0; i < count_; ++i) next[static_cast<std::size_t>(i)] = At(i);
  heap_.swap(next);
  head_ = 0;
}

const TrailRenderer::Point& TrailRenderer::At(int index) const {
  const int n = Capacity();
  const int at = head_ + index;
  return Ring()[at < n ? at : at - n];
}

Vector3 TrailRenderer::GetPosition(int index) const {
  if (index < 0 || index >= count_) return Vector3();
  return At(index).position;
}

float TrailRenderer::GetPositionAge(int index) const {
  if (index < 0 || index >= count_) return 0.0f;
  return clock_ - At(index).born;
}

float TrailRenderer::WidthAt(float t) const {
  t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
  return (startWidth_ + (endWidth_ - startWidth_) * t) * widthMultiplier_;
}

Color TrailRenderer::ColorAt(float t) const {
  return Color::Lerp(startColor_, endColor_, t);
}

void TrailRenderer::Clear() {
  head_ = 0;
  count_ = 0;
  hasLast_ = false;
}

void TrailRenderer::AddPosition(const Vector3& position) {
  int n = Capacity();
  if (count_ == n) {
    if (n < max_) {
      // Only a trail that has filled the object grows (doubling, up to maxPositions), and it
      // grows to its peak once.
      Grow(2 * n < max_ ? 2 * n : max_);
      n = Capacity();
    } else {
      if (++head_ == n) head_ = 0;
      --count_;
    }
  }
  const int at = head_ + count_;
  Ring()[at < n ? at : at - n] = Point{position, clock_};
  ++count_;
  last_ = position;
  hasLast_ = true;
}

void TrailRenderer::Record(float deltaTime) {
  if (deltaTime > 0.0f) clock_ += deltaTime;
  const int n = Capacity();
  const Point* ring = Ring();
  while (count_ > 0 && clock_ - ring[head_].born > time_) {
    if (++head_ == n) head_ = 0;
    --count_;
  }
  if (!emitting_) return;
  // Measured from the last point recorded, even once it has expired: an object at rest
  // leaves no trail.
  const Vector3 here = transform()->position();
  if (!hasLast_ || (here - last_).sqrMagnitude() >= minVertexDistance_ * minVertexDistance_)
    AddPosition(here);
}

Bounds TrailRenderer::bounds() const {
  const Vector3 here = transform()->position();
  Bounds b(here, Vector3::zero());
  for (int i = 0; i < count_; ++i) b.Encapsulate(At(i).position);
  // Half the widest part of the ribbon on every side.
  const float w = (startWidth_ > endWidth_ ? startWidth_ : endWidth_) * widthMultiplier_ * 0.5f;
  b.extents += Vector3::one() * (w < 0.0f ? -w : w);
  return b;
}

}  // namespace swarm
