#pragma once

#include <vector>

#include "engine/anim/Renderer.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace swarm {

class AnimSystem;
class Transform;

// A ribbon left behind a moving object. Each effects step (after LateUpdate) it records the
// object's world position when it has moved at least minVertexDistance from the last point
// recorded (so an object at rest leaves nothing once its points have expired),
// and drops points older than `time` seconds (scaled time, so a pause freezes the trail).
// Points are kept oldest first, at most maxPositions (the oldest give way). The front end draws
// the points and then the object's current position, the width going from startWidth at the
// head (newest) to endWidth at the tail, times widthMultiplier, and the colour from startColor
// to endColor likewise. Points survive deactivation: pooled objects call Clear() on reuse.
class TrailRenderer : public Renderer {
 public:
  TrailRenderer();
  ~TrailRenderer() override;

  RendererKind rendererKind() const override { return RendererKind::Trail; }

  float time() const { return time_; }
  void time(float seconds) { time_ = seconds > 0.0f ? seconds : 0.0f; }
  float startWidth() const { return startWidth_; }
  void startWidth(float value) { startWidth_ = value; }
  float endWidth() const { return endWidth_; }
  void endWidth(float value) { endWidth_ = value; }
  float widthMultiplier() const { return widthMultiplier_; }
  void widthMultiplier(float value) { widthMultiplier_ = value; }
  const Color& startColor() const { return startColor_; }
  void startColor(const Color& value) { startColor_ = value; }
  const Color& endColor() const { return endColor_; }
  void endColor(const Color& value) { endColor_ = value; }
  float minVertexDistance() const { return minVertexDistance_; }
  void minVertexDistance(float value) { minVertexDistance_ = value > 0.0f ? value : 0.0f; }
  bool emitting() const { return emitting_; }
  void emitting(bool value) { emitting_ = value; }
  int maxPositions() const { return max_; }
  // At least 2; shrinking keeps the newest points.
  void maxPositions(int value);

  int positionCount() const { return count_; }
  // Point i, 0 the oldest; the origin for an index out of range.
  Vector3 GetPosition(int index) const;
  // Seconds since point i was recorded.
  float GetPositionAge(int index) const;
  // Width and colour at t along the trail, 0 the head and 1 the tail.
  float WidthAt(float t) const;
  Color ColorAt(float t) const;
  // Forgets every point.
  void Clear();
  // Appends a point now, as if the object had passed there.
  void AddPosition(const Vector3& position);

  Bounds bounds() const override;

  // One effects step (AnimSystem).
  void Record(float deltaTime);

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Point {
    Vector3 position;
    float born = 0.0f;
  };
  // Points live in the object up to kLocalPoints, so that a short trail (one per hit effect)
  // costs no allocation when made, and in heap_ once the trail has held more.
  static constexpr int kLocalPoints = 24;
  const Point& At(int index) const;
  Point* Ring() { return heap_.empty() ? local_ : heap_.data(); }
  const Point* Ring() const { return heap_.empty() ? local_ : heap_.data(); }
  // Points the ring holds.
  int Capacity() const;
  // Moves the points to the heap, room for `capacity`, oldest first.
  void Grow(int capacity);

  AnimSystem* system_ = nullptr;
  float time_ = 5.0f;
  float startWidth_ = 1.0f;
  float endWidth_ = 1.0f;
  float widthMultiplier_ = 1.0f;
  Color startColor_ = Color::white();
  Color endColor_ = Color::white();
  float minVertexDistance_ = 0.1f;
  bool emitting_ = true;
  int max_ = 256;
  float clock_ = 0.0f;
  int head_ = 0;  // index of the oldest point
  int count_ = 0;
  bool hasLast_ = false;
  Vector3 last_;
  std::vector<Point> heap_;
  Point local_[kLocalPoints];
};

}  // namespace swarm
