#pragma once

namespace swarm {

// The fog function shared by the 3D fragment shaders: the share of fog colour at view depth d.
// uFog = (mode, start, end, density) as RenderView::FogUniform gives it.
inline constexpr const char* kFogGlsl = R"(
uniform vec4 uFog;
float FogAmount(float d) {
  if (uFog.x < 0.5) return 0.0;
  if (uFog.x < 1.5) {
    float span = uFog.z - uFog.y;
    if (span <= 0.0) return d < uFog.y ? 0.0 : 1.0;
    return clamp((d - uFog.y) / span, 0.0, 1.0);
  }
  float k = d * uFog.w;
  return uFog.x < 2.5 ? 1.0 - exp(-k) : 1.0 - exp(-k * k);
}
)";

}  // namespace swarm
