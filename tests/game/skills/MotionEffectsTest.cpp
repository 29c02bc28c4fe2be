/*
 * Checks three small components that animate an object's own transform, each against a different
 * clock. MoveDown slides between two local points on scaled time, AutoRota turns by a fixed step
 * per frame, and AutoScal pulses on real time. The tests set the time scale and the frame length
 * by hand, so the expected values can be worked out exactly.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"
#include "game/skills/AutoRota.h"
#include "game/skills/AutoScal.h"
#include "game/skills/MoveDown.h"
#include "tests/support/SceneFixture.h"

namespace swarm::test {
namespace {

using MotionEffectsTest = SceneFixture;

TEST_F(MotionEffectsTest, MoveDownSlidesInATenthOfASecondEachTimeItIsEnabled) {
  GameObject* parent = GameObject::Create("Effect");
  parent->transform()->position(Vector3(10.0f, 0.0f, 0.0f));
  GameObject* go = GameObject::Create("Blade");
  // Kept inactive while it is set up, so that the first enable already finds both end points in
  // place.
  go->SetActive(false);
  go->transform()->SetParent(parent->transform(), false);
  auto* down = go->AddComponent<MoveDown>();
  down->startPos = Vector3(0.0f, 2.0f, 0.0f);
  down->endPos = Vector3(0.0f, 0.0f, 1.0f);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    go->SetActive(true);
    EXPECT_EQ(go->transform()->localPosition(), Vector3(0.0f, 2.0f, 0.0f));
    EXPECT_EQ(down->t, 0.0f);
    // 0.025 s frames: a quarter of the way each.
    const float y[] = {1.5f, 1.0f, 0.5f, 0.0f, 0.0f};
    for (int i = 0; i < 5; ++i) {
      Frames(1, 0.025f);
      EXPECT_NEAR(go->transform()->localPosition().y, y[i], 1e-5f);
      // z rises from 0 to 1 while y falls from 2 to 0, so y = 1.5 goes with z = 0.25.
      EXPECT_NEAR(go->transform()->localPosition().z, 1.0f - y[i] / 2.0f, 1e-5f);
    }
    // The slide is in local space: the parent's x of 10 has to survive it.
    EXPECT_NEAR(go->transform()->position().x, 10.0f, 1e-5f);
    go->SetActive(false);
  }
}

TEST_F(MotionEffectsTest, MoveDownHoldsWhileTheGameIsPaused) {
  auto* down = GameObject::Create("Blade")->AddComponent<MoveDown>();
  // Set on an object that is already active, and the object must still stand there: the pause
  // stops the progress, not the placing at the start.
  down->startPos = Vector3(0.0f, 2.0f, 0.0f);
  Time::timeScale(0.0f);
  Frames(5, 0.025f);
  EXPECT_EQ(down->transform()->localPosition(), Vector3(0.0f, 2.0f, 0.0f));
}

TEST_F(MotionEffectsTest, AutoRotaAddsItsSpeedEveryFrameUnlessHeldBySlowTime) {
  struct Case {
    const char* name;
    bool byScal;
    float timeScale;
    float dt;
    float yawAfterThreeFrames;
  };
  // Three frames of 5 degrees make 15 whatever the frame length or time scale; only byScal
  // together with a slowed clock gives 0.
  const Case cases[] = {
      {"normal time", false, 1.0f, 1.0f / 60.0f, 15.0f},
      {"per frame, not per second", false, 1.0f, 0.1f, 15.0f},
      {"paused, not held", false, 0.0f, 1.0f / 60.0f, 15.0f},
      {"slowed, held", true, 0.2f, 1.0f / 60.0f, 0.0f},
      {"paused, held", true, 0.0f, 1.0f / 60.0f, 0.0f},
      {"normal time, held only when slow", true, 1.0f, 1.0f / 60.0f, 15.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Time::timeScale(c.timeScale);
    auto* rota = GameObject::Create("Ring")->AddComponent<AutoRota>();
    rota->speed = Vector3(0.0f, 5.0f, 0.0f);
    rota->byScal = c.byScal;
    Frames(3, c.dt);
    EXPECT_NEAR(rota->transform()->localEulerAngles().y, c.yawAfterThreeFrames, 1e-3f);
    Destroy(rota->gameObject());
  }
}

TEST_F(MotionEffectsTest, AutoScalPulsesInRealTimeEvenWhilePaused) {
  auto* scal = GameObject::Create("Glow")->AddComponent<AutoScal>();
  scal->speed = 1.0f;
  scal->addRange = 0.5f;
  Time::timeScale(0.0f);
  // Real time 0.25, 0.5, 0.75, 1.0: bounced into [0, 0.5].
  const float scale[] = {1.25f, 1.5f, 1.25f, 1.0f};
  // At 0.75 s the phase has turned back at 0.5 and is down to 0.25, so the scale is 1.25.
  for (float s : scale) {
    Frames(1, 0.25f);
    EXPECT_NEAR(scal->transform()->localScale().x, s, 1e-5f);
    EXPECT_NEAR(scal->transform()->localScale().y, s, 1e-5f);
    EXPECT_NEAR(scal->transform()->localScale().z, s, 1e-5f);
  }
  // With no range to bounce in, the scale has to be exactly one, although the clock has run on.
  scal->addRange = 0.0f;
  Frames(1, 0.25f);
  EXPECT_EQ(scal->transform()->localScale(), Vector3::one());
}

}  // namespace
}  // namespace swarm::test
