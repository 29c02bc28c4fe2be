/*
 * Sorts the device into a performance class from its graphics vendor, processor count and memory
 * sizes, then applies matching quality settings. The overloads without a device or settings
 * argument fetch the platform's own and forward to the ones that do the work, so those can also be
 * run on supplied objects.
 */
#include "game/frame/DevicePerformanceUtil.h"

#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Platform.h"
#include "engine/platform/QualitySettings.h"

namespace swarm {
namespace {
constexpr int kIntelVendorID = 0x8086;
}  // namespace

DevicePerformanceLevel DevicePerformanceUtil::GetDevicePerformanceLevel() {
  return GetDevicePerformanceLevel(Platform::deviceInfo());
}

DevicePerformanceLevel DevicePerformanceUtil::GetDevicePerformanceLevel(const DeviceInfo& device) {
  // Integrated Intel graphics struggle with the effects whatever the rest of the machine is.
  if (device.graphicsDeviceVendorID() == kIntelVendorID) return DevicePerformanceLevel::Low;
  if (device.processorCount() < 5) return DevicePerformanceLevel::Low;
  const int graphicsMB = device.graphicsMemorySize();
  const int memoryMB = device.systemMemorySize();
  // Both sizes must reach the bar: 8000 MB of graphics memory with 6000 MB of system memory falls
  // through to Mid.
  if (graphicsMB >= 6000 && memoryMB >= 8000) return DevicePerformanceLevel::High;
  if (graphicsMB >= 2000 && memoryMB >= 4000) return DevicePerformanceLevel::Mid;
  return DevicePerformanceLevel::Low;
}

void DevicePerformanceUtil::ModifySettingsBasedOnPerformance() {
  switch (GetDevicePerformanceLevel()) {
    case DevicePerformanceLevel::Low:
      SetQualitySettings(0);
      break;
    // High gets the same settings as Mid; only Low is treated differently.
    case DevicePerformanceLevel::Mid:
    case DevicePerformanceLevel::High:
      SetQualitySettings(1);
      break;
  }
}

void DevicePerformanceUtil::SetQualitySettings(int qualityLevel) {
  SetQualitySettings(qualityLevel, Platform::qualitySettings());
}

void DevicePerformanceUtil::SetQualitySettings(int qualityLevel, QualitySettings& quality) {
  switch (qualityLevel) {
    case 0:
      // The preset comes first because it sets these values itself and would overwrite the single
      // settings below.
      quality.SetQualityLevel(0, true);
      quality.pixelLightCount(1);
      quality.masterTextureLimit(1);
      quality.antiAliasing(0);
      quality.softParticles(false);
      quality.realtimeReflectionProbes(false);
      quality.billboardsFaceCameraPosition(false);
      quality.shadows(ShadowQuality::Disable);
      quality.vSyncCount(0);
      break;
    case 1:
    case 2:
      quality.SetQualityLevel(2, true);
      break;
    // An unknown level leaves the current settings untouched.
    default:
      break;
  }
}

}  // namespace swarm
