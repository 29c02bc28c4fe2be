#pragma once

#include <optional>
#include <string>

namespace swarm {

// The attribution-analytics service: events by token, and this device's attribution identifier.
class Attribution {
 public:
  virtual ~Attribution() = default;

  // Tracks the event with `token` (six lowercase letters or digits); a malformed token is refused
  // with a warning, as the service's own SDK refuses it.
  void TrackEvent(const std::string& token) { Track(token, std::nullopt, std::string()); }
  // With revenue in `currency` (an ISO 4217 code such as "USD").
  void TrackEvent(const std::string& token, double revenue, const std::string& currency) {
    Track(token, revenue, currency);
  }
  // The identifier the service knows this device by; empty while not yet known.
  virtual std::string adid() const = 0;

  // True for six characters, each a lowercase letter or a digit.
  static bool IsToken(const std::string& token);

 protected:
  virtual void Track(const std::string& token, std::optional<double> revenue,
                     const std::string& currency) = 0;
};

}  // namespace swarm
