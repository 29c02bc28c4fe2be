/*
 * Derives the camera values the 3D passes read from view and projection, so Finish must run again
 * after either changes.
 */
#include "render/RenderView.h"

namespace swarm {

void RenderView::Finish() {
  viewProjection = projection * view;
  // Points ahead have negative view z; negating the row makes their depth positive.
  for (int c = 0; c < 4; ++c) viewDepthRow[c] = -view(2, c);
  const Mat4 camToWorld = view.Inverse();
  cameraPosition = {camToWorld.m[12], camToWorld.m[13], camToWorld.m[14]};
  cameraRight = camToWorld.column(0).normalized();
  cameraUp = camToWorld.column(1).normalized();
  lightDirection = lightDirection.normalized();
}

void RenderView::FogUniform(float out[4]) const {
  out[0] = static_cast<float>(fogMode);
  out[1] = fogStart;
  out[2] = fogEnd;
  out[3] = fogDensity;
}

}  // namespace swarm
