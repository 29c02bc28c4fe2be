#pragma once

#include <vector>

#include "engine/anim/Renderer.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace swarm {

// A polyline through positionCount points (world space, or the object's local space when
// useWorldSpace is off), drawn as a camera-facing strip whose width goes from startWidth to
// endWidth along the line, times widthMultiplier, and whose colour goes from startColor to
// endColor. Starts with two points, (0, 0, 0) and (0, 0, 1).
class LineRenderer : public Renderer {
 public:
  LineRenderer();

  ~LineRenderer() override { Unregister(); }
  RendererKind rendererKind() const override { return RendererKind::Line; }

  int positionCount() const { return static_cast<int>(points_.size()); }
  // Negative counts are 0; new points are at the origin.
  void positionCount(int count);
  // An index out of range logs an error and changes nothing.
  void SetPosition(int index, const Vector3& position);
  // The origin for an index out of range.
  Vector3 GetPosition(int index) const;
  // Sets the count to `count` and copies the points.
  void SetPositions(const Vector3* positions, int count);
  void SetPositions(const std::vector<Vector3>& positions);
  // Copies at most `capacity` points into `out`; returns how many.
  int GetPositions(Vector3* out, int capacity) const;
  const std::vector<Vector3>& positions() const { return points_; }
  // Point i in world space, whatever useWorldSpace says.
  Vector3 GetWorldPosition(int index) const;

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
  bool useWorldSpace() const { return useWorldSpace_; }
  void useWorldSpace(bool value) { useWorldSpace_ = value; }
  // Joins the last point back to the first.
  bool loop() const { return loop_; }
  void loop(bool value) { loop_ = value; }

  // Width and colour at t along the line (0 first point, 1 last).
  float WidthAt(float t) const;
  Color ColorAt(float t) const;

  Bounds bounds() const override;

 private:
  std::vector<Vector3> points_;
  float startWidth_ = 1.0f;
  float endWidth_ = 1.0f;
  float widthMultiplier_ = 1.0f;
  Color startColor_ = Color::white();
  Color endColor_ = Color::white();
  bool useWorldSpace_ = true;
  bool loop_ = false;
};

}  // namespace swarm
