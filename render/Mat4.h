#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace swarm {

// Column-major 4x4 matrix as GL takes it (translation in m[12..14]). World space is the
// engine's left-handed one (x right, y up, z forward); view space follows the GL habit of the
// usual component engines: the camera looks down -z, so a view matrix flips z.
struct Mat4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  static Mat4 Identity() { return Mat4(); }
  static Mat4 FromArray(const float src[16]);
  // Translation * rotation * scale.
  static Mat4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
  // GL clip space (-1..1 depth); fovY in degrees.
  static Mat4 Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane);
  static Mat4 Orthographic(float left, float right, float bottom, float top, float nearPlane,
                           float farPlane);
  // World -> view for a camera at `position` with `rotation` (its forward is +z in world).
  static Mat4 View(const Vector3& position, const Quaternion& rotation);
  // General inverse; the identity when the matrix is singular.
  Mat4 Inverse() const;

  Vector3 MultiplyPoint(const Vector3& p) const;  // with the perspective divide
  Vector3 column(int c) const { return {m[c * 4], m[c * 4 + 1], m[c * 4 + 2]}; }
  float& operator()(int row, int col) { return m[col * 4 + row]; }
  float operator()(int row, int col) const { return m[col * 4 + row]; }
};

Mat4 operator*(const Mat4& a, const Mat4& b);

}  // namespace swarm
