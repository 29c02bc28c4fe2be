/*
 * Checks how Camera maps world points to viewport and screen positions and back, which camera
 * counts as main, how the aspect ratio is chosen, and what gets culled. Each test builds its
 * cameras through the fixture, moves them by their transforms and compares the results with values
 * worked out by hand or obtained by a second route. Screen positions count pixels from the bottom
 * left corner, and their z is depth in world units. The matrix helpers work on flat column-major
 * arrays, so the engine's matrices can be checked without its own matrix code.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/anim/Camera.h"
#include "engine/anim/MeshFilter.h"
#include "engine/anim/MeshRenderer.h"
#include "engine/anim/Screen.h"
#include "tests/engine/anim/AnimFixture.h"

namespace swarm {
namespace {

// A hundredth of a pixel. Where it is passed to ExpectNear it also bounds z, which is in world
// units.
constexpr float kPixel = 1e-2f;

// Compares each axis separately and without stopping, so one run shows every component that is
// off; `what` labels the case in the output.
void ExpectNear(const Vector3& got, const Vector3& want, float tol, const char* what) {
  EXPECT_NEAR(got.x, want.x, tol) << what;
  EXPECT_NEAR(got.y, want.y, tol) << what;
  EXPECT_NEAR(got.z, want.z, tol) << what;
}

// out = m × (p, 1), before the divide; returns w.
float Apply(const float m[16], const Vector3& p, Vector3& out) {
  // Row r of column c sits at m[c * 4 + r], so m[12] to m[14] are the translation added to the
  // rotated and scaled point.
  out = {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
         m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
  // The bottom row gives w: the divisor for a perspective projection, and 1 for an affine matrix
  // such as the view, whose result can be ignored.
  return m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
}

// out = a × b, so b acts on a point first. out must not be the same array as a or b, since entries
// are written while both are still being read.
void Multiply(const float a[16], const float b[16], float out[16]) {
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) {
      float s = 0;
      // k * 4 + r steps along row r of a, while c * 4 + k steps down column c of b.
      for (int k = 0; k < 4; ++k) s += a[k * 4 + r] * b[c * 4 + k];
      out[c * 4 + r] = s;
    }
}

class CameraTest : public test::AnimFixture {
 protected:
  // The default tag makes the camera a candidate for Camera::main(); pass another tag for one that
  // must be passed over.
  Camera* MakeCamera(const char* name = "Main Camera", const char* tag = "MainCamera") {
    GameObject* go = GameObject::Create(name);
    go->tag(tag);
    return go->AddComponent<Camera>();
  }
};

struct ScreenCase {
  bool orthographic;
  Vector3 world;
  Vector3 screen;
};

// Camera at the origin looking along +z on the 720 x 1280 screen. Perspective 60°: at depth 10
// the view is 2 × 10 tan 30° = 11.547 high and 0.5625 of that wide; orthographic size 5: 10 high
// and 5.625 wide at any depth.
TEST_F(CameraTest, WorldToScreenPointOfTheCentreAndCorners) {
  const float hh = 10.0f * std::tan(30.0f * 3.14159265f / 180.0f), hw = hh * 0.5625f;
  // Offsets scale from the centre (360, 640). Half of hw to the right adds 180 pixels, giving 540;
  // half of hh down takes off 320, giving 320. At depth 1 the view is a tenth as wide, so hw / 20
  // is again half way and lands on 540. In orthographic, 2.5 of 5 up gives 640 + 320 = 960 even at
  // depth 100.
  const ScreenCase cases[] = {
      {false, {0, 0, 10}, {360, 640, 10}},
      {false, {hw, hh, 10}, {720, 1280, 10}},
      {false, {-hw, -hh, 10}, {0, 0, 10}},
      {false, {-hw, hh, 10}, {0, 1280, 10}},
      {false, {hw / 2, -hh / 2, 10}, {540, 320, 10}},
      {false, {hw / 20, 0, 1}, {540, 640, 1}},
      {true, {0, 0, 3}, {360, 640, 3}},
      {true, {2.8125f, 5, 7}, {720, 1280, 7}},
      {true, {-2.8125f, -5, 1}, {0, 0, 1}},
      {true, {0, 2.5f, 100}, {360, 960, 100}},
  };
  Camera* cam = MakeCamera();
  for (const auto& c : cases) {
    cam->orthographic(c.orthographic);
    ExpectNear(cam->WorldToScreenPoint(c.world), c.screen, kPixel,
               c.orthographic ? "orthographic" : "perspective");
    const Vector3 v = cam->WorldToViewportPoint(c.world);
    // Viewport coordinates are the same point divided by the screen size, with the depth left
    // unscaled.
    ExpectNear(v, {c.screen.x / 720, c.screen.y / 1280, c.screen.z}, 1e-5f, "viewport");
  }
}

TEST_F(CameraTest, DepthIsTheDistanceAlongForwardAndNegativeBehind) {
  Camera* cam = MakeCamera();
  cam->transform()->position({0, 10, -10});
  cam->transform()->LookAt(Vector3::zero());
  // The camera looks straight at the target, so the depth equals the full distance: the root of
  // 10² + 10², about 14.14.
  ExpectNear(cam->WorldToScreenPoint(Vector3::zero()), {360, 640, std::sqrt(200.0f)}, kPixel,
             "target");
  for (bool ortho : {false, true}) {
    cam->orthographic(ortho);
    const Vector3 behind = cam->transform()->position() - cam->transform()->forward() * 5.0f;
    EXPECT_NEAR(cam->WorldToViewportPoint(behind).z, -5.0f, 1e-4f);
    // One unit right at depth -5. In perspective the divide by a negative depth flips the sign,
    // putting x near 0.19; in orthographic it stays right of centre, near 0.68.
    const Vector3 side = behind + cam->transform()->right();
    // A perspective point behind the camera comes out mirrored; an orthographic one does not.
    EXPECT_EQ(cam->WorldToViewportPoint(side).x < 0.5f, !ortho);
  }
}

TEST_F(CameraTest, RaysThroughScreenPoints) {
  Camera* cam = MakeCamera();
  cam->transform()->position({1, 20, -5});
  cam->transform()->rotation(Quaternion::Euler(60, 30, 0));
  const Vector3 fwd = cam->transform()->forward();

  Ray r = cam->ScreenPointToRay({360, 640, 0});
  ExpectNear(r.direction, fwd, 1e-5f, "centre direction");
  // Rays start on the near plane, not at the camera's position.
  ExpectNear(r.origin, cam->transform()->position() + fwd * cam->nearClipPlane(), 1e-4f, "origin");
  // Off centre: the ray passes through the world point drawn at that pixel.
  r = cam->ScreenPointToRay({72, 1000, 0});
  EXPECT_NEAR(r.direction.magnitude(), 1.0f, 1e-5f);
  // Projecting a point far along the ray must give back the pixel it was cast from, which tests
  // origin and direction together.
  const Vector3 through = cam->WorldToScreenPoint(r.GetPoint(40.0f));
  EXPECT_NEAR(through.x, 72.0f, kPixel * 5);
  EXPECT_NEAR(through.y, 1000.0f, kPixel * 5);

  cam->orthographic(true);
  cam->orthographicSize(18);
  r = cam->ScreenPointToRay({0, 0, 0});
  // Orthographic rays are parallel: even the corner pixel looks along forward, and only the origin
  // moves, here 18 down and 10.125 left of the centre.
  ExpectNear(r.direction, fwd, 1e-5f, "orthographic direction");
  const Vector3 corner = cam->WorldToScreenPoint(r.GetPoint(30.0f));
  EXPECT_NEAR(corner.x, 0.0f, kPixel);
  EXPECT_NEAR(corner.y, 0.0f, kPixel);
}

TEST_F(CameraTest, ScreenToWorldUndoesWorldToScreen) {
  Camera* cam = MakeCamera();
  cam->transform()->position({3, 12, -9});
  cam->transform()->rotation(Quaternion::Euler(45, -20, 5));
  const Vector3 fwd = cam->transform()->forward();
  const Vector3 points[] = {
      cam->transform()->position() + fwd * 10.0f, {0, 0, 0}, {4, 1, 2}, {-6, 0, 8}};
  for (bool ortho : {false, true}) {
    cam->orthographic(ortho);
    for (const Vector3& p : points) {
      // A pixel alone fixes only a line in space; the depth kept in s.z picks the point on it, so
      // it must be passed back unchanged.
      const Vector3 s = cam->WorldToScreenPoint(p);
      ExpectNear(cam->ScreenToWorldPoint(s), p, 1e-3f, ortho ? "orthographic" : "perspective");
      ExpectNear(cam->ViewportToWorldPoint(cam->WorldToViewportPoint(p)), p, 1e-3f, "viewport");
    }
  }
}

// clip = projection × view × world must land where WorldToViewportPoint says, with the GL
// conventions: view space looks down -z, depth -1 at the near plane and +1 at the far plane.
TEST_F(CameraTest, MatricesFollowTheGLConventionsAndAgreeWithTheProjection) {
  Camera* cam = MakeCamera();
  cam->transform()->position({2, 8, -6});
  cam->transform()->rotation(Quaternion::Euler(35, 15, 0));
  // Explicit planes, because the depth checks below place points exactly 0.5 and 200 along
  // forward.
  cam->nearClipPlane(0.5f);
  cam->farClipPlane(200.0f);
  const Vector3 fwd = cam->transform()->forward();
  for (bool ortho : {false, true}) {
    cam->orthographic(ortho);
    float view[16], proj[16], viewProj[16], back[16], identity[16];
    cam->worldToCameraMatrix(view);
    cam->projectionMatrix(proj);
    Multiply(proj, view, viewProj);
    for (const Vector3& p : {Vector3(1, 2, 3), Vector3(-4, 0, 10), Vector3(0, -1, 0)}) {
      Vector3 v;
      Apply(view, p, v);
      // The viewport depth is positive in front of the camera, while view space z is negative
      // there.
      EXPECT_NEAR(v.z, -cam->WorldToViewportPoint(p).z, 1e-3f);
      Vector3 clip;
      const float w = Apply(viewProj, p, clip);
      const Vector3 viewport = cam->WorldToViewportPoint(p);
      // After the divide, clip coordinates run from -1 to 1; adding 1 and halving maps them to the
      // viewport's 0 to 1.
      EXPECT_NEAR((clip.x / w + 1) / 2, viewport.x, 1e-4f);
      EXPECT_NEAR((clip.y / w + 1) / 2, viewport.y, 1e-4f);
    }
    Vector3 clip;
    float w = Apply(viewProj, cam->transform()->position() + fwd * 0.5f, clip);
    EXPECT_NEAR(clip.z / w, -1.0f, 1e-4f);
    w = Apply(viewProj, cam->transform()->position() + fwd * 200.0f, clip);
    EXPECT_NEAR(clip.z / w, 1.0f, 1e-3f);

    cam->cameraToWorldMatrix(back);
    Multiply(back, view, identity);
    // Indices 0, 5, 10 and 15 are the diagonal, so the product must be the identity.
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(identity[i], i % 5 == 0 ? 1.0f : 0.0f, 1e-5f) << i;
  }
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCameraInCreationOrder) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* ui = MakeCamera("UI Camera", "Untagged");
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* first = MakeCamera("Main Camera");
  Camera* second = MakeCamera("Second Camera");
  EXPECT_EQ(Camera::main(), first);
  first->enabled(false);
  EXPECT_EQ(Camera::main(), second);
  first->enabled(true);  // enabled again after the second: creation order still decides
  EXPECT_EQ(Camera::main(), first);
  // An inactive object takes its camera out of the running just as disabling the component does.
  first->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), second);
  // The list holds untagged cameras too, but leaves out the one on the inactive object.
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{ui, second}));
  Destroy(second->gameObject());
  scene->FlushDestroyed();
  // `first` is still inactive and `ui` is untagged, so no main camera remains, although `ui` still
  // counts in the list.
  EXPECT_EQ(Camera::main(), nullptr);
  EXPECT_EQ(Camera::allCamerasCount(), 1);
}

TEST_F(CameraTest, AspectFollowsTheScreenUnlessSet) {
  Camera* cam = MakeCamera();
  EXPECT_FLOAT_EQ(cam->aspect(), 720.0f / 1280.0f);
  Screen::SetResolution(1280, 720);
  EXPECT_FLOAT_EQ(cam->aspect(), 1280.0f / 720.0f);
  EXPECT_EQ(cam->pixelWidth(), 1280);
  ExpectNear(cam->WorldToScreenPoint({0, 0, 5}), {640, 360, 5}, kPixel, "centre");
  cam->aspect(1.0f);
  EXPECT_FLOAT_EQ(cam->aspect(), 1.0f);
  Screen::SetResolution(100, 100);
  EXPECT_FLOAT_EQ(cam->aspect(), 1.0f);
  cam->ResetAspect();
  // A zero dimension is refused with a log message and the previous 100 x 100 stays in force.
  Screen::SetResolution(0, 50);
  EXPECT_TRUE(Logged("refused size 0 x 50"));
  EXPECT_EQ(Screen::width(), 100);

  cam->fieldOfView(500);
  // Clamped to 179, because at 180 the tangent of the half angle has no finite value.
  EXPECT_FLOAT_EQ(cam->fieldOfView(), 179.0f);
  cam->fieldOfView(50);
  EXPECT_FLOAT_EQ(cam->fieldOfView(), 50.0f);
}

TEST_F(CameraTest, CullingMaskAndViewVolumeDecideWhatIsDrawn) {
  Camera* cam = MakeCamera();
  cam->transform()->position({0, 0, -10});
  GameObject* overlay = GameObject::Create("Overlay");
  overlay->layer(9);
  overlay->AddComponent<MeshFilter>(Mesh(MeshKind::Cube));
  auto* r = overlay->AddComponent<MeshRenderer>();
  EXPECT_TRUE(cam->Renders(*r));
  EXPECT_TRUE(r->isVisible());

  // Layer 9 is bit 9 of the mask. Clearing only that bit hides the cube without touching other
  // layers, and isVisible follows what the cameras would render.
  cam->cullingMask(cam->cullingMask() & ~(1u << 9));
  EXPECT_FALSE(cam->cullingMask().Contains(9));
  EXPECT_FALSE(cam->Renders(*r));
  EXPECT_FALSE(r->isVisible());
  cam->cullingMask(cam->cullingMask() | (1u << 9));
  EXPECT_TRUE(r->isVisible());

  // Out of the view volume: behind, past the far plane, beside; a box straddling an edge counts.
  const Vector3 places[] = {{0, 0, -20}, {0, 0, 2000}, {40, 0, 0}, {0, -40, 0}};
  for (const Vector3& p : places) {
    overlay->transform()->position(p);
    EXPECT_FALSE(r->isVisible()) << p.x << "," << p.y << "," << p.z;
  }
  // Depth 10 puts the right edge at 5.7735 * 0.5625 = 3.248. The cube's centre is 0.4 beyond it,
  // yet its near side still reaches into view.
  overlay->transform()->position(
      {10 * std::tan(30.0f * 3.14159265f / 180.0f) * 0.5625f + 0.4f, 0, 0});
  EXPECT_TRUE(r->isVisible());
  cam->orthographic(true);
  overlay->transform()->position({2.8125f + 0.4f, 0, 0});
  EXPECT_TRUE(r->isVisible());
  // The orthographic edge is 5 * 0.5625 = 2.8125. A centre 0.4 past it still overlaps, 0.6 does
  // not, so the test is on the box and not on its centre.
  overlay->transform()->position({2.8125f + 0.6f, 0, 0});
  EXPECT_FALSE(r->isVisible());
  cam->enabled(false);
  // Back in the middle of the view, so the disabled camera is the only reason left for not being
  // visible.
  overlay->transform()->position({0, 0, 0});
  EXPECT_FALSE(r->isVisible());  // no camera left
}

}  // namespace
}  // namespace swarm
