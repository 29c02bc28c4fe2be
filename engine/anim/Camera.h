#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/LayerMask.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Ray.h"

namespace swarm {

class RenderRegistry;
class Renderer;

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// A view of the scene from the object's transform, looking along its forward (+z), x right and
// y up (the engine's left-handed space). Scale on the camera's transform is ignored.
//
// Points: viewport coordinates run 0..1 from the bottom-left corner of the screen, screen
// coordinates are pixels (Screen::width × Screen::height) from the bottom-left, and in both z is
// the distance in front of the camera along its forward axis (negative behind it; perspective
// x and y of a point behind the camera come out mirrored, as the projection gives them).
//
// Matrices for the GL renderer, column-major float[16] (element [col * 4 + row]):
//   worldToCameraMatrix: world to view space as GL expects it, right-handed with the camera
//     looking down -z. The left-to-right-handed change is the z flip folded into this matrix
//     (view = diag(1, 1, -1, 1) × inverse(camera position and rotation)), so no other matrix
//     needs one.
//   projectionMatrix: view to GL clip space (depth -1 at the near plane, +1 at the far plane):
//     the usual GL perspective of fieldOfView (vertical, degrees) and aspect, or the orthographic
//     box of half height orthographicSize and half width orthographicSize × aspect.
// clip = projectionMatrix × worldToCameraMatrix × world, then divide by w; viewport =
// (ndc + 1) / 2 agrees with WorldToViewportPoint.
class Camera : public Component {
 public:
  ~Camera() override;

  // The first enabled camera on an active object tagged "MainCamera", by creation order; null
  // when there is none in the current scene.
  static Camera* main();
  // Every enabled camera of the current scene on an active object, in creation order.
  static const std::vector<Camera*>& allCameras();
  static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

  // Vertical, degrees; kept within 1e-5..179.
  float fieldOfView() const { return fieldOfView_; }
  void fieldOfView(float degrees);
  bool orthographic() const { return orthographic_; }
  void orthographic(bool value) { orthographic_ = value; }
  // Half the view's height in world units.
  float orthographicSize() const { return orthographicSize_; }
  void orthographicSize(float value) { orthographicSize_ = value; }
  float nearClipPlane() const { return near_; }
  void nearClipPlane(float value) { near_ = value; }
  float farClipPlane() const { return far_; }
  void farClipPlane(float value) { far_ = value; }
  // Width over height: the screen's unless set; ResetAspect goes back to the screen's.
  float aspect() const;
  void aspect(float value);
  void ResetAspect() { aspectSet_ = false; }
  LayerMask cullingMask() const { return cullingMask_; }
  void cullingMask(LayerMask value) { cullingMask_ = value; }
  // Cameras draw in increasing depth.
  float depth() const { return depth_; }
  void depth(float value) { depth_ = value; }
  CameraClearFlags clearFlags() const { return clearFlags_; }
  void clearFlags(CameraClearFlags value) { clearFlags_ = value; }
  const Color& backgroundColor() const { return backgroundColor_; }
  void backgroundColor(const Color& value) { backgroundColor_ = value; }
  // The screen's size, or the target texture's when the camera draws into one.
  int pixelWidth() const;
  int pixelHeight() const;

  // A camera with a target texture draws into that texture instead of the screen (a RawImage
  // shows it by `name`); its aspect is then the texture's unless set. An empty name, or a size
  // below 1 pixel, draws to the screen again. The front ends draw every enabled target camera
  // into its texture before they draw the screen.
  const std::string& targetTexture() const { return targetTexture_; }
  void targetTexture(const std::string& name, int width, int height);
  bool hasTargetTexture() const { return !targetTexture_.empty(); }

  Vector3 WorldToViewportPoint(const Vector3& position) const;
  Vector3 WorldToScreenPoint(const Vector3& position) const;
  // z is the distance in front of the camera.
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
  Vector3 ScreenToViewportPoint(const Vector3& screen) const;
  // From the near plane through the point (z of the point is ignored); the direction is unit
  // length. Orthographic rays all run along the camera's forward.
  Ray ScreenPointToRay(const Vector3& screen) const;
  Ray ViewportPointToRay(const Vector3& viewport) const;

  void worldToCameraMatrix(float out[16]) const;
  void cameraToWorldMatrix(float out[16]) const;
  void projectionMatrix(float out[16]) const;

  // The box touches the view volume (a conservative test: a box near a corner of the volume
  // may pass without being seen).
  bool IsVisible(const Bounds& worldBounds) const;
  // This camera draws the renderer: its layer is in the culling mask and it is in view.
  bool Renders(const Renderer& renderer) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  // The point in the camera's own axes (x right, y up, z forward).
  Vector3 ToLocal(const Vector3& world) const;
  Vector3 FromLocal(const Vector3& local) const;
  // Half the view's width and height at distance 1 (perspective) or in world units (ortho).
  void HalfExtents(float& halfWidth, float& halfHeight) const;

  float fieldOfView_ = 60.0f;
  bool orthographic_ = false;
  float orthographicSize_ = 5.0f;
  float near_ = 0.3f;
  float far_ = 1000.0f;
  float aspect_ = 1.0f;
  bool aspectSet_ = false;
  std::string targetTexture_;
  int targetWidth_ = 0;
  int targetHeight_ = 0;
  LayerMask cullingMask_ = LayerMask::Everything();
  float depth_ = 0.0f;
  CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
  Color backgroundColor_{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
  RenderRegistry* registry_ = nullptr;
};

}  // namespace swarm
