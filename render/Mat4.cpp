/*
 * Builds the matrices that carry points from model space to clip space. TRS places a model, View
 * inverts such a placement for a camera, and Perspective or Orthographic maps view space to clip
 * space. The product operator chains them with the right-hand matrix acting first, so the working
 * order is projection * view * model.
 */
#include "render/Mat4.h"

#include <cmath>
#include <cstring>

namespace swarm {

Mat4 Mat4::FromArray(const float src[16]) {
  Mat4 r;
  std::memcpy(r.m, src, sizeof r.m);
  return r;
}

// Columns 0 to 2 are the rotated x, y and z axes, each times its own scale, so scaling acts before
// rotation. The formula expects a unit quaternion; another length distorts the axes.
Mat4 Mat4::TRS(const Vector3& p, const Quaternion& q, const Vector3& s) {
  const float x = q.x, y = q.y, z = q.z, w = q.w;
  Mat4 r;
  r.m[0] = (1 - 2 * (y * y + z * z)) * s.x;
  r.m[1] = (2 * (x * y + w * z)) * s.x;
  r.m[2] = (2 * (x * z - w * y)) * s.x;
  r.m[3] = 0;
  r.m[4] = (2 * (x * y - w * z)) * s.y;
  r.m[5] = (1 - 2 * (x * x + z * z)) * s.y;
  r.m[6] = (2 * (y * z + w * x)) * s.y;
  r.m[7] = 0;
  r.m[8] = (2 * (x * z + w * y)) * s.z;
  r.m[9] = (2 * (y * z - w * x)) * s.z;
  r.m[10] = (1 - 2 * (x * x + y * y)) * s.z;
  r.m[11] = 0;
  r.m[12] = p.x;
  r.m[13] = p.y;
  r.m[14] = p.z;
  r.m[15] = 1;
  return r;
}

Mat4 Mat4::Perspective(float fovYDegrees, float aspect, float n, float f) {
  const float t = 1.0f / std::tan(fovYDegrees * 0.5f * 3.14159265f / 180.0f);
  Mat4 r;
  // A default matrix is the identity, so m[15] has to be cleared for w to come out as -z alone.
  std::memset(r.m, 0, sizeof r.m);
  r.m[0] = t / aspect;
  r.m[5] = t;
  // Depth is -1 at z = -n and +1 at z = -f after the divide. With n = 1 and f = 3, m[10] is -2 and
  // m[14] is -3, so z = -3 gives (6 - 3) / 3 = 1.
  r.m[10] = -(f + n) / (f - n);
  r.m[11] = -1;
  r.m[14] = -2 * f * n / (f - n);
  return r;
}

Mat4 Mat4::Orthographic(float l, float rt, float b, float t, float n, float f) {
  Mat4 r;
  // The untouched m[15] = 1 keeps w at 1. With l = 0 and rt = 800, m[0] is 0.0025 and m[12] is -1,
  // so x = 800 lands on 1.
  r.m[0] = 2 / (rt - l);
  r.m[5] = 2 / (t - b);
  r.m[10] = -2 / (f - n);
  r.m[12] = -(rt + l) / (rt - l);
  r.m[13] = -(t + b) / (t - b);
  r.m[14] = -(f + n) / (f - n);
  return r;
}

Mat4 Mat4::View(const Vector3& position, const Quaternion& rotation) {
  Mat4 world = TRS(position, rotation, Vector3::one());
  Mat4 flip;
  flip.m[10] = -1;
  // The flip stands on the left so that it acts last: a point 5 units ahead of the camera first
  // gets z = 5, then z = -5.
  return flip * world.Inverse();
}

Mat4 Mat4::Inverse() const {
  const float* a = m;
  float inv[16];
  // Each inv entry is a signed 3x3 cofactor already stored in its transposed place, so scaling by
  // 1 / det completes the inverse.
  inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
           a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
  inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] -
           a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
  inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
           a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
  inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] -
            a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
  inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] -
           a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
  inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
           a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
  inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
           a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
  inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
            a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
  inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
           a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
  inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
           a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
  inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
            a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
  inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
            a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
  inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
           a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
  inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
           a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
  inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
            a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
  inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
            a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
  float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
  // The determinant shrinks with the cube of a uniform scale: 1e-6 gives 1e-18 and is still
  // inverted, while 1e-7 gives 1e-21 and yields the identity.
  if (std::fabs(det) < 1e-20f) return Mat4();
  det = 1.0f / det;
  Mat4 r;
  for (int i = 0; i < 16; ++i) r.m[i] = inv[i] * det;
  return r;
}

Vector3 Mat4::MultiplyPoint(const Vector3& p) const {
  float x = m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12];
  float y = m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13];
  float z = m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14];
  float w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
  // Affine matrices give w = 1 here. A w near zero leaves the point undivided instead of producing
  // infinities.
  if (std::fabs(w) > 1e-12f) {
    x /= w;
    y /= w;
    z /= w;
  }
  return {x, y, z};
}

Mat4 operator*(const Mat4& a, const Mat4& b) {
  Mat4 r;
  for (int c = 0; c < 4; ++c)
    for (int row = 0; row < 4; ++row) {
      float s = 0;
      for (int k = 0; k < 4; ++k) s += a.m[k * 4 + row] * b.m[c * 4 + k];
      r.m[c * 4 + row] = s;
    }
  return r;
}

}  // namespace swarm
