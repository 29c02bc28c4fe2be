#pragma once

#include <memory>

#include "engine/platform/EventLog.h"
#include "engine/platform/Vibration.h"

namespace swarm {

// Records each vibration in the event log: service "Vibration", name "Vibrate",
// args {"milliseconds": n}.
class LoggedVibration : public Vibration {
 public:
  // A null log means Platform::eventLog() at the time of each call.
  explicit LoggedVibration(std::shared_ptr<EventLog> log = nullptr) : log_(std::move(log)) {}
  void Vibrate(std::int64_t milliseconds) override;

 private:
  std::shared_ptr<EventLog> log_;
};

}  // namespace swarm
