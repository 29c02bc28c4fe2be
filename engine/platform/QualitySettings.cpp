/*
 * Keeps a selected quality level and a live copy of its values, and tells listeners when either
 * changes. Each single-value setter copies the live values, alters one field and hands the copy to
 * Apply, which stores it and fires OnChanged only if something differs. SetQualityLevel swaps the
 * whole set and does its own comparison, since it must also report a change of level. Edits never
 * reach the stored levels, so selecting a level again discards them, except anti-aliasing when
 * expensive changes are off.
 */
#include "engine/platform/QualitySettings.h"

#include <cmath>

namespace swarm {

// Apply and SetQualityLevel detect changes with this, so a field left out here could be set
// without being stored or reported.
bool QualityValues::operator==(const QualityValues& o) const {
  return pixelLightCount == o.pixelLightCount && masterTextureLimit == o.masterTextureLimit &&
         antiAliasing == o.antiAliasing && softParticles == o.softParticles &&
         realtimeReflectionProbes == o.realtimeReflectionProbes &&
         billboardsFaceCameraPosition == o.billboardsFaceCameraPosition && shadows == o.shadows &&
         shadowResolution == o.shadowResolution && shadowDistance == o.shadowDistance &&
         lodBias == o.lodBias && vSyncCount == o.vSyncCount;
}

// Fields not assigned here keep the QualityValues defaults, so Medium has hard shadows only. The
// order runs from lowest to highest because the constructor selects the last entry.
std::vector<QualityLevel> QualitySettings::DefaultLevels() {
  QualityLevel low{"Low", {}};
  low.values.pixelLightCount = 0;
  low.values.masterTextureLimit = 1;
  low.values.shadows = ShadowQuality::Disable;
  low.values.shadowResolution = ShadowResolution::Low;
  low.values.shadowDistance = 15.0f;
  low.values.lodBias = 0.4f;
  low.values.vSyncCount = 0;

  QualityLevel medium{"Medium", {}};
  medium.values.pixelLightCount = 1;
  medium.values.shadowDistance = 20.0f;
  medium.values.lodBias = 0.7f;

  QualityLevel high{"High", {}};
  high.values.pixelLightCount = 2;
  high.values.antiAliasing = 2;
  high.values.softParticles = true;
  high.values.realtimeReflectionProbes = true;
  high.values.billboardsFaceCameraPosition = true;
  high.values.shadows = ShadowQuality::All;
  high.values.shadowResolution = ShadowResolution::High;
  high.values.shadowDistance = 40.0f;
  return {low, medium, high};
}

QualitySettings::QualitySettings() : QualitySettings(DefaultLevels()) {}

// The initialisers run in member declaration order, so levels_ must stay declared before current_
// and values_, which read it. With three levels, current_ starts at 2.
QualitySettings::QualitySettings(std::vector<QualityLevel> levels)
    : levels_(levels.empty() ? DefaultLevels() : std::move(levels)),
      current_(static_cast<int>(levels_.size()) - 1),
      values_(levels_.back().values) {}

std::vector<std::string> QualitySettings::names() const {
  std::vector<std::string> out;
  out.reserve(levels_.size());
  for (const auto& level : levels_) out.push_back(level.name);
  return out;
}

void QualitySettings::SetQualityLevel(int index, bool applyExpensiveChanges) {
  const int last = static_cast<int>(levels_.size()) - 1;
  // With three levels, -5 selects 0 and 7 selects 2.
  index = index < 0 ? 0 : (index > last ? last : index);
  QualityValues next = levels_[index].values;
  // Going from High to Low this way keeps 2 samples although Low itself has 0.
  if (!applyExpensiveChanges) next.antiAliasing = values_.antiAliasing;
  const bool levelChanged = index != current_;
  current_ = index;
  if (next != values_) {
    values_ = next;
    // The index and values are both stored by now, so a listener reads a consistent state.
    OnChanged.Invoke();
  } else if (levelChanged) {
    // Two levels may hold equal values; the new index alone still counts as a change.
    OnChanged.Invoke();
  }
}

void QualitySettings::Apply(const QualityValues& next) {
  if (next == values_) return;
  values_ = next;
  OnChanged.Invoke();
}

void QualitySettings::pixelLightCount(int count) {
  QualityValues v = values_;
  v.pixelLightCount = count < 0 ? 0 : count;
  Apply(v);
}
void QualitySettings::masterTextureLimit(int limit) {
  QualityValues v = values_;
  v.masterTextureLimit = limit < 0 ? 0 : (limit > 3 ? 3 : limit);
  Apply(v);
}
void QualitySettings::antiAliasing(int samples) {
  QualityValues v = values_;
  // Tested from the top down, so 6 gives 4, and 1 or a negative count gives 0.
  v.antiAliasing = samples >= 8 ? 8 : samples >= 4 ? 4 : samples >= 2 ? 2 : 0;
  Apply(v);
}
void QualitySettings::softParticles(bool on) {
  QualityValues v = values_;
  v.softParticles = on;
  Apply(v);
}
void QualitySettings::realtimeReflectionProbes(bool on) {
  QualityValues v = values_;
  v.realtimeReflectionProbes = on;
  Apply(v);
}
void QualitySettings::billboardsFaceCameraPosition(bool on) {
  QualityValues v = values_;
  v.billboardsFaceCameraPosition = on;
  Apply(v);
}
void QualitySettings::shadows(ShadowQuality quality) {
  QualityValues v = values_;
  v.shadows = quality;
  Apply(v);
}
void QualitySettings::shadowResolution(ShadowResolution resolution) {
  QualityValues v = values_;
  v.shadowResolution = resolution;
  Apply(v);
}
void QualitySettings::shadowDistance(float distance) {
  QualityValues v = values_;
  // NaN becomes 0 here; stored as NaN it would never equal itself, and Apply would fire on each
  // call.
  v.shadowDistance = std::isnan(distance) || distance < 0.0f ? 0.0f : distance;
  Apply(v);
}
void QualitySettings::lodBias(float bias) {
  QualityValues v = values_;
  v.lodBias = std::isnan(bias) || bias <= 0.0f ? 0.01f : bias;
  Apply(v);
}
void QualitySettings::vSyncCount(int count) {
  QualityValues v = values_;
  v.vSyncCount = count < 0 ? 0 : (count > 4 ? 4 : count);
  Apply(v);
}

}  // namespace swarm
