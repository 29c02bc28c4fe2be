#pragma once

#include <memory>
#include <string>

#include "engine/platform/Attribution.h"
#include "engine/platform/EventLog.h"

namespace swarm {

// Records each tracked event in the event log: service "Attribution", name "TrackEvent",
// args {"token"} plus {"revenue", "currency"} when given. Refused events (bad token; revenue
// that is negative, not finite or without a three-letter currency) are not recorded.
class LoggedAttribution : public Attribution {
 public:
  // `adid` is what adid() reports; a null log means Platform::eventLog() at each call.
  explicit LoggedAttribution(std::string adid, std::shared_ptr<EventLog> log = nullptr)
      : adid_(std::move(adid)), log_(std::move(log)) {}

  std::string adid() const override { return adid_; }

  // A 32-hex-digit attribution id derived from a device identifier (stable per device).
  static std::string AdidFor(const std::string& deviceUniqueIdentifier);

 protected:
  void Track(const std::string& token, std::optional<double> revenue,
             const std::string& currency) override;

 private:
  std::string adid_;
  std::shared_ptr<EventLog> log_;
};

}  // namespace swarm
