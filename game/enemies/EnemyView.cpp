/*
 * Answers whether a world point lies on the main camera's screen, cheaply enough to ask many times
 * a frame. IsInView keeps one function-local Snapshot of the camera's pose, lens and combined
 * matrix, shared by its callers. A new frame or a dead camera handle leads to a fresh lookup and
 * Take; otherwise Same compares the snapshot with the live camera, and Take runs again only when
 * they differ.
 */
#include "game/enemies/EnemyView.h"

#include "engine/anim/Camera.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"

namespace swarm {
namespace {

struct Snapshot {
  long long frame = -1;
  // Looked up once a frame; checked at every test, since a frame number may come again in
  // another scene (the clock restarts with it).
  Handle<Camera> camera;
  const Transform* eye = nullptr;
  Vector3 position;
  Quaternion rotation;
  float fieldOfView = 0.0f;
  float orthographicSize = 0.0f;
  bool orthographic = false;
  Vector3 forward;
  float clip[16] = {};  // projection × world-to-camera, column-major
};

Snapshot& View() {
  static Snapshot snapshot;
  return snapshot;
}

// Exact: the engine's == on vectors and rotations forgives small differences.
bool Exactly(const Vector3& a, const Vector3& b) {
  return a.x == b.x && a.y == b.y && a.z == b.z;
}
bool Exactly(const Quaternion& a, const Quaternion& b) {
  return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

bool Same(const Snapshot& s, const Camera* camera, const Transform* eye) {
  return Exactly(s.position, eye->position()) && Exactly(s.rotation, eye->rotation()) &&
         s.fieldOfView == camera->fieldOfView() && s.orthographic == camera->orthographic() &&
         s.orthographicSize == camera->orthographicSize();
}

void Take(Snapshot& s, Camera* camera) {
  const Transform* eye = camera->transform();
  s.camera = camera;
  s.eye = eye;
  s.position = eye->position();
  s.rotation = eye->rotation();
  s.fieldOfView = camera->fieldOfView();
  s.orthographic = camera->orthographic();
  s.orthographicSize = camera->orthographicSize();
  s.forward = eye->forward();
  float view[16], projection[16];
  camera->worldToCameraMatrix(view);
  camera->projectionMatrix(projection);
  for (int col = 0; col < 4; ++col)
    for (int row = 0; row < 4; ++row) {
      float sum = 0.0f;
      // Element (row, col) sits at col * 4 + row, so this multiplies a projection row by a view
      // column; row 1, column 2 lands in clip[9].
      for (int k = 0; k < 4; ++k) sum += projection[k * 4 + row] * view[col * 4 + k];
      s.clip[col * 4 + row] = sum;
    }
}

}  // namespace

bool EnemyView::IsInView(const Vector3& p) {
  Snapshot& s = View();
  const long long frame = Time::frameCount();
  Camera* camera = s.camera.get();
  if (s.frame != frame || !camera) {
    s.frame = frame;
    camera = Camera::main();
    s.camera = camera;
    // The handle stays empty here, so the next test in this same frame looks for a camera again.
    if (!camera) return false;
    Take(s, camera);
  } else if (!Same(s, camera, s.eye)) {
    Take(s, camera);
  }
  // This must come before the bounds test: with an orthographic projection w stays 1 even behind
  // the eye, so the bounds alone would accept such points.
  if (Vector3::Dot(p - s.position, s.forward) <= 0.0f) return false;
  const float* m = s.clip;
  const float x = m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12];
  const float y = m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13];
  const float w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
  // Viewport (ndc + 1) / 2 within [0, 1] is ndc within [-1, 1]; w is positive in front.
  return x >= -w && x <= w && y >= -w && y <= w;
}

}  // namespace swarm
