#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace swarm {

enum class ReviewErrorCode {
  NoError = 0,
  ErrorUnknown = 1,    // the service failed (no store, no network, quota...)
  InvalidRequest = 2,  // launch with a request that is not a live one from this service
};

// A prepared review request; valid for one launch.
struct ReviewInfo {
  std::uint64_t id = 0;
};

// What a front end draws while the review prompt is open (a local stand-in for the store's own
// sheet).
struct ReviewPrompt {
  bool active = false;
  float secondsOpen = 0.0f;
};

// The store's in-app review service. Both steps are asynchronous and may fail; the callbacks are
// called from Tick on the main thread, never from inside the call. As with the real service the
// game learns only that the flow ended, not whether the user rated.
class ReviewService {
 public:
  using RequestCallback = std::function<void(std::optional<ReviewInfo> info, ReviewErrorCode)>;
  using LaunchCallback = std::function<void(ReviewErrorCode)>;

  virtual ~ReviewService() = default;

  // Prepares a request: on success the callback gets the info and NoError, else nullopt and the
  // error.
  virtual void RequestReviewFlow(RequestCallback onDone) = 0;
  // Shows the review flow for a prepared request; the callback comes once the flow has ended.
  virtual void LaunchReviewFlow(const ReviewInfo& info, LaunchCallback onDone) = 0;

  virtual void Tick(float realSeconds) = 0;
  virtual const ReviewPrompt& prompt() const = 0;
  // The user answers the open prompt: stars 1-5, or 0 for "not now". Ends the flow.
  virtual void Dismiss(int stars) = 0;
};

}  // namespace swarm
