#pragma once

#include <string>

namespace swarm {

// What the front end knows about the graphics device. Headless runs keep the defaults: vendor ID
// 0, vendor "None", device "Null Device", 0 MB (which the game reads as the weakest class).
struct GraphicsDeviceDescription {
  int vendorID = 0;
  std::string vendor = "None";
  std::string name = "Null Device";
  int memorySizeMB = 0;
};

// The hardware and system the game runs on, with the usual engine names. Values are fixed for the
// life of the process except the graphics fields, which the front end reports once its context
// exists. Main thread only.
class DeviceInfo {
 public:
  virtual ~DeviceInfo() = default;

  virtual int processorCount() const = 0;    // logical processors, at least 1
  virtual int systemMemorySize() const = 0;  // physical memory in MB
  virtual int graphicsDeviceVendorID() const = 0;
  virtual std::string graphicsDeviceVendor() const = 0;
  virtual std::string graphicsDeviceName() const = 0;
  virtual int graphicsMemorySize() const = 0;  // MB
  virtual std::string deviceModel() const = 0;
  // Stable for this machine and installation, never empty; not the raw machine identity.
  virtual std::string deviceUniqueIdentifier() const = 0;
  virtual std::string operatingSystem() const = 0;

  // Called by the front end after it has created its graphics context.
  virtual void ReportGraphicsDevice(const GraphicsDeviceDescription& device) = 0;
};

}  // namespace swarm
