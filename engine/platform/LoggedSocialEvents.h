#pragma once

#include <memory>
#include <vector>

#include "engine/platform/EventLog.h"
#include "engine/platform/SocialEvents.h"

namespace swarm {

// The local social-event service. Initialisation succeeds (unless told to fail) `initSeconds` of
// real time after the call, at the earliest on the next Tick. Records in the event log, service
// "SocialEvents": "Initialize" {"success"}, "ActivateApp" {}, and "LogEvent"
// {"eventName", "valueToSum"?, "parameters": {...}}. It never covers the game, so the hide-game
// callback is kept but not called.
class LoggedSocialEvents : public SocialEvents {
 public:
  // A null log means Platform::eventLog() at the time of each call.
  explicit LoggedSocialEvents(std::shared_ptr<EventLog> log = nullptr, float initSeconds = 0.0f);

  void Initialize(InitCallback onInitComplete, HideGameCallback onHideGame = nullptr) override;
  bool IsInitialized() const override { return initialized_; }
  void ActivateApp() override;
  void LogEvent(const std::string& name, std::optional<double> valueToSum = std::nullopt,
                const BoxedFields& parameters = {}) override;
  void Tick(float realSeconds) override;

  // Tests: make the next initialisations fail (IsInitialized stays false).
  void failInitialization(bool fail) { failInit_ = fail; }

 private:
  EventLog& Log() const;

  std::shared_ptr<EventLog> log_;
  float initSeconds_;
  bool initialized_ = false;
  bool initializing_ = false;
  bool failInit_ = false;
  float initLeft_ = 0.0f;
  std::vector<InitCallback> pending_;
  HideGameCallback onHideGame_;
};

}  // namespace swarm
