/*
 * Steps the scene in fixed frames and compares counters with the number of delayed calls due by
 * then. Calls are made either by a name that Caller registers in Awake or with a callback passed
 * in directly, and both kinds are cancelled with their component.
 */
#include <gtest/gtest.h>

#include "engine/routine/InvokeScheduler.h"
#include "tests/support/SceneFixture.h"

namespace swarm {
namespace {

class Caller : public Component {
 public:
  void Awake() override {
    Method("Tick", [this] { ++ticks; });
    Method("Once", [this] { ++once; });
  }
  int ticks = 0;
  int once = 0;
};

using InvokeTest = test::SceneFixture;

TEST_F(InvokeTest, DelayedAndRepeatedCallsRunInScaledTime) {
  auto* c = GameObject::Create("C")->AddComponent<Caller>();
  c->Invoke("Once", 0.25f);
  c->InvokeRepeating("Tick", 0.0f, 1.0f);  // first call in the first frame, then every second
  Frames(1, 0.1f);
  EXPECT_EQ(c->ticks, 1);
  EXPECT_EQ(c->once, 0);
  Frames(2, 0.1f);
  EXPECT_EQ(c->once, 1);
  Time::timeScale(0.0f);
  Frames(50, 0.1f);
  EXPECT_EQ(c->ticks, 1);
  Time::timeScale(1.0f);
  // Zero scale held the clock at 0.3, so these 30 frames reach 3.3 and pass the calls due at 1, 2
  // and 3, giving 1 + 3 = 4.
  Frames(30, 0.1f);  // t = 3.3
  EXPECT_EQ(c->ticks, 4);
  EXPECT_TRUE(c->IsInvoking("Tick"));
  c->CancelInvoke("Tick");
  EXPECT_FALSE(c->IsInvoking());
  Frames(20, 0.1f);
  EXPECT_EQ(c->ticks, 4);
}

TEST_F(InvokeTest, CallsSurviveDeactivationButNotDestroy) {
  auto* c = GameObject::Create("C")->AddComponent<Caller>();
  c->InvokeRepeating("Tick", 0.5f, 0.5f);
  c->gameObject()->SetActive(false);
  Frames(11, 0.1f);  // t = 1.1
  EXPECT_EQ(c->ticks, 2);
  int late = 0;
  c->Invoke("Late", 1.0f, [&] { ++late; });
  Destroy(c);
  Frames(20, 0.1f);
  EXPECT_EQ(late, 0);
  EXPECT_EQ(scene->invokes().count(), 0u);
}

TEST_F(InvokeTest, CancelAllFromInsideACallAndUnknownNamesLog) {
  auto* c = GameObject::Create("C")->AddComponent<Caller>();
  int n = 0;
  c->InvokeRepeating("Self", 0.1f, 0.1f, [&] {
    ++n;
    c->CancelInvoke();  // every delayed call cancels all pending ones
    // Scheduled after the cancel, so it survives: Self adds one, Next adds one, and n stops at 2.
    c->Invoke("Next", 0.1f, [&] { ++n; });
  });
  Frames(10, 0.1f);
  EXPECT_EQ(n, 2);
  // No Method registered this name and no callback is given.
  c->Invoke("Missing", 0.0f);
  Frames(1);
  EXPECT_TRUE(Logged("Missing"));
}

}  // namespace
}  // namespace swarm
