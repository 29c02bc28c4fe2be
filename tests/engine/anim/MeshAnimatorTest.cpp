/*
 * Checks the playback of named clips: which clip starts, how its time advances, loops or ends, and
 * what Play does with a repeated or unknown name. The tests let simulated time pass with Seconds
 * and then read time(), in clip seconds, or normalizedTime(), the fraction of the clip's length.
 * Clip lengths come from MakeMonster, so changing them there changes the expected numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/MeshAnimator.h"
#include "engine/time/Time.h"
#include "tests/engine/anim/AnimFixture.h"

namespace swarm {
namespace {

class MeshAnimatorTest : public test::AnimFixture {
 protected:
  // A monster's baked clips, set before the object wakes as a template would.
  MeshAnimator* MakeMonster(const std::string& defaultClip = "") {
    scene->BeginConstruction();
    GameObject* go = GameObject::Create("Monster");
    auto* m = go->AddComponent<MeshAnimator>();
    m->AddClip("Idle", 1.0f);
    m->AddClip("Run", 0.5f);
    // The last argument turns looping off: Attack and Die run once and stop.
    m->AddClip("Attack", 0.8f, false);
    m->AddClip("Die", 1.0f, false);
    m->defaultClip(defaultClip);
    scene->EndConstruction();
    return m;
  }
};

TEST_F(MeshAnimatorTest, PlaysItsDefaultClipFromTheFirstFrame) {
  EXPECT_EQ(MakeMonster()->currentClip(), "Idle");
  MeshAnimator* m = MakeMonster("Run");
  EXPECT_EQ(m->currentClip(), "Run");
  EXPECT_TRUE(m->isPlaying());
  m->gameObject()->SetActive(false);
  // Play on an inactive object neither advances nor survives: switching the object on starts the
  // default clip, not Die.
  m->Play("Die");
  Seconds(0.5f);  // inactive: does not advance
  EXPECT_FLOAT_EQ(m->time(), 0.0f);
  m->gameObject()->SetActive(true);  // back to the default clip from its start
  EXPECT_EQ(m->currentClip(), "Run");
}

TEST_F(MeshAnimatorTest, PlayByNameRestartsOnlyAnotherClip) {
  MeshAnimator* m = MakeMonster();
  m->Play("Run");
  Seconds(0.2f);
  m->Play("Run");  // already playing: keeps going
  EXPECT_NEAR(m->time(), 0.2f, 1e-4f);
  EXPECT_NEAR(m->normalizedTime(), 0.4f, 1e-4f);
  // 0.2 + 0.4 = 0.6 s wraps past the 0.5 s length to 0.1 s, which is 0.2 of the clip.
  Seconds(0.4f);  // loops: 0.6 s into a 0.5 s clip
  EXPECT_NEAR(m->normalizedTime(), 0.2f, 1e-3f);
  EXPECT_TRUE(m->IsPlaying("Run"));
  m->Play("Attack");
  EXPECT_FLOAT_EQ(m->time(), 0.0f);
  EXPECT_FALSE(m->IsPlaying("Run"));
}

TEST_F(MeshAnimatorTest, AnUnknownClipLogsOnceAndKeepsTheCurrentOne) {
  MeshAnimator* m = MakeMonster();
  m->Play("Run");
  Seconds(0.1f);
  // Four failed requests must give a single log line, and none may disturb the running clip or its
  // time.
  for (int i = 0; i < 4; ++i) m->Play("Walk");
  EXPECT_EQ(m->currentClip(), "Run");
  EXPECT_TRUE(m->isPlaying());
  EXPECT_NEAR(m->time(), 0.1f, 1e-4f);
  EXPECT_EQ(CountLogged("no clip 'Walk'; keeping 'Run'"), 1);
}

TEST_F(MeshAnimatorTest, AOneShotClipEndsOnceAndHoldsItsLastFrame) {
  MeshAnimator* m = MakeMonster();
  std::vector<std::string> finished;
  m->OnClipFinished.Add([&](const std::string& clip) { finished.push_back(clip); });
  m->Play("Attack");
  Seconds(0.7f);
  EXPECT_TRUE(m->isPlaying());
  EXPECT_TRUE(finished.empty());
  // 1.7 s in total is far past the 0.8 s clip, yet the time holds at the end and the handler is
  // called just once.
  Seconds(1.0f);
  EXPECT_FALSE(m->isPlaying());
  EXPECT_FLOAT_EQ(m->normalizedTime(), 1.0f);
  EXPECT_EQ(finished, std::vector<std::string>{"Attack"});
  m->Play("Attack");  // a finished clip plays again from the start
  EXPECT_TRUE(m->isPlaying());
  EXPECT_FLOAT_EQ(m->normalizedTime(), 0.0f);
}

TEST_F(MeshAnimatorTest, TimeScaleZeroFreezesAndSpeedScales) {
  MeshAnimator* m = MakeMonster();
  m->speed(2.0f);
  // Speed multiplies the elapsed time: 0.25 s × 2 = 0.5 s of clip.
  Seconds(0.25f);
  EXPECT_NEAR(m->time(), 0.5f, 1e-3f);
  Time::timeScale(0.0f);
  Seconds(1.0f);
  EXPECT_NEAR(m->time(), 0.5f, 1e-3f);
  m->useUnscaledTime(true);
  // Unscaled time ignores the zero time scale but still obeys speed: 0.5 + 0.1 × 2 = 0.7. The
  // second spent frozen is not made up.
  Seconds(0.1f);
  EXPECT_NEAR(m->time(), 0.7f, 1e-3f);
}

}  // namespace
}  // namespace swarm
