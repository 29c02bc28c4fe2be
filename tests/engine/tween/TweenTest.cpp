/*
 * Tests the tween core: timing, easing, loops, callbacks, killing and the lifetime of handles.
 * Most tests tween the fixture's x through a getter and setter, step time with Run and compare x
 * with a value worked out by hand; events records the order of callbacks. A Tween is a handle to a
 * record that can end and be reused before the handle does, so several tests go on using handles
 * after their tween has gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Mathf.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "tests/support/SceneFixture.h"

namespace swarm {
namespace {

// 1/64 s frames add up exactly, so times like 0.5 s land on a frame boundary.
constexpr float kDt = 1.0f / 64.0f;

class TweenTest : public test::SceneFixture {
 protected:
  // Sets no ease, so the default out-quad applies unless a test chains its own. The lambdas
  // capture this and reach x when the tween runs, which lets a test change x after creating the
  // tween.
  Tween ToX(float end, float duration) {
    return Tween::To<float>([this] { return x; }, [this](float v) { x = v; }, end, duration);
  }
  // Rounds to the nearest frame count, so times off the 1/64 s grid shift slightly: 0.3 s is 19.2
  // frames and runs as 19, or about 0.297 s.
  void Run(float seconds) { Frames(static_cast<int>(seconds / kDt + 0.5f), kDt); }

  float x = 0.0f;
  std::vector<std::string> events;
};

TEST_F(TweenTest, DefaultEaseIsOutQuadAndTheEndValueIsExact) {
  float linear = 0.0f;
  Tween a = ToX(10.0f, 1.0f);
  Tween b = Tween::To<float>([&] { return linear; }, [&](float v) { linear = v; }, 10.0f, 1.0f)
                .SetEase(Ease::Linear);
  Run(0.5f);
  // Out-quad at half time is 1 - (1 - 0.5)^2 = 0.75, so x is 7.5 where the linear tween is at 5.
  EXPECT_NEAR(x, 7.5f, 1e-4f);
  EXPECT_NEAR(linear, 5.0f, 1e-4f);
  EXPECT_TRUE(a.IsPlaying());
  Run(0.5f);
  // Compared without tolerance: the last step has to land on the end value itself, not on an
  // interpolation close to it.
  EXPECT_EQ(x, 10.0f);
  EXPECT_EQ(linear, 10.0f);
  EXPECT_FALSE(a.IsActive());
  EXPECT_FALSE(b.IsActive());
}

TEST_F(TweenTest, EveryValueTypeInterpolates) {
  Vector2 v2;
  Vector3 v3(1, 1, 1);
  Color c = Color::black();
  Quaternion q;
  // Takes the handle by value. The copy refers to the same tween, so the ease set here applies to
  // the one just created.
  auto linear = [](Tween t) { t.SetEase(Ease::Linear); };
  linear(Tween::To<Vector2>([&] { return v2; }, [&](Vector2 v) { v2 = v; }, Vector2(4, -2), 1));
  linear(Tween::To<Vector3>([&] { return v3; }, [&](Vector3 v) { v3 = v; }, Vector3(3, 5, -1), 1));
  linear(Tween::To<Color>([&] { return c; }, [&](Color v) { c = v; }, Color(1, 0.5f, 0, 0), 1));
  linear(Tween::To<Quaternion>([&] { return q; }, [&](Quaternion v) { q = v; },
                               Quaternion::Euler(0, 90, 0), 1));
  Run(0.5f);
  // Each component is half way between its start and end. For v3 that is (1, 1, 1) to (3, 5, -1),
  // giving (2, 3, 0); alpha goes from opaque black's 1 to 0, giving 0.5.
  EXPECT_EQ(v2, Vector2(2, -1));
  EXPECT_EQ(v3, Vector3(2, 3, 0));
  EXPECT_EQ(c, Color(0.5f, 0.25f, 0, 0.5f));
  // Spherical: half the angle, still a unit rotation.
  EXPECT_NEAR(Quaternion::Angle(q, Quaternion::identity()), 45.0f, 1e-2f);
  EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
}

TEST_F(TweenTest, DelayWaitsAndTheStartValueIsReadWhenItEnds) {
  ToX(10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
  Run(0.25f);
  EXPECT_EQ(x, 0.0f);
  x = 2.0f;  // changed during the delay: the tween starts from here
  // The first 0.25 s uses up the rest of the delay and the other 0.5 s is half the tween: 2 + (10
  // - 2) * 0.5 = 6. A start value read at creation would give 5.
  Run(0.25f + 0.5f);
  EXPECT_NEAR(x, 6.0f, 1e-4f);
  Run(0.5f);
  EXPECT_EQ(x, 10.0f);
}

TEST_F(TweenTest, CallbacksRunInOrderAndCompletionOnlyOnce) {
  int updates = 0;
  ToX(1.0f, 0.25f)
      .OnUpdate([&] { ++updates; })
      .OnComplete([&] { events.push_back("complete"); })
      .OnKill([&] { events.push_back("kill"); });
  Run(1.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"complete", "kill"}));
  // 0.25 s is 16 frames. The finishing frame still counts as an update, and the 48 frames after it
  // add none.
  EXPECT_EQ(updates, 16);
  EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, LoopTypes) {
  struct Case {
    const char* name;
    LoopType type;
    int loops;
    std::vector<std::pair<float, float>> probes;  // (time, x) with x tweened 0 -> 10 in 1 s
    float end;
  };
  // Yoyo runs its second loop backwards, so 1.25 s reads 7.5, and an even loop count ends at the
  // start value. Incremental starts each loop where the last one ended, so 1.25 s reads 10 + 2.5
  // and two loops end at 20.
  const Case cases[] = {
      {"Restart", LoopType::Restart, 3, {{0.25f, 2.5f}, {1.25f, 2.5f}, {2.5f, 5.0f}}, 10.0f},
      {"Yoyo odd", LoopType::Yoyo, 3, {{0.25f, 2.5f}, {1.25f, 7.5f}, {2.25f, 2.5f}}, 10.0f},
      {"Yoyo even", LoopType::Yoyo, 2, {{0.5f, 5.0f}, {1.75f, 2.5f}}, 0.0f},
      {"Incremental", LoopType::Incremental, 2, {{0.5f, 5.0f}, {1.25f, 12.5f}}, 20.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    x = 0.0f;
    int steps = 0;
    Tween t = ToX(10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnStepComplete([&] {
      ++steps;
    });
    float now = 0.0f;
    for (const auto& [at, expected] : c.probes) {
      // Runs only the time since the previous probe, so the probes of a case must be listed in
      // ascending order.
      Run(at - now);
      now = at;
      EXPECT_NEAR(x, expected, 1e-4f) << "at " << at;
    }
    // Goes 0.1 s past the end, which would expose an extra step or a value that moves on after the
    // last loop.
    Run(c.loops - now + 0.1f);
    EXPECT_NEAR(x, c.end, 1e-4f);
    EXPECT_EQ(steps, c.loops);
    EXPECT_FALSE(t.IsActive());
  }
}

TEST_F(TweenTest, ForeverLoopsKeepGoingAndIgnoreComplete) {
  Tween t = ToX(1.0f, 0.25f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
  Run(10.125f);
  // 10.125 s is 40.5 loops of 0.25 s. Forty are complete, and the next one runs forward and is
  // half way, so x is 0.5.
  EXPECT_NEAR(x, 0.5f, 1e-3f);
  // An endless tween has no final value to jump to, so Complete leaves it running and the loop
  // count unchanged.
  t.Complete();
  EXPECT_TRUE(t.IsActive());
  EXPECT_EQ(t.CompletedLoops(), 40);
}

TEST_F(TweenTest, RelativeAndFrom) {
  x = 3.0f;
  // The end value is added to the start: 3 + 10 = 13.
  ToX(10.0f, 1.0f).SetRelative();
  Run(1.0f);
  EXPECT_EQ(x, 13.0f);

  x = 3.0f;
  // From swaps the ends: x starts at 10 and returns to the 3 it held, passing 3 + 7 * 0.5 = 6.5
  // half way.
  ToX(10.0f, 1.0f).SetEase(Ease::Linear).From();
  EXPECT_EQ(x, 10.0f);  // jumps at once
  Run(0.5f);
  EXPECT_NEAR(x, 6.5f, 1e-4f);
  Run(0.5f);
  EXPECT_EQ(x, 3.0f);

  x = 3.0f;
  // With true the given value is an offset from the current one, so x starts at 3 + 10 = 13.
  ToX(10.0f, 1.0f).From(true);
  EXPECT_EQ(x, 13.0f);
  Run(1.0f);
  EXPECT_EQ(x, 3.0f);
}

TEST_F(TweenTest, KillByTargetAndKillAllRunCompletionOnlyWhenAsked) {
  int targetA = 0, targetB = 0;
  float y = 0.0f, z = 0.0f;
  auto complete = [&](const char* n) {
    // Captures the name pointer by value. The names passed are string literals, so the pointer
    // stays valid however late the callback runs.
    return [this, n] { events.push_back(std::string(n) + ".complete"); };
  };
  auto kill = [&](const char* n) {
    return [this, n] { events.push_back(std::string(n) + ".kill"); };
  };
  ToX(1.0f, 1.0f).SetTarget(&targetA).OnComplete(complete("x")).OnKill(kill("x"));
  Tween::To<float>([&] { return y; }, [&](float v) { y = v; }, 1.0f, 1.0f)
      .SetTarget(&targetA)
      .OnComplete(complete("y"))
      .OnKill(kill("y"));
  Tween tz = Tween::To<float>([&] { return z; }, [&](float v) { z = v; }, 1.0f, 1.0f)
                 .SetTarget(&targetB)
                 .OnComplete(complete("z"))
                 .OnKill(kill("z"));
  Run(0.25f);
  EXPECT_EQ(Tween::Kill(&targetA), 2);
  // A plain kill runs OnKill but not OnComplete, here in the order the tweens were created.
  EXPECT_EQ(events, (std::vector<std::string>{"x.kill", "y.kill"}));
  const float frozen = x;
  Run(0.25f);
  EXPECT_EQ(x, frozen);
  EXPECT_TRUE(tz.IsPlaying());

  events.clear();
  EXPECT_EQ(Tween::KillAll(), 1);
  EXPECT_EQ(events, (std::vector<std::string>{"z.kill"}));
  EXPECT_EQ(Tween::ActiveCount(), 0);

  // With complete: sent to the end, OnComplete, then OnKill.
  events.clear();
  ToX(5.0f, 1.0f).SetTarget(&targetA).OnComplete(complete("x")).OnKill(kill("x"));
  Run(0.25f);
  EXPECT_EQ(Tween::Kill(&targetA, true), 1);
  EXPECT_EQ(x, 5.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"x.complete", "x.kill"}));
  // The tween was removed by the kill above, so nothing is left under this target to count.
  EXPECT_EQ(Tween::Kill(&targetA), 0);
}

TEST_F(TweenTest, TimeScaleZeroFreezesScaledTweensOnly) {
  float real = 0.0f;
  ToX(10.0f, 1.0f).SetEase(Ease::Linear);
  Tween::To<float>([&] { return real; }, [&](float v) { real = v; }, 10.0f, 1.0f)
      .SetEase(Ease::Linear)
      .SetUpdate(true);
  // After this both are at 2.5. With time scale 0 only the tween using SetUpdate(true) goes on:
  // 0.25 + 0.5 = 0.75 s, or 7.5.
  Run(0.25f);
  Time::timeScale(0.0f);
  Run(0.5f);
  EXPECT_NEAR(x, 2.5f, 1e-4f);
  EXPECT_NEAR(real, 7.5f, 1e-4f);
  Time::timeScale(0.5f);
  Run(0.5f);
  EXPECT_NEAR(x, 5.0f, 1e-4f);  // half speed: 0.25 s of tween time
  EXPECT_EQ(real, 10.0f);
}

TEST_F(TweenTest, PausePlayRestartAndComplete) {
  // With auto-kill on, the tween would be gone once complete, and the later Restart calls would
  // have nothing to act on.
  Tween t = ToX(10.0f, 1.0f).SetEase(Ease::Linear).SetAutoKill(false);
  Run(0.25f);
  t.Pause();
  EXPECT_FALSE(t.IsPlaying());
  Run(0.5f);
  EXPECT_NEAR(x, 2.5f, 1e-4f);
  t.Play();
  Run(0.25f);
  EXPECT_NEAR(x, 5.0f, 1e-4f);
  t.Restart();
  // Restart writes the start value at once, without waiting for a frame.
  EXPECT_EQ(x, 0.0f);
  Run(0.25f);
  EXPECT_NEAR(x, 2.5f, 1e-4f);
  int completions = 0;
  t.OnComplete([&] { ++completions; });
  t.Complete();
  EXPECT_EQ(x, 10.0f);
  EXPECT_EQ(completions, 1);
  // Auto-kill off: it stays, complete and not playing, and can run again.
  EXPECT_TRUE(t.IsActive());
  EXPECT_TRUE(t.IsComplete());
  EXPECT_FALSE(t.IsPlaying());
  // Completing a finished tween must not run its callback again. A restart does allow it to fire
  // once more, which the last check counts.
  t.Complete();
  EXPECT_EQ(completions, 1);
  t.Restart(false);
  Run(1.0f);
  EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, HandlesStaySafeAfterTheTweenIsGone) {
  Tween done = ToX(1.0f, 0.25f);
  Run(0.5f);
  ASSERT_FALSE(done.IsActive());
  // The record is recycled for the next tween; the old handle must not reach it.
  float y = 0.0f;
  Tween next = Tween::To<float>([&] { return y; }, [&](float v) { y = v; }, 1.0f, 1.0f);
  EXPECT_EQ(done.Get(), nullptr);
  done.Kill();
  done.Pause();
  done.Complete();
  // If this callback were stored on the recycled record, it would fail the test when next finishes
  // in the Run below.
  done.SetEase(Ease::InBack).SetLoops(3).OnComplete([] {
    FAIL() << "stale handle reached a tween";
  });
  EXPECT_FALSE(done.IsPlaying());
  EXPECT_EQ(done.Duration(), 0.0f);
  EXPECT_TRUE(next.IsPlaying());
  Run(1.0f);
  EXPECT_EQ(y, 1.0f);
  EXPECT_FALSE(Tween().IsActive());
}

TEST_F(TweenTest, CallbacksMayKillAndCreateTweens) {
  Tween self;
  int updates = 0;
  // self is declared before the assignment so that the lambda can capture it by reference and see
  // the real handle by the time it runs.
  self = ToX(10.0f, 1.0f).OnUpdate([&] {
    if (++updates == 3) self.Kill();
  });
  float y = 0.0f;
  // Creates a tween from inside a completion callback, while the frame's tweens are being worked
  // through. The new one must survive this frame and must not have changed y by the checks below.
  Tween::To<float>([&] { return y; }, [&](float v) { y = v; }, 1.0f, 0.25f).OnComplete([&] {
    Tween::KillAll();  // kills nothing else alive but must not upset the pass
    Tween::To<float>([&] { return y; }, [&](float v) { y = v; }, 2.0f, 0.25f);
  });
  Run(0.25f);
  // Sixteen frames ran, but the kill from inside the third update stopped the rest.
  EXPECT_EQ(updates, 3);
  EXPECT_FALSE(self.IsActive());
  EXPECT_EQ(y, 1.0f);
  EXPECT_EQ(Tween::ActiveCount(), 1);
  // 19 frames, enough for the 16 that the second tween needs.
  Run(0.3f);
  EXPECT_EQ(y, 2.0f);
}

TEST_F(TweenTest, DestroyedTargetStopsTheTweenWithoutTouchingIt) {
  GameObject* go = GameObject::Create("Mover");
  int completions = 0, kills = 0;
  Tween t = DOMove(go->transform(), Vector3(10, 0, 0), 1.0f)
                .OnComplete([&] { ++completions; })
                .OnKill([&] { ++kills; });
  // Still waiting in its delay when the object is destroyed, so both a running and a waiting tween
  // are covered.
  Tween scale = DOScale(go->transform(), 2.0f, 1.0f).SetDelay(0.5f);
  Run(0.25f);
  EXPECT_GT(go->transform()->position().x, 0.0f);
  Destroy(go);
  Run(1.0f);  // the object is freed at the end of the next frame; the tweens then stop
  EXPECT_FALSE(t.IsActive());
  EXPECT_FALSE(scale.IsActive());
  // Losing the target ends a tween like a kill: OnKill runs once and OnComplete does not.
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(kills, 1);
}

TEST_F(TweenTest, CurveEaseMapsProgressOntoTheCurveTimeAxis) {
  // Ease in and out over curve time 0..2: progress 0.25 reads the curve at 0.5.
  ToX(1.0f, 1.0f).SetEase(AnimationCurve::EaseInOut(0, 0, 2, 1));
  Run(0.25f);
  // Curve time 0.5 is a quarter of the way along 0..2, and the smooth curve gives 3 * 0.25^2 - 2 *
  // 0.25^3 = 0.15625.
  EXPECT_NEAR(x, 0.15625f, 1e-4f);
  Run(0.75f);
  EXPECT_EQ(x, 1.0f);
}

TEST_F(TweenTest, BadDurationsLogAndCountAsZero) {
  Tween t = ToX(4.0f, -1.0f);
  EXPECT_TRUE(Logged("duration"));
  EXPECT_EQ(t.Duration(), 0.0f);
  // A zero-length tween still goes through a frame: it writes its end value and finishes in the
  // first one.
  Frames(1, kDt);
  EXPECT_EQ(x, 4.0f);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, TweensDieWithTheirScene) {
  Tween t = ToX(1.0f, 1.0f);
  ASSERT_TRUE(t.IsActive());
  // Destroys the scene while the tween is running. The handle lives on and must report inactive,
  // and Kill on it must do nothing.
  scene.reset();
  EXPECT_FALSE(t.IsActive());
  t.Kill();
}

}  // namespace
}  // namespace swarm
