/*
 * Walks the local review service through its two steps: request a ReviewInfo, then launch the
 * prompt with it. Answers arrive through callbacks during Tick, not inside the call that asked, so
 * the tests step time by hand. The fixture shares an in-memory event log with the service, where
 * finished prompts leave a line.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/EventLog.h"
#include "engine/platform/LocalReviewService.h"

namespace swarm {
namespace {

class ReviewServiceTest : public ::testing::Test {
 protected:
  // Requests take 0.5 seconds and launches have no delay. The log is declared before the service
  // because members are built in that order and the service receives it.
  ReviewServiceTest() : log(EventLog::InMemory()), review(0.5f, 0.0f, log) {}

  // Requests a flow and runs until it answers.
  std::optional<ReviewInfo> Request(ReviewErrorCode* code = nullptr) {
    std::optional<ReviewInfo> got;
    bool answered = false;
    review.RequestReviewFlow([&](std::optional<ReviewInfo> info, ReviewErrorCode c) {
      got = info;
      answered = true;
      if (code) *code = c;
    });
    // Ten steps of 0.1 cover the 0.5 second delay with room to spare, and the limit keeps a lost
    // answer from looping forever.
    for (int i = 0; i < 10 && !answered; ++i) review.Tick(0.1f);
    // EXPECT rather than ASSERT, which can only be used in functions returning void.
    EXPECT_TRUE(answered);
    return got;
  }

  std::shared_ptr<EventLog> log;
  LocalReviewService review;
};

TEST_F(ReviewServiceTest, RequestAnswersAsynchronouslyAfterItsDelay) {
  int calls = 0;
  std::optional<ReviewInfo> info;
  review.RequestReviewFlow([&](std::optional<ReviewInfo> i, ReviewErrorCode code) {
    ++calls;
    info = i;
    EXPECT_EQ(code, ReviewErrorCode::NoError);
  });
  EXPECT_EQ(calls, 0);
  // 0.3 is short of the 0.5 second delay; the second step reaches 0.6 and delivers the answer. The
  // long step after that shows it is not sent twice.
  review.Tick(0.3f);
  EXPECT_EQ(calls, 0);
  review.Tick(0.3f);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(info.has_value());
  review.Tick(1.0f);
  EXPECT_EQ(calls, 1);
}

TEST_F(ReviewServiceTest, LaunchOpensThePromptAndEndsWhenTheUserAnswers) {
  const auto info = Request();
  ASSERT_TRUE(info);
  std::vector<ReviewErrorCode> done;
  review.LaunchReviewFlow(*info, [&](ReviewErrorCode c) { done.push_back(c); });
  // Even with no delay the prompt waits for the next Tick.
  EXPECT_FALSE(review.prompt().active);
  review.Tick(0.1f);
  EXPECT_TRUE(review.prompt().active);
  review.Tick(2.0f);
  EXPECT_TRUE(done.empty());
  // The Tick that opened the prompt is not counted: only the 2.0 seconds after it are.
  EXPECT_FLOAT_EQ(review.prompt().secondsOpen, 2.0f);
  // Dismiss records the answer; the callback follows on the next Tick.
  review.Dismiss(5);
  EXPECT_TRUE(done.empty());
  review.Tick(0.1f);
  EXPECT_EQ(done, std::vector<ReviewErrorCode>{ReviewErrorCode::NoError});
  EXPECT_FALSE(review.prompt().active);
  ASSERT_EQ(log->lines().size(), 1u);
  const auto line = nlohmann::json::parse(log->lines()[0]);
  EXPECT_EQ(line["service"], "Review");
  EXPECT_EQ(line["args"]["stars"], 5);

  // The request is used up.
  review.LaunchReviewFlow(*info, [&](ReviewErrorCode c) { done.push_back(c); });
  review.Tick(0.1f);
  EXPECT_EQ(done.back(), ReviewErrorCode::InvalidRequest);
  EXPECT_FALSE(review.prompt().active);
}

TEST_F(ReviewServiceTest, FailuresAreReportedThroughTheCallbacks) {
  review.failRequests(true);
  ReviewErrorCode code = ReviewErrorCode::NoError;
  EXPECT_FALSE(Request(&code).has_value());
  EXPECT_EQ(code, ReviewErrorCode::ErrorUnknown);

  review.failRequests(false);
  const auto info = Request(&code);
  ASSERT_TRUE(info);
  review.failLaunches(true);
  std::optional<ReviewErrorCode> launched;
  review.LaunchReviewFlow(*info, [&](ReviewErrorCode c) { launched = c; });
  review.Tick(0.1f);
  EXPECT_EQ(launched, ReviewErrorCode::ErrorUnknown);
  EXPECT_FALSE(review.prompt().active);
  // A launch that fails shows no prompt and logs nothing.
  EXPECT_TRUE(log->lines().empty());

  // No request handed out 999. Launch failures are still switched on, so InvalidRequest shows that
  // a bad id is reported ahead of them.
  review.LaunchReviewFlow(ReviewInfo{999}, [&](ReviewErrorCode c) { launched = c; });
  review.Tick(0.1f);
  EXPECT_EQ(launched, ReviewErrorCode::InvalidRequest);
}

TEST_F(ReviewServiceTest, HeadlessRunsCanDismissThePromptByThemselves) {
  review.autoDismissSeconds(3.0f);
  const auto info = Request();
  ASSERT_TRUE(info);
  bool ended = false;
  review.LaunchReviewFlow(*info, [&](ReviewErrorCode c) {
    ended = true;
    EXPECT_EQ(c, ReviewErrorCode::NoError);
  });
  review.Tick(0.1f);
  // 2.9 seconds open is just under the limit of 3.0; the next 0.2 passes it.
  review.Tick(2.9f);
  EXPECT_FALSE(ended);
  review.Tick(0.2f);
  EXPECT_TRUE(ended);
  // A prompt that closes by itself is logged with zero stars.
  EXPECT_EQ(nlohmann::json::parse(log->lines().at(0))["args"]["stars"], 0);
}

}  // namespace
}  // namespace swarm
