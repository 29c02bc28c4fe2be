#pragma once

#include <string>

#include "engine/platform/DeviceInfo.h"

namespace swarm {

// This machine, read from the operating system when constructed:
// - processorCount: std::thread::hardware_concurrency, else sysconf;
// - systemMemorySize: MemTotal of /proc/meminfo, else sysconf pages × page size;
// - deviceModel: the DMI product name (/sys/class/dmi/id), else "<system> <machine>" from uname;
// - operatingSystem: PRETTY_NAME of /etc/os-release with the kernel release and word size;
// - deviceUniqueIdentifier: 40 lowercase hex digits, an application-keyed SHA-256 of
//   /etc/machine-id (so the raw machine id is never exposed); where there is no machine id, a
//   random id generated once and kept in `<dataFolder>/device-id`. If even that file cannot be
//   written the id lives for this process only (logged as a warning).
class LocalDeviceInfo : public DeviceInfo {
 public:
  // `dataFolder` is only used when /etc/machine-id is missing or empty.
  explicit LocalDeviceInfo(const std::string& dataFolder);
  // Everything from the given sources (tests): a machine id text (may be empty) and a data folder.
  LocalDeviceInfo(const std::string& machineIdText, const std::string& dataFolder);

  int processorCount() const override { return processors_; }
  int systemMemorySize() const override { return memoryMB_; }
  int graphicsDeviceVendorID() const override { return graphics_.vendorID; }
  std::string graphicsDeviceVendor() const override { return graphics_.vendor; }
  std::string graphicsDeviceName() const override { return graphics_.name; }
  int graphicsMemorySize() const override { return graphics_.memorySizeMB; }
  std::string deviceModel() const override { return model_; }
  std::string deviceUniqueIdentifier() const override { return uniqueId_; }
  std::string operatingSystem() const override { return os_; }
  void ReportGraphicsDevice(const GraphicsDeviceDescription& device) override {
    graphics_ = device;
  }

  // The identifier for a machine id text; empty when the text holds no id.
  static std::string IdentifierFromMachineId(const std::string& machineIdText);

 private:
  void ReadSystem();
  static std::string StoredOrNewIdentifier(const std::string& dataFolder);

  int processors_ = 1;
  int memoryMB_ = 0;
  std::string model_;
  std::string os_;
  std::string uniqueId_;
  GraphicsDeviceDescription graphics_;
};

}  // namespace swarm
