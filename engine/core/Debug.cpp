/*
 * Sends each log line to the installed sink, if any, then to stderr. Quiet mutes only the stderr
 * half. Debug's calls meet in Emit, and MLog's go through Debug while its own switch is on.
 */
#include "engine/core/Debug.h"

#include <cstdio>

namespace swarm {
namespace {
// A static inside the function is built on first use, so logging works even during static
// initialisation.
Debug::Sink& sink() {
  static Debug::Sink s;
  return s;
}
bool g_quiet = false;
bool g_mlogEnabled = false;

void Emit(LogType type, const std::string& message) {
  if (sink()) sink()(type, message);
  if (g_quiet) return;
  // Indexed by LogType's value: Error is 2 and prints "error: ".
  static const char* const kPrefix[] = {"", "warning: ", "error: "};
  std::fprintf(stderr, "%s%s\n", kPrefix[static_cast<int>(type)], message.c_str());
}
}  // namespace

void Debug::Log(const std::string& message) {
  Emit(LogType::Log, message);
}
void Debug::LogWarning(const std::string& message) {
  Emit(LogType::Warning, message);
}
void Debug::LogError(const std::string& message) {
  Emit(LogType::Error, message);
}
Debug::Sink Debug::SetSink(Sink s) {
  Sink old = std::move(sink());
  sink() = std::move(s);
  return old;
}
void Debug::quiet(bool mute) {
  g_quiet = mute;
}
bool Debug::quiet() {
  return g_quiet;
}

void MLog::Log(const std::string& message) {
  if (g_mlogEnabled) Debug::Log(message);
}
void MLog::LogWarning(const std::string& message) {
  if (g_mlogEnabled) Debug::LogWarning(message);
}
void MLog::LogError(const std::string& message) {
  if (g_mlogEnabled) Debug::LogError(message);
}
bool MLog::enabled() {
  return g_mlogEnabled;
}
void MLog::enabled(bool on) {
  g_mlogEnabled = on;
}

}  // namespace swarm
