/*
 * Computes points on Bezier curves and samples whole curves into lists. Each list function wraps
 * its point function in a lambda and hands it to Sample, which steps t evenly. Bezier takes any
 * number of control points and weights them through Binomial, while the fixed forms for two, three
 * and four points spell the weights out. No state is kept between calls.
 */
#include "game/skills/BezierUtils.h"

#include <cmath>

#include "engine/math/PortableMath.h"

namespace swarm {
namespace {

// The largest n whose factorial a float holds.
constexpr int kLargestFloatFactorial = 34;

// C(m, k) for 0 <= k <= m. In the factorial branch the divisor never exceeds m!, so it fits in a
// float whenever m! does: C(4, 2) = 24 / (2 * 2) = 6.
float Binomial(int m, int k) {
  if (m <= kLargestFloatFactorial)
    return BezierUtils::fact(m) / (BezierUtils::fact(k) * BezierUtils::fact(m - k));
  // Past 34 the float factorials overflow and the quotient would be inf / inf: build the
  // coefficient by products instead, so long control lists still give a curve.
  double c = 1.0;
  // C(m, k) equals C(m, m - k), so the shorter product is enough: C(35, 33) takes 2 steps, 34 / 1
  // = 34, then 34 * 35 / 2 = 595.
  const int j = k < m - k ? k : m - k;
  for (int i = 1; i <= j; ++i) c = c * static_cast<double>(m - j + i) / static_cast<double>(i);
  return static_cast<float>(c);
}

template <class F>
std::vector<Vector3> Sample(int segmentNum, F point) {
  std::vector<Vector3> list;
  if (segmentNum <= 0) return list;
  list.reserve(static_cast<std::size_t>(segmentNum));
  // Four segments give t = 0.25, 0.5, 0.75 and 1. Dividing afresh for each point, instead of
  // adding up a step, makes the last t exactly 1.
  for (int i = 1; i <= segmentNum; ++i)
    list.push_back(point(static_cast<float>(i) / static_cast<float>(segmentNum)));
  return list;
}

}  // namespace

float BezierUtils::fact(int n) {
  float f = 1.0f;
  for (int i = 2; i <= n; ++i) f *= static_cast<float>(i);
  return f;
}

Vector3 BezierUtils::Bezier(const std::vector<Vector3>& points, float t) {
  Vector3 p;
  if (points.empty()) return p;
  const int m = static_cast<int>(points.size()) - 1;
  const float u = 1.0f - t;
  for (int k = 0; k <= m; ++k) {
    // At t = 1 the last term needs Pow(0, 0) to be 1 for the curve to end on its last point; the
    // first term needs the same at t = 0.
    const float b = Binomial(m, k) * PortableMath::Pow(u, static_cast<float>(m - k)) *
                    PortableMath::Pow(t, static_cast<float>(k));
    p += points[static_cast<std::size_t>(k)] * b;
  }
  return p;
}

std::vector<Vector3> BezierUtils::GetPowerBeizerList(const std::vector<Vector3>& points,
                                                     int segmentNum) {
  return Sample(segmentNum, [&](float t) { return Bezier(points, t); });
}

Vector3 BezierUtils::CalculateLineBezierPoint(float t, const Vector3& p0, const Vector3& p1) {
  return (1.0f - t) * p0 + t * p1;
}

Vector3 BezierUtils::CalculateCubicBezierPoint(float t, const Vector3& p0, const Vector3& p1,
                                               const Vector3& p2) {
  // The weights add up to 1 for every t; at t = 0.5 they are 0.25, 0.5 and 0.25.
  const float u = 1.0f - t;
  return u * u * p0 + 2.0f * t * u * p1 + t * t * p2;
}

Vector3 BezierUtils::CalculateThreePowerBezierPoint(float t, const Vector3& p0, const Vector3& p1,
                                                    const Vector3& p2, const Vector3& p3) {
  const float u = 1.0f - t;
  return u * u * u * p0 + 3.0f * t * u * u * p1 + 3.0f * t * t * u * p2 + t * t * t * p3;
}

std::vector<Vector3> BezierUtils::GetLineBeizerList(const Vector3& p0, const Vector3& p1,
                                                    int segmentNum) {
  return Sample(segmentNum, [&](float t) { return CalculateLineBezierPoint(t, p0, p1); });
}

std::vector<Vector3> BezierUtils::GetCubicBeizerList(const Vector3& p0, const Vector3& p1,
                                                     const Vector3& p2, int segmentNum) {
  return Sample(segmentNum, [&](float t) { return CalculateCubicBezierPoint(t, p0, p1, p2); });
}

std::vector<Vector3> BezierUtils::GetThreePowerBeizerList(const Vector3& p0, const Vector3& p1,
                                                          const Vector3& p2, const Vector3& p3,
                                                          int segmentNum) {
  return Sample(segmentNum,
                [&](float t) { return CalculateThreePowerBezierPoint(t, p0, p1, p2, p3); });
}

}  // namespace swarm
