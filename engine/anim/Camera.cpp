/*
 * Turns a transform and lens settings into a view volume, and converts points, rays and matrices
 * through it. ToLocal and FromLocal move between world and camera axes, and HalfExtents sizes the
 * view; the point conversions, the projection and the visibility test build on these, so a change
 * there reaches them all. Screen forms go through viewport coordinates. OnEnable enters the camera
 * in the scene's RenderRegistry, which the static lookups read, and OnDisable and the destructor
 * take it out.
 */
#include "engine/anim/Camera.h"

#include <cmath>

#include "engine/anim/RenderRegistry.h"
#include "engine/anim/Renderer.h"
#include "engine/anim/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/PortableMath.h"
#include "engine/math/Quaternion.h"

namespace swarm {
namespace {

constexpr float kDeg2Rad = 3.14159265358979f / 180.0f;
// Keeps divisions by a depth of exactly 0 finite.
constexpr float kMinDepth = 1e-7f;

// allCameras returns this by reference when there is no current registry, so it has to outlive the
// call.
const std::vector<Camera*> kNoCameras;

}  // namespace

Camera::~Camera() {
  // registry_ stays set after OnDisable, so Remove can run here a second time for the same camera
  // and has to accept that.
  if (registry_) registry_->Remove(this);
}

void Camera::OnEnable() {
  registry_ = &gameObject()->scene()->System<RenderRegistry>();
  registry_->Add(this);
}

void Camera::OnDisable() {
  if (registry_) registry_->Remove(this);
}

Camera* Camera::main() {
  const RenderRegistry* registry = RenderRegistry::current();
  if (!registry) return nullptr;
  for (Camera* c : registry->cameras())
    if (c->CompareTag("MainCamera")) return c;
  return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() {
  const RenderRegistry* registry = RenderRegistry::current();
  return registry ? registry->cameras() : kNoCameras;
}

void Camera::fieldOfView(float degrees) {
  // The negated comparison also sends NaN to the minimum. The upper limit keeps the half angle
  // below 90 degrees, where the tangent has no finite value.
  if (!(degrees >= 1e-5f)) degrees = 1e-5f;
  if (degrees > 179.0f) degrees = 179.0f;
  fieldOfView_ = degrees;
}

float Camera::aspect() const {
  if (aspectSet_) return aspect_;
  // Worked out on each call, so it follows a change of screen or texture size. The casts keep the
  // fraction: 1920 by 1080 gives 1.78, where integer division would give 1.
  return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

void Camera::aspect(float value) {
  aspect_ = value;
  aspectSet_ = true;
}

int Camera::pixelWidth() const {
  return hasTargetTexture() ? targetWidth_ : Screen::width();
}
int Camera::pixelHeight() const {
  return hasTargetTexture() ? targetHeight_ : Screen::height();
}

void Camera::targetTexture(const std::string& name, int width, int height) {
  // Name and size are set or cleared together, so a camera with a target texture has a width and
  // height of at least 1 to divide by.
  if (name.empty() || width < 1 || height < 1) {
    targetTexture_.clear();
    targetWidth_ = targetHeight_ = 0;
    return;
  }
  targetTexture_ = name;
  targetWidth_ = width;
  targetHeight_ = height;
}

Vector3 Camera::ToLocal(const Vector3& world) const {
  const Transform* t = transform();
  // The position comes off before the rotation is undone, the reverse of FromLocal. No scale
  // enters, so local z is a world distance along forward.
  return Quaternion::Inverse(t->rotation()) * (world - t->position());
}

Vector3 Camera::FromLocal(const Vector3& local) const {
  const Transform* t = transform();
  return t->position() + t->rotation() * local;
}

void Camera::HalfExtents(float& halfWidth, float& halfHeight) const {
  // The tangent of half the vertical angle is the half height at distance 1: 60 degrees gives tan
  // 30 = 0.577. Perspective callers multiply by depth; orthographic ones use the result as it is.
  halfHeight =
      orthographic_ ? orthographicSize_ : PortableMath::Tan(fieldOfView_ * 0.5f * kDeg2Rad);
  halfWidth = halfHeight * aspect();
}

Vector3 Camera::WorldToViewportPoint(const Vector3& position) const {
  const Vector3 p = ToLocal(position);
  float hw, hh;
  HalfExtents(hw, hh);
  float sx = hw, sy = hh;
  if (!orthographic_) {
    // Perspective divide by the depth (the clip w); behind the camera it is negative.
    const float w = std::fabs(p.z) < kMinDepth ? (p.z < 0.0f ? -kMinDepth : kMinDepth) : p.z;
    sx *= w;
    sy *= w;
  }
  // At 60 degrees, a point 10 ahead and 5.77 up gives 0.5 + 5.77 / (2 * 5.77) = 1, the top edge.
  // The z returned is the unclamped depth, which ViewportToWorldPoint needs to reverse this.
  return {0.5f + p.x / (2.0f * sx), 0.5f + p.y / (2.0f * sy), p.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& position) const {
  return ViewportToScreenPoint(WorldToViewportPoint(position));
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const {
  float hw, hh;
  HalfExtents(hw, hh);
  // At perspective depth 0 the view shrinks to a point, so every x and y maps to the camera's
  // position.
  const float scale = orthographic_ ? 1.0f : v.z;
  return FromLocal({(v.x - 0.5f) * 2.0f * hw * scale, (v.y - 0.5f) * 2.0f * hh * scale, v.z});
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
  return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
  return {s.x / static_cast<float>(pixelWidth()), s.y / static_cast<float>(pixelHeight()), s.z};
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
  const Vector3 origin = ViewportToWorldPoint({viewport.x, viewport.y, near_});
  if (orthographic_) return Ray{origin, transform()->forward()};
  const Vector3 dir = (origin - transform()->position()).normalized();
  // With a near plane of 0 the origin is the camera position itself and yields no direction, so
  // forward is used.
  return Ray{origin, dir.sqrMagnitude() > 0.0f ? dir : transform()->forward()};
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
  return ViewportPointToRay(ScreenToViewportPoint(screen));
}

void Camera::worldToCameraMatrix(float m[16]) const {
  const Transform* t = transform();
  const Quaternion q = t->rotation();
  const Vector3 pos = t->position();
  const Vector3 r = q * Vector3::right(), u = q * Vector3::up(), f = q * Vector3::forward();
  // Rows: right, up, -forward (the z flip), each with its translation.
  const Vector3 rows[3] = {r, u, -f};
  for (int row = 0; row < 3; ++row) {
    m[0 * 4 + row] = rows[row].x;
    m[1 * 4 + row] = rows[row].y;
    m[2 * 4 + row] = rows[row].z;
    // An unrotated camera at z = -10 gets -10 in the third row, which puts the world origin 10
    // ahead along -z.
    m[3 * 4 + row] = -Vector3::Dot(rows[row], pos);
  }
  m[3] = m[7] = m[11] = 0.0f;
  m[15] = 1.0f;
}

// Inverse of worldToCameraMatrix: the rows there are the columns here, and the position goes in
// directly. The z flip has to stay the same in both.
void Camera::cameraToWorldMatrix(float m[16]) const {
  const Transform* t = transform();
  const Quaternion q = t->rotation();
  const Vector3 pos = t->position();
  // The columns are the axes of view space in world: right, up and back (-forward).
  const Vector3 cols[3] = {q * Vector3::right(), q * Vector3::up(), -(q * Vector3::forward())};
  for (int col = 0; col < 3; ++col) {
    m[col * 4 + 0] = cols[col].x;
    m[col * 4 + 1] = cols[col].y;
    m[col * 4 + 2] = cols[col].z;
    m[col * 4 + 3] = 0.0f;
  }
  m[12] = pos.x;
  m[13] = pos.y;
  m[14] = pos.z;
  m[15] = 1.0f;
}

void Camera::projectionMatrix(float m[16]) const {
  for (int i = 0; i < 16; ++i) m[i] = 0.0f;
  float span = far_ - near_;
  if (std::fabs(span) < 1e-6f) span = 1e-6f;
  float hw, hh;
  HalfExtents(hw, hh);
  m[0] = 1.0f / hw;
  m[5] = 1.0f / hh;
  if (orthographic_) {
    // With near 2 and far 10 this is -0.25 and the next term -1.5, so view z -2 maps to -1 and -10
    // to +1.
    m[10] = -2.0f / span;
    m[14] = -(far_ + near_) / span;
    m[15] = 1.0f;
  } else {
    m[10] = -(far_ + near_) / span;
    // Copies the distance ahead (minus view z) into w, which makes the later divide shrink things
    // with depth.
    m[11] = -1.0f;
    m[14] = -2.0f * far_ * near_ / span;
  }
}

bool Camera::IsVisible(const Bounds& box) const {
  float hw, hh;
  HalfExtents(hw, hh);
  const Vector3 lo = box.min(), hi = box.max();
  Vector3 corners[8];
  // The three bits of i choose low or high per axis; i = 5 takes high x, low y, high z.
  for (int i = 0; i < 8; ++i)
    corners[i] = ToLocal({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z});
  // The box is out when all its corners lie beyond one and the same face of the volume.
  auto allBeyond = [&](auto beyond) {
    for (const Vector3& c : corners)
      if (!beyond(c)) return false;
    return true;
  };
  if (allBeyond([&](const Vector3& c) { return c.z < near_; })) return false;
  if (allBeyond([&](const Vector3& c) { return c.z > far_; })) return false;
  if (orthographic_) {
    if (allBeyond([&](const Vector3& c) { return c.x > hw; })) return false;
    if (allBeyond([&](const Vector3& c) { return c.x < -hw; })) return false;
    if (allBeyond([&](const Vector3& c) { return c.y > hh; })) return false;
    if (allBeyond([&](const Vector3& c) { return c.y < -hh; })) return false;
  } else {
    // The sides widen with depth: with hw = 1, a corner at z = 4 is inside for x from -4 to 4.
    if (allBeyond([&](const Vector3& c) { return c.x > c.z * hw; })) return false;
    if (allBeyond([&](const Vector3& c) { return c.x < -c.z * hw; })) return false;
    if (allBeyond([&](const Vector3& c) { return c.y > c.z * hh; })) return false;
    if (allBeyond([&](const Vector3& c) { return c.y < -c.z * hh; })) return false;
  }
  return true;
}

bool Camera::Renders(const Renderer& renderer) const {
  // The cheap checks come first, so the eight corners are transformed only for enabled renderers
  // on a drawn layer.
  return renderer.isActiveAndEnabled() && cullingMask_.Contains(renderer.gameObject()->layer()) &&
         IsVisible(renderer.bounds());
}

}  // namespace swarm
