#pragma once

#include <memory>
#include <vector>

#include "engine/platform/EventLog.h"
#include "engine/platform/ReviewService.h"

namespace swarm {

// The local review service. A request answers `requestSeconds` after the call (at the earliest on
// the next Tick); a launch opens the prompt on the next Tick, and the flow ends when the user
// answers (Dismiss) or, with `autoDismissSeconds` > 0, when the prompt has been open that long
// (headless runs). A launched request is used up. Each answer is recorded in the event log
// (service "Review", name "Answered", args {"stars"}).
class LocalReviewService : public ReviewService {
 public:
  // A null log means Platform::eventLog() at each record.
  explicit LocalReviewService(float requestSeconds = 0.5f, float autoDismissSeconds = 0.0f,
                              std::shared_ptr<EventLog> log = nullptr);

  void RequestReviewFlow(RequestCallback onDone) override;
  void LaunchReviewFlow(const ReviewInfo& info, LaunchCallback onDone) override;
  void Tick(float realSeconds) override;
  const ReviewPrompt& prompt() const override { return prompt_; }
  void Dismiss(int stars) override;

  // Tests: make requests or launches fail with ErrorUnknown until switched back.
  void failRequests(bool fail) { failRequests_ = fail; }
  void failLaunches(bool fail) { failLaunches_ = fail; }
  void autoDismissSeconds(float seconds) { autoDismiss_ = seconds; }

 private:
  struct PendingRequest {
    RequestCallback onDone;
    float left;
  };
  struct PendingLaunch {
    LaunchCallback onDone;
    ReviewErrorCode result;  // NoError: open the prompt
  };

  float requestSeconds_;
  float autoDismiss_;
  std::shared_ptr<EventLog> log_;
  bool failRequests_ = false;
  bool failLaunches_ = false;
  std::uint64_t nextId_ = 1;
  std::vector<std::uint64_t> live_;  // prepared, not yet launched
  std::vector<PendingRequest> requests_;
  std::vector<PendingLaunch> launches_;
  LaunchCallback openFlow_;  // the launch whose prompt is open
  bool answered_ = false;
  int stars_ = 0;
  ReviewPrompt prompt_;
};

}  // namespace swarm
