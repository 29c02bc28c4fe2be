#pragma once

#include <string>
#include <vector>

#include "engine/platform/BoxedValue.h"

namespace swarm {

// The app's native analytics class, reached the way an engine's Java bridge reaches a native
// object: a method by name with boxed arguments. Nothing is returned to the game; a call the
// class cannot take is dropped on the platform side, as a bridge would.
class NativeAnalytics {
 public:
  using Value = BoxedValue;

  virtual ~NativeAnalytics() = default;
  // Calls `method` with `args`. Returns whether the class accepted the call (a method of that
  // name taking exactly those argument types); game code normally ignores the result.
  virtual bool Call(const std::string& method, const std::vector<BoxedValue>& args) = 0;
  // The identifier the native class reports this device under.
  virtual std::string deviceId() const = 0;
};

}  // namespace swarm
