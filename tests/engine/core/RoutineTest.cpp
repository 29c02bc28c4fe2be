#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"
#include "tests/support/SceneFixture.h"

namespace swarm {
namespace {

class Host : public Component {
 public:
  std::vector<std::string> log;

  Routine Steps() {
    log.push_back("a");
    co_await NextFrame();
    log.push_back("b");
    co_await WaitForSeconds(0.5f);
    log.push_back("c");
    co_await WaitForSecondsRealtime(0.5f);
    log.push_back("d");
  }
  Routine Inner(int n) {
    log.push_back("inner" + std::to_string(n));
    co_await NextFrame();
    log.push_back("inner" + std::to_string(n) + " done");
  }
  Routine Outer() {
    log.push_back("outer");
    co_await Inner(1);
    co_await Inner(2);
    log.push_back("outer done");
  }
  Routine Forever(std::string tag) {
    for (;;) {
      log.push_back(tag);
      co_await NextFrame();
    }
  }
};

class RoutineTest : public test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    host = GameObject::Create("Host")->AddComponent<Host>();
  }
  std::vector<std::string> Take() {
    std::vector<std::string> out;
    out.swap(host->log);
    return out;
  }
  Host* host = nullptr;
};

using V = std::vector<std::string>;

TEST_F(RoutineTest, RunsAtOnceThenWaitsForFramesScaledAndRealSeconds) {
  host->StartCoroutine(host->Steps());
  EXPECT_EQ(Take(), V{"a"});
  Frames(1, 0.1f);
  EXPECT_EQ(Take(), V{"b"});
  Time::timeScale(0.0f);
  Frames(20, 0.1f);
  EXPECT_TRUE(Take().empty());  // scaled wait frozen
  Time::timeScale(1.0f);
  Frames(4, 0.1f);
  EXPECT_TRUE(Take().empty());
  Frames(2, 0.1f);  // 0.5 s passes in the fifth frame (float sums reach it by the sixth)
  EXPECT_EQ(Take(), V{"c"});
  Time::timeScale(0.0f);  // the real-time wait ignores the scale
  Frames(6, 0.1f);
  EXPECT_EQ(Take(), V{"d"});
  EXPECT_EQ(scene->routines().count(), 0u);
}

TEST_F(RoutineTest, WaitUntilAndWaitWhileAreCheckedOncePerLaterFrame) {
  bool open = true;
  int checks = 0;
  host->StartCoroutine([](Host* h, bool* open, int* checks) -> Routine {
    co_await WaitUntil([=] {
      ++*checks;
      return *open;
    });
    h->log.push_back("until");
    *open = false;
    co_await WaitWhile([=] { return !*open; });
    h->log.push_back("while");
  }(host, &open, &checks));
  EXPECT_EQ(checks, 0);  // never resumed in the frame it suspended, even when already true
  Frames(1);
  EXPECT_EQ(Take(), V{"until"});
  Frames(3);
  EXPECT_TRUE(Take().empty());
  open = true;
  Frames(1);
  EXPECT_EQ(Take(), V{"while"});
}

TEST_F(RoutineTest, NestedRoutinesRunToTheirEndBeforeTheCallerGoesOn) {
  host->StartCoroutine(host->Outer());
  EXPECT_EQ(Take(), (V{"outer", "inner1"}));
  Frames(1);
  EXPECT_EQ(Take(), (V{"inner1 done", "inner2"}));
  Frames(1);
  EXPECT_EQ(Take(), (V{"inner2 done", "outer done"}));
}

TEST_F(RoutineTest, StopOneStopAllAndStopFromInside) {
  Coroutine a = host->StartCoroutine(host->Forever("a"));
  host->StartCoroutine(host->Forever("b"));
  host->StartCoroutine(host->Outer());
  Take();
  host->StopCoroutine(a);
  Frames(1);
  EXPECT_EQ(Take(), (V{"b", "inner1 done", "inner2"}));
  host->StopAllCoroutines();  // also destroys the nested frame of Outer
  Frames(2);
  EXPECT_TRUE(Take().empty());

  host->StartCoroutine([](Host* h) -> Routine {
    h->log.push_back("x");
    co_await NextFrame();
    h->StopAllCoroutines();  // stopping the running routine takes effect once it suspends
    h->log.push_back("y");
    co_await NextFrame();
    h->log.push_back("never");
  }(host));
  Frames(3);
  EXPECT_EQ(Take(), (V{"x", "y"}));
}

