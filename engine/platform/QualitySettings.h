#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace swarm {

enum class ShadowQuality { Disable = 0, HardOnly = 1, All = 2 };
enum class ShadowResolution { Low = 0, Medium = 1, High = 2, VeryHigh = 3 };

// The values one quality level stands for (the usual engine's names and meanings).
struct QualityValues {
  int pixelLightCount = 2;
  int masterTextureLimit = 0;  // 0 full size, 1 half, 2 quarter, 3 eighth
  int antiAliasing = 0;        // MSAA samples: 0, 2, 4 or 8
  bool softParticles = false;
  bool realtimeReflectionProbes = false;
  bool billboardsFaceCameraPosition = false;
  ShadowQuality shadows = ShadowQuality::HardOnly;
  ShadowResolution shadowResolution = ShadowResolution::Medium;
  float shadowDistance = 40.0f;
  float lodBias = 1.0f;
  int vSyncCount = 1;  // 0 off, 1 every blank, 2 every second blank

  bool operator==(const QualityValues& o) const;
  bool operator!=(const QualityValues& o) const { return !(*this == o); }
};

struct QualityLevel {
  std::string name;
  QualityValues values;
};

// The current graphics quality: a list of named levels, the selected one, and the live values
// (which start as the level's and may then be changed one by one). The front end draws with the
// live values and listens to OnChanged. Main thread only.
//
// Out-of-range inputs are clamped to the nearest meaningful value (antiAliasing to 0/2/4/8), never
// rejected: these setters run on the frame path.
class QualitySettings {
 public:
  // The built-in levels "Low", "Medium" and "High", starting at the highest.
  QualitySettings();
  // Levels from the project settings; an empty list keeps the built-in ones.
  explicit QualitySettings(std::vector<QualityLevel> levels);

  static std::vector<QualityLevel> DefaultLevels();

  const std::vector<QualityLevel>& levels() const { return levels_; }
  std::vector<std::string> names() const;

  int GetQualityLevel() const { return current_; }
  // Selects a level (clamped to the list) and loads its values. Anti-aliasing needs the render
  // targets rebuilt, so it only changes when `applyExpensiveChanges` is true; otherwise the live
  // anti-aliasing value stays. Fires OnChanged when anything changed.
  void SetQualityLevel(int index, bool applyExpensiveChanges = true);

  const QualityValues& values() const { return values_; }

  int pixelLightCount() const { return values_.pixelLightCount; }
  void pixelLightCount(int count);  // at least 0
  int masterTextureLimit() const { return values_.masterTextureLimit; }
  void masterTextureLimit(int limit);  // 0-3
  int antiAliasing() const { return values_.antiAliasing; }
  void antiAliasing(int samples);  // rounded down to 0, 2, 4 or 8
  bool softParticles() const { return values_.softParticles; }
  void softParticles(bool on);
  bool realtimeReflectionProbes() const { return values_.realtimeReflectionProbes; }
  void realtimeReflectionProbes(bool on);
  bool billboardsFaceCameraPosition() const { return values_.billboardsFaceCameraPosition; }
  void billboardsFaceCameraPosition(bool on);
  ShadowQuality shadows() const { return values_.shadows; }
  void shadows(ShadowQuality quality);
  ShadowResolution shadowResolution() const { return values_.shadowResolution; }
  void shadowResolution(ShadowResolution resolution);
  float shadowDistance() const { return values_.shadowDistance; }
  void shadowDistance(float distance);  // at least 0
  float lodBias() const { return values_.lodBias; }
  void lodBias(float bias);  // above 0 (values at or below 0 become 0.01)
  int vSyncCount() const { return values_.vSyncCount; }
  void vSyncCount(int count);  // 0-4

  // After any change, with the settings already updated.
  Event<> OnChanged;

 private:
  void Apply(const QualityValues& next);

  std::vector<QualityLevel> levels_;
  int current_ = 0;
  QualityValues values_;
};

}  // namespace swarm
