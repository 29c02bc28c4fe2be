/*
 * Plays sequences frame by frame and checks where their children and callbacks fall on the
 * timeline. Children tween the fixture's x and y through references, callbacks add names to
 * events, and Run advances both together. Most tests build a sequence, stop at a chosen time and
 * compare the values with ones worked out by hand. The rest cover loops, nesting, and what happens
 * when a sequence is killed or completed or a target is destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "tests/support/SceneFixture.h"

namespace swarm {
namespace {

// Exact in binary, so times such as 0.625 s fall precisely on a frame.
constexpr float kDt = 1.0f / 64.0f;

class SequenceTest : public test::SceneFixture {
 protected:
  // Captures v by reference, so the variable must outlive the tween; the fixture's fields do. The
  // start value comes from the getter rather than an argument, which lets a later child continue
  // from where an earlier one left v.
  Tween Linear(float& v, float end, float duration) {
    return Tween::To<float>([&v] { return v; }, [&v](float n) { v = n; }, end, duration)
        .SetEase(Ease::Linear);
  }
  std::function<void()> Note(const std::string& what) {
    return [this, what] { events.push_back(what); };
  }
  void Run(float seconds, float dt = kDt) { Frames(static_cast<int>(seconds / dt + 0.5f), dt); }

  float x = 0.0f;
  float y = 0.0f;
  std::vector<std::string> events;
};

TEST_F(SequenceTest, AppendIntervalCallbackAndJoinPlayInOrder) {
  Sequence s = Tween::Sequence();
  s.AppendCallback(Note("start"))
      .Append(Linear(x, 1.0f, 0.5f))
      .AppendInterval(0.25f)
      .AppendCallback(Note("mid"))
      .Append(Linear(x, 3.0f, 0.5f))  // starts from where the first left x
      .Join(Linear(y, 5.0f, 0.25f))
      .OnComplete(Note("done"));
  // 0.5 + 0.25 + 0.5 = 1.25. The joined tween starts together with the one before it and is
  // shorter, so it adds nothing.
  EXPECT_FLOAT_EQ(s.Duration(), 1.25f);
  Frames(1, kDt);
  EXPECT_EQ(events, (std::vector<std::string>{"start"}));
  // One frame has already run, so it is taken off to land on t = 0.25.
  Run(0.25f - kDt);
  EXPECT_NEAR(x, 0.5f, 1e-4f);
  Run(0.375f);  // t = 0.625, inside the interval
  EXPECT_EQ(x, 1.0f);
  EXPECT_EQ(events.size(), 1u);
  Run(0.125f);  // t = 0.75
  EXPECT_EQ(events, (std::vector<std::string>{"start", "mid"}));
  Run(0.125f);  // t = 0.875
  // The second x tween began at 0.75 and is a quarter done: 1 + 2 * 0.25. The joined y is halfway
  // to 5.
  EXPECT_NEAR(x, 1.5f, 1e-4f);
  EXPECT_NEAR(y, 2.5f, 1e-4f);
  Run(0.125f);
  EXPECT_EQ(y, 5.0f);
  Run(0.25f);
  EXPECT_EQ(x, 3.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"start", "mid", "done"}));
  EXPECT_FALSE(s.IsActive());
}

// The box and buff-button wiggle: +8 degrees in 0.15 s, -8 in 0.15 s, back to 0 in 0.05 s.
TEST_F(SequenceTest, ZRotationWiggle) {
  Transform* box = GameObject::Create("Box")->transform();
  // Measures the signed angle from zero, so a turn to -8 degrees compares as -8 even where the
  // Euler angle reads 352.
  auto z = [box] { return Mathf::DeltaAngle(0.0f, box->localEulerAngles().z); };
  bool done = false;
  Tween::Sequence()
      .Append(DOLocalRotate(box, Vector3(0, 0, 8), 0.15f))
      .Append(DOLocalRotate(box, Vector3(0, 0, -8), 0.15f))
      .Append(DOLocalRotate(box, Vector3(0, 0, 0), 0.05f))
      .OnComplete([&] { done = true; });
  const float dt = 0.0125f;
  Run(0.075f, dt);
  EXPECT_NEAR(z(), 6.0f, 0.01f);  // out-quad: three quarters of the way at half time
  Run(0.075f, dt);
  EXPECT_NEAR(z(), 8.0f, 0.01f);
  Run(0.075f, dt);
  EXPECT_NEAR(z(), -4.0f, 0.01f);  // 8 - 16 * 0.75
  Run(0.075f, dt);
  EXPECT_NEAR(z(), -8.0f, 0.01f);
  EXPECT_FALSE(done);
  Run(0.05f, dt);
  EXPECT_NEAR(z(), 0.0f, 0.01f);
  EXPECT_TRUE(done);
}

TEST_F(SequenceTest, LoopsRestartRewindAndYoyoPlaysBackwards) {
  int marks = 0;
  Tween::Sequence().Append(Linear(x, 1.0f, 0.5f)).AppendCallback([&] { ++marks; }).SetLoops(3);
  Run(0.625f);
  EXPECT_NEAR(x, 0.25f, 1e-4f);  // second loop, started over from 0
  EXPECT_EQ(marks, 1);
  Run(1.0f);
  EXPECT_EQ(x, 1.0f);
  EXPECT_EQ(marks, 3);

  // A restart sends every child back, also those the new loop has not reached yet.
  x = 0.0f;
  Tween::Sequence().Append(Linear(x, 1.0f, 0.5f)).Append(Linear(y, 1.0f, 0.5f)).SetLoops(2);
  // One loop lasts 1 s, so this is 0.125 s into the second: x is at a quarter again, while y is
  // back at 0 although its turn has not come.
  Run(1.125f);
  EXPECT_NEAR(x, 0.25f, 1e-4f);
  EXPECT_EQ(y, 0.0f);
  Run(1.0f);
  EXPECT_EQ(y, 1.0f);

  // Yoyo: the second loop plays the children backwards; callbacks fire as the playhead
  // crosses them, once at each turning point.
  x = y = 0.0f;
  int atStart = 0, atMiddle = 0, atEnd = 0;
  Sequence yoyo = Tween::Sequence();
  yoyo.AppendCallback([&] { ++atStart; })
      .Append(Linear(x, 1.0f, 0.5f))
      .AppendCallback([&] { ++atMiddle; })
      .Append(Linear(y, 1.0f, 0.5f))
      .AppendCallback([&] { ++atEnd; })
      .SetLoops(2, LoopType::Yoyo);
  // The playhead turned at 1.0 and has run back to 0.75, where y is half undone and x is still
  // complete.
  Run(1.25f);
  EXPECT_EQ(x, 1.0f);
  EXPECT_NEAR(y, 0.5f, 1e-4f);
  Run(0.5f);
  EXPECT_NEAR(x, 0.5f, 1e-4f);
  EXPECT_EQ(y, 0.0f);
  Run(0.5f);
  EXPECT_EQ(x, 0.0f);
  EXPECT_FALSE(yoyo.IsActive());
  // The start and middle callbacks are crossed once in each direction. The end is a turning point,
  // so its callback fires once.
  EXPECT_EQ(atStart, 2);
  EXPECT_EQ(atMiddle, 2);
  EXPECT_EQ(atEnd, 1);
}

TEST_F(SequenceTest, FinishedChildrenAreLeftAlone) {
  int firstUpdates = 0, secondUpdates = 0;
  Tween::Sequence()
      .Append(Linear(x, 1.0f, 0.25f).OnUpdate([&] { ++firstUpdates; }))
      .Append(Linear(x, 2.0f, 0.5f).OnUpdate([&] { ++secondUpdates; }));
  Run(1.0f);
  // 0.25 s at 64 frames per second.
  EXPECT_EQ(firstUpdates, 16);   // its frames only, not again while the second one runs
  EXPECT_EQ(secondUpdates, 33);  // from the frame the first one ends in, where it starts
  EXPECT_EQ(x, 2.0f);
}

TEST_F(SequenceTest, InsertPrependAndDelaysPlaceTweensOnTheTimeline) {
  Sequence s = Tween::Sequence();
  s.Insert(0.5f, Linear(x, 1.0f, 0.25f))
      .Prepend(Linear(y, 1.0f, 0.25f).SetDelay(0.25f))  // occupies 0.25..0.5, x moves to 1.0
      .InsertCallback(0.0f, Note("zero"))
      .PrependInterval(0.25f);
  // The prepended tween takes 0.5 s including its delay, pushing x from 0.5 to 1.0. The prepended
  // interval then shifts everything by 0.25, so y runs from 0.5 to 0.75 and x from 1.25 to 1.5,
  // where the sequence ends.
  EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
  Run(0.125f);
  EXPECT_TRUE(events.empty());  // the callback moved to 0.25
  Run(0.375f);
  EXPECT_EQ(events, (std::vector<std::string>{"zero"}));
  EXPECT_EQ(y, 0.0f);
  Run(0.125f);
  EXPECT_NEAR(y, 0.5f, 1e-4f);
  Run(0.625f);  // t = 1.25
  EXPECT_EQ(x, 0.0f);
  Run(0.125f);
  EXPECT_NEAR(x, 0.5f, 1e-4f);
}

TEST_F(SequenceTest, NestedSequencesAndChildrenAreControlledByTheirParent) {
  Tween inner = Linear(y, 1.0f, 0.5f);
  Sequence child = Tween::Sequence();
  child.AppendInterval(0.25f).Append(inner);
  Tween first = Linear(x, 1.0f, 0.5f);
  Sequence s = Tween::Sequence();
  s.Append(first).Append(child);
  EXPECT_FLOAT_EQ(s.Duration(), 1.25f);
  // Neither call has an effect on a child, since its parent drives it: x still reaches 1 below.
  first.Kill();
  first.Pause();
  s.Append(first);  // already in a sequence
  EXPECT_TRUE(Logged("already in a sequence"));
  Run(1.0f);
  EXPECT_EQ(x, 1.0f);
  // The nested sequence starts at 0.5 and waits until 0.75, so at 1.0 its tween is halfway.
  EXPECT_NEAR(y, 0.5f, 1e-4f);
  EXPECT_TRUE(inner.IsPlaying());
  s.AppendInterval(1.0f);
  EXPECT_TRUE(Logged("already started"));
  Run(0.25f);
  EXPECT_EQ(y, 1.0f);
  EXPECT_FALSE(inner.IsActive());  // died with the sequence
}

TEST_F(SequenceTest, KillAllAndCompleteReachTheChildren) {
  int childCompletes = 0;
  Sequence s = Tween::Sequence();
  s.Append(Linear(x, 2.0f, 0.5f).OnComplete([&] { ++childCompletes; }))
      .AppendCallback(Note("inner"))
      .Append(Linear(y, 3.0f, 0.5f))
      .OnComplete(Note("done"))
      .OnKill(Note("kill"));
  Run(0.25f);
  // Both tweens jump to their end values, including y, which had not started. The outer completion
  // and kill callbacks still fire, in that order.
  s.Complete();  // inner callbacks skipped unless asked for
  EXPECT_EQ(x, 2.0f);
  EXPECT_EQ(y, 3.0f);
  EXPECT_EQ(childCompletes, 0);
  EXPECT_EQ(events, (std::vector<std::string>{"done", "kill"}));

  events.clear();
  x = y = 0.0f;
  Tween child = Linear(y, 1.0f, 0.5f);
  Tween::Sequence().Append(Linear(x, 1.0f, 0.5f)).Append(child).OnComplete(Note("done"));
  Run(0.25f);
  // The count covers the sequence alone, though its children die with it.
  EXPECT_EQ(Tween::KillAll(), 1);
  EXPECT_FALSE(child.IsActive());
  Run(1.0f);
  EXPECT_NEAR(x, 0.5f, 1e-4f);
  EXPECT_EQ(y, 0.0f);
  EXPECT_TRUE(events.empty());
}

TEST_F(SequenceTest, ACallbackKillingItsSequenceStopsTheRest) {
  Sequence s = Tween::Sequence();
  // The join lines up with the callback at 0.25, not with the first tween, so the kill comes
  // before y has moved. The lambda holds s by reference, so s must stay in scope while the frames
  // run.
  s.Append(Linear(x, 1.0f, 0.25f)).AppendCallback([&] { s.Kill(); }).Join(Linear(y, 1.0f, 0.25f));
  Run(1.0f);
  EXPECT_EQ(x, 1.0f);
  EXPECT_EQ(y, 0.0f);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, AChildWhoseTargetIsDestroyedIsSkipped) {
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B");
  Sequence s = Tween::Sequence();
  s.Append(DOMoveX(a->transform(), 1.0f, 0.5f)).Join(DOMoveX(b->transform(), 1.0f, 0.5f));
  Run(0.25f);
  // Destroyed halfway through; the sequence must still carry the other object to its end and then
  // finish.
  Destroy(a);
  Run(0.5f);
  EXPECT_EQ(b->transform()->position().x, 1.0f);
  EXPECT_FALSE(s.IsActive());
}

}  // namespace
}  // namespace swarm