// A routine that, while the frame's routines are being resumed, stops one that already ran this
// frame, one still to come and one that ended earlier in that frame, and starts another (which
// takes the slot just freed). Every stop must find its routine after thousands of starts and
// ends, a stale id must reach nothing, and nothing may run twice or be lost.
TEST_F(RoutineTest, StopsAndStartsMadeWhileResumingFindTheirRoutinesAndNothingRunsTwice) {
  constexpr int kCount = 300;
  constexpr int kChurnFrames = 11;
  std::vector<int> runs(kCount + 1, 0);
  std::vector<Coroutine> ids;
  bool stop = false;
  auto counter = [](std::vector<int>* runs, int k, int frames) -> Routine {
    for (int f = 0; frames < 0 || f < frames; ++f) {
      ++(*runs)[k];
      co_await NextFrame();
    }
  };
  for (int k = 0; k < kCount; ++k) {
    if (k == kCount / 2) {
      host->StartCoroutine([](Host* h, std::vector<Coroutine>* ids, std::vector<int>* runs,
                              const bool* stop, decltype(counter) counter) -> Routine {
        co_await WaitUntil([stop] { return *stop; });
        h->StopCoroutine((*ids)[0]);           // ran earlier in this pass
        h->StopCoroutine((*ids)[kCount - 1]);  // still to come in this pass
        h->StopCoroutine((*ids)[10]);          // ended earlier in this pass
        h->StartCoroutine(counter(runs, kCount, -1));
        h->log.push_back("stopped");
      }(host, &ids, &runs, &stop, counter));
    }
    // Two end on their own in the frame of the stops, before the stopping routine runs.
    const bool ends = k == 10 || k == 20;
    ids.push_back(host->StartCoroutine(counter(&runs, k, ends ? kChurnFrames + 1 : -1)));
  }
  // Over a thousand short routines: their ids take the table places of the ones above.
  for (int f = 0; f < kChurnFrames; ++f) {
    for (int i = 0; i < 100; ++i) host->StartCoroutine([]() -> Routine { co_return; }());
    Frames(1);
  }
  stop = true;
  Frames(1);
  EXPECT_EQ(Take(), V{"stopped"});
  Frames(3);
  const int frames = kChurnFrames + 4;
  EXPECT_EQ(runs[0], 1 + kChurnFrames + 1);
  EXPECT_EQ(runs[kCount - 1], 1 + kChurnFrames);
  EXPECT_EQ(runs[10], kChurnFrames + 1);
  EXPECT_EQ(runs[20], kChurnFrames + 1);
  EXPECT_EQ(runs[kCount], 4);  // at its start and in the three frames after
  for (int k = 1; k < kCount - 1; ++k) {
    if (k != 10 && k != 20) {
      ASSERT_EQ(runs[k], 1 + frames) << k;
    }
  }
}

TEST_F(RoutineTest, DeactivationAndDestroyStopRoutinesButDisablingTheComponentDoesNot) {
  host->StartCoroutine(host->Forever("f"));
  Take();
  host->enabled(false);
  Frames(1);
  EXPECT_EQ(Take(), V{"f"});
  host->gameObject()->SetActive(false);
  Frames(1);
  EXPECT_TRUE(Take().empty());
  EXPECT_FALSE(host->StartCoroutine(host->Forever("g")));  // cannot start while inactive
  EXPECT_TRUE(Logged("inactive"));
  host->gameObject()->SetActive(true);
  Frames(1);
  EXPECT_TRUE(Take().empty());  // deactivation ended it for good

  host->StartCoroutine(host->Forever("h"));
  Destroy(host->gameObject());
  Frames(1);
  EXPECT_EQ(scene->routines().count(), 0u);
}

}  // namespace
}  // namespace swarm
