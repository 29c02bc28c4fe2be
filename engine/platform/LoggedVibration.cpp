/*
 * Refuses durations of zero or less with a warning, and otherwise logs the vibration before it
 * invokes OnVibrate, so that listeners find the entry already appended.
 */
#include "engine/platform/LoggedVibration.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/platform/Platform.h"

namespace swarm {

void LoggedVibration::Vibrate(std::int64_t milliseconds) {
  if (milliseconds <= 0) {
    Debug::LogWarning("Vibration: refused a vibration of " + std::to_string(milliseconds) + " ms");
    return;
  }
  EventLog& log = log_ ? *log_ : Platform::eventLog();
  log.Append("Vibration", "Vibrate", {{"milliseconds", static_cast<long long>(milliseconds)}});
  OnVibrate.Invoke(milliseconds);
}

}  // namespace swarm
