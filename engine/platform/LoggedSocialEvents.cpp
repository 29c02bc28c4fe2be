/*
 * Runs a start-up countdown and gates events on its outcome. Initialize only queues the callback
 * and starts the countdown; Tick finishes it, sets the state, logs the result and then runs the
 * queued callbacks. Until that has succeeded, ActivateApp and LogEvent refuse with a warning.
 */
#include "engine/platform/LoggedSocialEvents.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/platform/Platform.h"

namespace swarm {

LoggedSocialEvents::LoggedSocialEvents(std::shared_ptr<EventLog> log, float initSeconds)
    : log_(std::move(log)), initSeconds_(initSeconds > 0.0f ? initSeconds : 0.0f) {}

EventLog& LoggedSocialEvents::Log() const {
  return log_ ? *log_ : Platform::eventLog();
}

void LoggedSocialEvents::Initialize(InitCallback onInitComplete, HideGameCallback onHideGame) {
  if (onHideGame) onHideGame_ = std::move(onHideGame);
  // An empty callback is queued too, because Tick returns at once on an empty queue and would not
  // finish the countdown.
  pending_.push_back(std::move(onInitComplete));
  // After a failure both flags are false, so another call starts a new countdown.
  if (initialized_ || initializing_) return;
  initializing_ = true;
  initLeft_ = initSeconds_;
}

void LoggedSocialEvents::Tick(float realSeconds) {
  if (pending_.empty()) return;
  if (initializing_) {
    initLeft_ -= realSeconds > 0.0f ? realSeconds : 0.0f;
    if (initLeft_ > 0.0f) return;
    initializing_ = false;
    // Set before the callbacks run. They run after a failure as well, so a callback has to ask
    // IsInitialized.
    initialized_ = !failInit_;
    Log().Append("SocialEvents", "Initialize", {{"success", initialized_}});
  }
  // A callback may call Initialize again; its callback waits for the next Tick.
  std::vector<InitCallback> callbacks;
  callbacks.swap(pending_);
  for (auto& callback : callbacks)
    if (callback) callback();
}

void LoggedSocialEvents::ActivateApp() {
  if (!initialized_) {
    Debug::LogWarning("SocialEvents: ActivateApp before initialisation was refused");
    return;
  }
  Log().Append("SocialEvents", "ActivateApp");
}

void LoggedSocialEvents::LogEvent(const std::string& name, std::optional<double> valueToSum,
                                  const BoxedFields& parameters) {
  if (!initialized_) {
    Debug::LogWarning("SocialEvents: event \"" + name + "\" before initialisation was refused");
    return;
  }
  if (name.empty()) {
    Debug::LogWarning("SocialEvents: an event without a name was refused");
    return;
  }
  BoxedFields args{{"eventName", name}};
  // A value that is not finite is left out, but the event is still recorded.
  if (valueToSum && std::isfinite(*valueToSum)) args.emplace_back("valueToSum", *valueToSum);
  Log().Append("SocialEvents", "LogEvent", args, "parameters", parameters);
}

}  // namespace swarm
