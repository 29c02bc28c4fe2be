/*
 * Checks attribution events and appends the accepted ones to an event log. A tracked event is
 * validated in full first, so a refused one leaves a warning and no entry. The device identifier
 * passes through a one-way hash before it serves as the attribution id.
 */
#include "engine/platform/LoggedAttribution.h"

#include <cctype>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Sha256.h"

namespace swarm {
namespace {
// Checks the form only: "USD" and "ZZZ" pass, "usd" and "" do not.
bool IsCurrency(const std::string& code) {
  if (code.size() != 3) return false;
  for (char c : code)
    if (!std::isupper(static_cast<unsigned char>(c))) return false;
  return true;
}
}  // namespace

// The fixed prefix is part of the hashed text, so changing it changes the id of a device.
std::string LoggedAttribution::AdidFor(const std::string& deviceUniqueIdentifier) {
  return Sha256::Hex("swarmblade attribution id\n" + deviceUniqueIdentifier).substr(0, 32);
}

void LoggedAttribution::Track(const std::string& token, std::optional<double> revenue,
                              const std::string& currency) {
  if (!IsToken(token)) {
    // The token may be a real deployment setting: show only its length.
    Debug::LogWarning("Attribution: refused an event with a malformed token (" +
                      std::to_string(token.size()) + " characters)");
    return;
  }
  BoxedFields args{{"token", token}};
  // Without revenue the currency is neither checked nor recorded.
  if (revenue) {
    if (!std::isfinite(*revenue) || *revenue < 0.0 || !IsCurrency(currency)) {
      Debug::LogWarning("Attribution: refused an event with revenue " + std::to_string(*revenue) +
                        " \"" + currency + "\" (needs a finite amount >= 0 and a currency code)");
      return;
    }
    args.emplace_back("revenue", *revenue);
    args.emplace_back("currency", currency);
  }
  EventLog& log = log_ ? *log_ : Platform::eventLog();
  log.Append("Attribution", "TrackEvent", args);
}

}  // namespace swarm
