/*
 * Stores a line's points and answers questions about its shape: world positions, width and colour
 * along it, and the box around it. Points are kept as given, and GetWorldPosition applies the
 * transform on reading, so bounds follows a moving object when the points are local.
 */
#include "engine/anim/LineRenderer.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace swarm {

LineRenderer::LineRenderer() : points_{Vector3(0, 0, 0), Vector3(0, 0, 1)} {}

void LineRenderer::positionCount(int count) {
  // Shrinking drops points from the end; the remaining ones keep their values.
  points_.resize(static_cast<std::size_t>(count > 0 ? count : 0));
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
  if (index < 0 || index >= positionCount()) {
    Debug::LogError("LineRenderer on '" + (gameObject() ? gameObject()->name() : std::string()) +
                    "': SetPosition index " + std::to_string(index) + " out of range (" +
                    std::to_string(positionCount()) + " points)");
    return;
  }
  points_[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return Vector3();
  return points_[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPositions(const Vector3* positions, int count) {
  if (!positions || count <= 0) {
    points_.clear();
    return;
  }
  points_.assign(positions, positions + count);
}

void LineRenderer::SetPositions(const std::vector<Vector3>& positions) {
  points_ = positions;
}

int LineRenderer::GetPositions(Vector3* out, int capacity) const {
  // A negative capacity makes n negative, so nothing is copied and 0 is returned.
  const int n = positionCount() < capacity ? positionCount() : capacity;
  for (int i = 0; i < n; ++i) out[i] = points_[static_cast<std::size_t>(i)];
  return n > 0 ? n : 0;
}

Vector3 LineRenderer::GetWorldPosition(int index) const {
  const Vector3 p = GetPosition(index);
  return useWorldSpace_ ? p : transform()->TransformPoint(p);
}

float LineRenderer::WidthAt(float t) const {
  t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
  // Widths 1 and 3 with multiplier 2 give (1 + 2 * 0.5) * 2 = 4 halfway.
  return (startWidth_ + (endWidth_ - startWidth_) * t) * widthMultiplier_;
}

Color LineRenderer::ColorAt(float t) const {
  return Color::Lerp(startColor_, endColor_, t);
}

Bounds LineRenderer::bounds() const {
  if (points_.empty()) return Bounds(transform()->position(), Vector3::zero());
  // Starting from the first point rather than an empty box keeps the world origin out of the
  // result.
  Bounds b(GetWorldPosition(0), Vector3::zero());
  for (int i = 1; i < positionCount(); ++i) b.Encapsulate(GetWorldPosition(i));
  const float w = (startWidth_ > endWidth_ ? startWidth_ : endWidth_) * widthMultiplier_ * 0.5f;
  // The strip turns to face the camera, so its half width may extend along any axis. Widths 1 and
  // 3 add 1.5 on every side; the sign is dropped because a negative width would shrink the box.
  b.extents += Vector3::one() * (w < 0.0f ? -w : w);
  return b;
}

}  // namespace swarm
