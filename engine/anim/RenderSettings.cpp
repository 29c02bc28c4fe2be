/*
 * Keeps one process-wide set of fog and ambient values and works out how much fog covers a point
 * at a given distance. The setters store into a single shared state that FogFactor reads afresh on
 * each call, so a change counts from the next call on. Nothing here locks that state.
 */
#include "engine/anim/RenderSettings.h"

#include <cmath>

#include "engine/math/PortableMath.h"

namespace swarm {
namespace {

struct FogState {
  bool fog = false;
  Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
  FogMode fogMode = FogMode::ExponentialSquared;
  float fogDensity = 0.01f;
  float fogStart = 0.0f;
  float fogEnd = 300.0f;
  Color ambient{0.212f, 0.227f, 0.259f, 1.0f};
};

// Built on the first call, so it is ready even for code that runs during static initialisation.
FogState& state() {
  static FogState s;
  return s;
}

float Clamp01(float v) {
  return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

}  // namespace

bool RenderSettings::fog() {
  return state().fog;
}
void RenderSettings::fog(bool on) {
  state().fog = on;
}
Color RenderSettings::fogColor() {
  return state().fogColor;
}
void RenderSettings::fogColor(const Color& value) {
  state().fogColor = value;
}
FogMode RenderSettings::fogMode() {
  return state().fogMode;
}
void RenderSettings::fogMode(FogMode value) {
  state().fogMode = value;
}
float RenderSettings::fogDensity() {
  return state().fogDensity;
}
void RenderSettings::fogDensity(float value) {
  // Written as a test for greater than zero so that NaN also ends up as 0.
  state().fogDensity = value > 0.0f ? value : 0.0f;
}
float RenderSettings::fogStartDistance() {
  return state().fogStart;
}
void RenderSettings::fogStartDistance(float value) {
  state().fogStart = value;
}
float RenderSettings::fogEndDistance() {
  return state().fogEnd;
}
void RenderSettings::fogEndDistance(float value) {
  state().fogEnd = value;
}
Color RenderSettings::ambientLight() {
  return state().ambient;
}
void RenderSettings::ambientLight(const Color& value) {
  state().ambient = value;
}

float RenderSettings::FogFactor(float distance) {
  const FogState& s = state();
  if (!s.fog) return 1.0f;
  switch (s.fogMode) {
    case FogMode::Linear: {
      // Start and end are stored unchecked and may briefly be out of order while a caller sets one
      // after the other, so the span is tested before dividing.
      const float span = s.fogEnd - s.fogStart;
      // A zero span is a hard edge at the start distance.
      if (span <= 0.0f) return distance < s.fogStart ? 1.0f : 0.0f;
      // With start 0 and end 300, distance 75 gives 225 / 300 = 0.75.
      return Clamp01((s.fogEnd - distance) / span);
    }
    case FogMode::Exponential:
      return Clamp01(PortableMath::Exp(-distance * s.fogDensity));
    case FogMode::ExponentialSquared: {
      const float k = distance * s.fogDensity;
      // With density 0.01, distance 50 gives k = 0.5 and a factor of about 0.78, where the plain
      // exponential gives about 0.61.
      return Clamp01(PortableMath::Exp(-k * k));
    }
  }
  return 1.0f;
}

void RenderSettings::Reset() {
  state() = FogState();
}

}  // namespace swarm
