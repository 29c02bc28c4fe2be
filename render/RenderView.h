#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "render/Mat4.h"

namespace swarm {

// Everything the 3D passes need to know about one frame's camera, light and fog.
struct RenderView {
  Mat4 view;                             // world -> view (camera looks down -z)
  Mat4 projection;                       // view -> GL clip
  Mat4 viewProjection;                   // projection * view
  float viewDepthRow[4] = {0, 0, 1, 0};  // -(row 2 of view): distance in front of the camera
  Vector3 cameraPosition;
  Vector3 cameraRight{1, 0, 0};  // world-space axes of the view, for billboards and ribbons
  Vector3 cameraUp{0, 1, 0};
  Vector3 lightDirection{0.35f, 0.85f, -0.4f};  // towards the light, unit length
  Color lightColor;
  Color skyAmbient;
  Color groundAmbient;
  Color fogColor;
  // 0 off, 1 linear (start..end), 2 exponential, 3 exponential squared (density), on view depth.
  int fogMode = 1;
  float fogStart = 20.0f;
  float fogEnd = 60.0f;
  float fogDensity = 0.01f;
  // Multiplies the palette's sky and ground ambient (per channel).
  Color ambientScale = Color::white();
  int viewportWidth = 1;
  int viewportHeight = 1;

  // Fills viewProjection and the camera axes from view and projection.
  void Finish();
  // The uFog uniform the 3D shaders read (mode, start, end, density).
  void FogUniform(float out[4]) const;
};

}  // namespace swarm
