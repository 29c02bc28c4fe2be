/*
 * Matches calls by method name and argument types against an optional table. Accepted calls are
 * appended to an event log and return true. The check runs before the log is fetched, so a refused
 * call leaves only a warning and returns false.
 */
#include "engine/platform/LoggedNativeAnalytics.h"

#include "engine/core/Debug.h"
#include "engine/platform/Platform.h"

namespace swarm {

LoggedNativeAnalytics::LoggedNativeAnalytics(std::string deviceId, MethodTable methods,
                                             std::shared_ptr<EventLog> log)
    : deviceId_(std::move(deviceId)), methods_(std::move(methods)), log_(std::move(log)) {}

std::string LoggedNativeAnalytics::Signature(const std::string& method,
                                             const std::vector<BoxedValue::Type>& types) {
  std::string s = method + "(";
  for (std::size_t i = 0; i < types.size(); ++i) {
    if (i) s += ", ";
    s += BoxedValue::TypeName(types[i]);
  }
  return s + ")";
}

bool LoggedNativeAnalytics::Call(const std::string& method, const std::vector<BoxedValue>& args) {
  if (!methods_.empty()) {
    std::vector<BoxedValue::Type> types;
    types.reserve(args.size());
    for (const auto& a : args) types.push_back(a.type());
    const auto it = methods_.find(method);
    // Types must agree in number, order and kind: where the table says {Int}, a Long argument is
    // refused, as nothing is converted.
    if (it == methods_.end() || it->second != types) {
      Debug::LogWarning(
          "NativeAnalytics: no method " + Signature(method, types) +
          (it == methods_.end() ? std::string() : "; it takes " + Signature(method, it->second)));
      return false;
    }
  }
  EventLog& log = log_ ? *log_ : Platform::eventLog();
  log.AppendCall("NativeAnalytics", method, args);
  return true;
}

}  // namespace swarm
