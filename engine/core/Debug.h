#pragma once

#include <functional>
#include <string>

namespace swarm {

enum class LogType { Log = 0, Warning = 1, Error = 2 };

// The engine log. Lines go to stderr by default; tests and front ends may install a sink.
class Debug {
 public:
  using Sink = std::function<void(LogType, const std::string&)>;
  static void Log(const std::string& message);
  static void LogWarning(const std::string& message);
  static void LogError(const std::string& message);
  // Replaces the sink; an empty sink restores stderr. Returns the previous sink.
  static Sink SetSink(Sink sink);
  // Mutes stderr output (the sink, if any, still receives every line).
  static void quiet(bool mute);
  static bool quiet();
};

// The switchable diagnostic log: discarded unless enabled (the shipped configuration keeps it off).
class MLog {
 public:
  static void Log(const std::string& message);
  static void LogWarning(const std::string& message);
  static void LogError(const std::string& message);
  static bool enabled();
  static void enabled(bool on);
};

}  // namespace swarm
