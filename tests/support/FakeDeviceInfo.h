#pragma once

#include <string>

#include "engine/platform/DeviceInfo.h"

namespace swarm::test {

// A device with the figures a test names.
struct DeviceProfile {
  int processorCount = 8;
  int systemMemoryMB = 8192;
  int graphicsVendorID = 0x13B5;  // ARM Mali
  int graphicsMemoryMB = 6144;
};

// The device service reporting a DeviceProfile (install with Platform::deviceInfo).
class FakeDeviceInfo : public DeviceInfo {
 public:
  explicit FakeDeviceInfo(const DeviceProfile& profile) : profile_(profile) {}

  int processorCount() const override { return profile_.processorCount; }
  int systemMemorySize() const override { return profile_.systemMemoryMB; }
  int graphicsDeviceVendorID() const override { return profile_.graphicsVendorID; }
  std::string graphicsDeviceVendor() const override { return "Test"; }
  std::string graphicsDeviceName() const override { return "Test GPU"; }
  int graphicsMemorySize() const override { return profile_.graphicsMemoryMB; }
  std::string deviceModel() const override { return "Test Phone"; }
  std::string deviceUniqueIdentifier() const override {
    return "0000000000000000000000000000000000000000";
  }
  std::string operatingSystem() const override { return "Test OS"; }
  // Overwrites the vendor and graphics memory in the stored copy, so later queries return the
  // reported device and no longer the test's figures. Processor count and system memory stay as
  // they were, and the caller's profile is untouched.
  void ReportGraphicsDevice(const GraphicsDeviceDescription& device) override {
    profile_.graphicsVendorID = device.vendorID;
    profile_.graphicsMemoryMB = device.memorySizeMB;
  }

 private:
  DeviceProfile profile_;
};

}  // namespace swarm::test
