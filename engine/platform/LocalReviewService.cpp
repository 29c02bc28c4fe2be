/*
 * Simulates a review prompt with two queues and one slot for the open prompt, all advanced by
 * Tick. A finished request adds an id to the live list; launching consumes that id and queues a
 * result. Tick handles requests, then the open prompt, then launches, so a newly opened prompt
 * starts to age on the following Tick. Callbacks run inside Tick, not inside the calls that
 * register them.
 */
#include "engine/platform/LocalReviewService.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Platform.h"

namespace swarm {

LocalReviewService::LocalReviewService(float requestSeconds, float autoDismissSeconds,
                                       std::shared_ptr<EventLog> log)
    : requestSeconds_(requestSeconds > 0.0f ? requestSeconds : 0.0f),
      autoDismiss_(autoDismissSeconds),
      log_(std::move(log)) {}

void LocalReviewService::RequestReviewFlow(RequestCallback onDone) {
  requests_.push_back({std::move(onDone), requestSeconds_});
}

void LocalReviewService::LaunchReviewFlow(const ReviewInfo& info, LaunchCallback onDone) {
  const auto it = std::find(live_.begin(), live_.end(), info.id);
  // The result is judged at the call, but the callback hears of it from Tick.
  ReviewErrorCode result = ReviewErrorCode::NoError;
  if (it == live_.end())
    result = ReviewErrorCode::InvalidRequest;
  else if (failLaunches_ || prompt_.active || openFlow_)
    result = ReviewErrorCode::ErrorUnknown;
  if (it != live_.end()) live_.erase(it);  // a request serves one launch, even a failed one
  launches_.push_back({std::move(onDone), result});
}

// Just records the answer, clamped to 0 to 5 (7 becomes 5); Tick closes the prompt and reports.
void LocalReviewService::Dismiss(int stars) {
  if (!prompt_.active) return;
  answered_ = true;
  stars_ = stars < 0 ? 0 : (stars > 5 ? 5 : stars);
}

void LocalReviewService::Tick(float realSeconds) {
  // A negative, infinite or NaN step counts as zero, which still delivers requests with no time
  // left.
  const float dt = std::isfinite(realSeconds) && realSeconds > 0.0f ? realSeconds : 0.0f;

  // Callbacks may start new requests or launches: those wait for the next Tick.
  if (!requests_.empty()) {
    // Due requests are moved out first, because a callback that adds a request would invalidate
    // iterators into the queue.
    std::vector<PendingRequest> due;
    for (auto it = requests_.begin(); it != requests_.end();) {
      it->left -= dt;
      if (it->left <= 0.0f) {
        due.push_back(std::move(*it));
        it = requests_.erase(it);
      } else {
        ++it;
      }
    }
    for (auto& r : due) {
      if (failRequests_) {
        if (r.onDone) r.onDone(std::nullopt, ReviewErrorCode::ErrorUnknown);
        continue;
      }
      const ReviewInfo info{nextId_++};
      live_.push_back(info.id);
      if (r.onDone) r.onDone(info, ReviewErrorCode::NoError);
    }
  }

  if (prompt_.active) {
    prompt_.secondsOpen += dt;
    if (!answered_ && autoDismiss_ > 0.0f && prompt_.secondsOpen >= autoDismiss_) {
      answered_ = true;
      // A prompt that times out is logged as zero stars.
      stars_ = 0;
    }
    if (answered_) {
      prompt_ = ReviewPrompt{};
      answered_ = false;
      (log_ ? *log_ : Platform::eventLog()).Append("Review", "Answered", {{"stars", stars_}});
      LaunchCallback done = std::move(openFlow_);
      // The slot is emptied before the callback runs, so a launch made inside it does not find a
      // flow still open.
      openFlow_ = nullptr;
      if (done) done(ReviewErrorCode::NoError);
    }
  }

  if (!launches_.empty()) {
    std::vector<PendingLaunch> due;
    due.swap(launches_);
    for (auto& l : due) {
      // Two launches queued before one Tick can both hold NoError: the first opens the prompt and
      // the second ends with ErrorUnknown.
      if (l.result == ReviewErrorCode::NoError && !prompt_.active && !openFlow_) {
        prompt_.active = true;
        prompt_.secondsOpen = 0.0f;
        openFlow_ = std::move(l.onDone);
        continue;
      }
      const ReviewErrorCode result =
          l.result == ReviewErrorCode::NoError ? ReviewErrorCode::ErrorUnknown : l.result;
      if (l.onDone) l.onDone(result);
    }
  }
}

}  // namespace swarm
