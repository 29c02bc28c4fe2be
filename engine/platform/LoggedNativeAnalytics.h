#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/EventLog.h"
#include "engine/platform/NativeAnalytics.h"

namespace swarm {

// Records each call in the event log: service "NativeAnalytics", name = the method,
// args {"method", "values", "types"} (see EventLog::AppendCall).
//
// With a method table (the native class's methods and their parameter types, from the platform
// settings) a call of an unknown method or with other argument types is refused with a warning
// naming the signature, like the bridge's "no such method". Without a table every call is taken.
class LoggedNativeAnalytics : public NativeAnalytics {
 public:
  using MethodTable = std::map<std::string, std::vector<BoxedValue::Type>>;

  // A null log means Platform::eventLog() at the time of each call.
  LoggedNativeAnalytics(std::string deviceId, MethodTable methods = {},
                        std::shared_ptr<EventLog> log = nullptr);

  bool Call(const std::string& method, const std::vector<BoxedValue>& args) override;
  std::string deviceId() const override { return deviceId_; }

  // "name(string, long)" for messages.
  static std::string Signature(const std::string& method,
                               const std::vector<BoxedValue::Type>& types);

 private:
  std::string deviceId_;
  MethodTable methods_;
  std::shared_ptr<EventLog> log_;
};

}  // namespace swarm
