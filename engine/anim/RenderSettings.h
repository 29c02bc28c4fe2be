#pragma once

#include "engine/math/Color.h"

namespace swarm {

// Numeric values as the usual engines declare them.
enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

// Scene-wide look the front end applies to every 3D pass: distance fog and the ambient light.
// Linear fog goes from no fog at fogStartDistance to full fogColor at fogEndDistance; the
// exponential modes use fogDensity (factor e^-(d*density), squared for ExponentialSquared).
class RenderSettings {
 public:
  static bool fog();
  static void fog(bool on);
  static Color fogColor();
  static void fogColor(const Color& value);
  static FogMode fogMode();
  static void fogMode(FogMode value);
  // Negative densities are stored as 0.
  static float fogDensity();
  static void fogDensity(float value);
  static float fogStartDistance();
  static void fogStartDistance(float value);
  static float fogEndDistance();
  static void fogEndDistance(float value);
  static Color ambientLight();
  static void ambientLight(const Color& value);

  // Share of the surface colour left at distance d (1 = no fog, 0 = all fog colour); 1 when
  // fog is off. What the front end's shader computes per fragment.
  static float FogFactor(float distance);

  // Back to the defaults: fog off, grey, ExponentialSquared, density 0.01, linear 0..300.
  static void Reset();
};

}  // namespace swarm
