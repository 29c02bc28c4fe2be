#include "engine/anim/TrailRenderer.h"

#include "engine/anim/AnimSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace swarm {
namespace {
constexpr int kDefaultMaxPositions = 256;
}

TrailRenderer::TrailRenderer() : ring_(kDefaultMaxPositions) {}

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
  std::vector<Point> next(static_cast<std::size_t>(value));
  const int keep = count_ < value ? count_ : value;
  for (int i = 0; i < keep; ++i) next[static_cast<std::size_t>(i)] = At(count_ - keep + i);
  ring_.swap(next);
  head_ = 0;
  count_ = keep;
}

const TrailRenderer::Point& TrailRenderer::At(int index) const {
  const int n = static_cast<int>(ring_.size());
  return ring_[static_cast<std::size_t>((head_ + index) % n)];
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

Color TrailRenderer::ColorAt(float t) const { return Color::Lerp(startColor_, endColor_, t); }

void TrailRenderer::Clear() {
  head_ = 0;
  count_ = 0;
  hasLast_ = false;
}

void TrailRenderer::AddPosition(const Vector3& position) {
  const int n = static_cast<int>(ring_.size());
  if (count_ == n) {
    head_ = (head_ + 1) % n;
    --count_;
  }
  ring_[static_cast<std::size_t>((head_ + count_) % n)] = Point{position, clock_};
  ++count_;
  last_ = position;
  hasLast_ = true;
}

void TrailRenderer::Record(float deltaTime) {
  if (deltaTime > 0.0f) clock_ += deltaTime;
  const int n = static_cast<int>(ring_.size());
  while (count_ > 0 && clock_ - ring_[static_cast<std::size_t>(head_)].born > time_) {
    head_ = (head_ + 1) % n;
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
