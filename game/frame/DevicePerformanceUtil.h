#pragma once

#include "game/frame/DevicePerformanceLevel.h"

namespace swarm {

class DeviceInfo;
class QualitySettings;

// Picks the graphics quality from what the device is. The forms without arguments use the
// platform's device information and quality settings. Main thread only.
class DevicePerformanceUtil {
 public:
  // In this order: an Intel graphics device (vendor ID 0x8086) is Low; fewer than 5 processors
  // is Low; graphics memory >= 6000 MB and physical memory >= 8000 MB is High; graphics memory
  // >= 2000 MB and physical memory >= 4000 MB is Mid; anything else is Low.
  static DevicePerformanceLevel GetDevicePerformanceLevel();
  static DevicePerformanceLevel GetDevicePerformanceLevel(const DeviceInfo& device);

  // SetQualitySettings(0) for a Low device, SetQualitySettings(1) for Mid and High.
  static void ModifySettingsBasedOnPerformance();

  // 0: quality level 0 (expensive changes applied), then one pixel light, half-size textures,
  // no anti-aliasing, soft particles, real-time reflection probes or camera-facing billboards,
  // shadows disabled, no vertical sync. 1 and 2: quality level 2. Any other value changes
  // nothing.
  static void SetQualitySettings(int qualityLevel);
  static void SetQualitySettings(int qualityLevel, QualitySettings& quality);

  DevicePerformanceUtil() = delete;
};

}  // namespace swarm
