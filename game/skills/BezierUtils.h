#pragma once

#include <vector>

#include "engine/math/Vector3.h"

namespace swarm {

// Bezier curves for the pick-up flights. t runs from 0 (the first control point) to 1 (the
// last). The list functions return `segmentNum` points at t = i / segmentNum for
// i = 1 ... segmentNum: the start point is left out and the last point is the end point;
// segmentNum <= 0 gives an empty list.
class BezierUtils {
 public:
  // The curve of degree m = points.size() - 1 in Bernstein form,
  // sum over k of C(m, k) (1 - t)^(m - k) t^k P[k]; (0, 0, 0) for no points.
  static Vector3 Bezier(const std::vector<Vector3>& points, float t);
  static std::vector<Vector3> GetPowerBeizerList(const std::vector<Vector3>& points,
                                                 int segmentNum);

  // (1 - t) p0 + t p1.
  static Vector3 CalculateLineBezierPoint(float t, const Vector3& p0, const Vector3& p1);
  // The quadratic curve (1 - t)^2 p0 + 2t(1 - t) p1 + t^2 p2.
  static Vector3 CalculateCubicBezierPoint(float t, const Vector3& p0, const Vector3& p1,
                                           const Vector3& p2);
  // The cubic curve (1 - t)^3 p0 + 3t(1 - t)^2 p1 + 3t^2(1 - t) p2 + t^3 p3.
  static Vector3 CalculateThreePowerBezierPoint(float t, const Vector3& p0, const Vector3& p1,
                                                const Vector3& p2, const Vector3& p3);
  static std::vector<Vector3> GetLineBeizerList(const Vector3& p0, const Vector3& p1,
                                                int segmentNum);
  static std::vector<Vector3> GetCubicBeizerList(const Vector3& p0, const Vector3& p1,
                                                 const Vector3& p2, int segmentNum);
  static std::vector<Vector3> GetThreePowerBeizerList(const Vector3& p0, const Vector3& p1,
                                                      const Vector3& p2, const Vector3& p3,
                                                      int segmentNum);

  // n! as a float (1 for n <= 1); infinite from 35! on.
  static float fact(int n);

  BezierUtils() = delete;
};

}  // namespace swarm
