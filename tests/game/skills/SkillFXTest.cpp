/*
 * Checks the timed zone attack of SkillFX: its range, six strikes, camera widening and finish
 * callback. The tests start it, step the scene to chosen times and measure lost life in multiples
 * of the first strike.
 */
#include <gtest/gtest.h>

#include "engine/anim/Camera.h"
#include "engine/anim/ParticleSystem.h"
#include "game/player/Joystick.h"
#include "game/skills/SkillFX.h"
#include "tests/game/skills/ReleaserFixture.h"

namespace swarm::test {
namespace {

class Ultimate : public ReleaserTest {
 protected:
  void SetUp() override {
    ReleaserTest::SetUp();
    fx = BuildSkillBullets::BuildSkillFX();
    ASSERT_NE(fx, nullptr);
    // Without swords the dummies lose life to the strikes alone.
    hero->swordCount(0);
    hero->tempattack = 100.0f;
    // This one stands √18 ≈ 4.2 from the hero, inside the range of 7; the other, at 12, is
    // outside.
    near = Dummy(Vector3(3.0f, 0.0f, 3.0f));
    far = Dummy(Vector3(12.0f, 0.0f, 0.0f));
    h.Frames(1);
  }
  // Must match the life that Dummy gives.
  int Lost(const Enemy* e) const { return 1000000 - e->curryHP; }

  SkillFX* fx = nullptr;
  Enemy* near = nullptr;
  Enemy* far = nullptr;
};

TEST_F(Ultimate, StrikesTheZoneSixTimesWhileASecondStartIsIgnored) {
  EXPECT_FALSE(fx->gameObject()->activeSelf());
  int first = 0, second = 0;
  fx->StartSkill(hero->transform(), [&first] { ++first; });
  EXPECT_TRUE(fx->gameObject()->activeSelf());
  EXPECT_TRUE(fx->animing);
  EXPECT_FLOAT_EQ(fx->range, 7.0f);  // hero rank 0 in a run
  if (Joystick::instance) {
    EXPECT_FALSE(Joystick::instance->isActived);
  }

  h.Seconds(1.0f);
  fx->StartSkill(hero->transform(), [&second] { ++second; });
  h.Seconds(1.2f);  // 2.2 s: the first strike is in, the view wide
  ASSERT_GT(Lost(near), 0);
  const int strike = Lost(near);
  EXPECT_NEAR(Camera::main()->fieldOfView(), SkillFX::kFovWide, 0.01f);

  h.Seconds(2.2f);  // 4.4 s: five strikes
  EXPECT_EQ(Lost(near), 5 * strike);
  EXPECT_TRUE(fx->animing);
  // Still running, so this start and its callback are dropped as well.
  fx->StartSkill(hero->transform(), [&second] { ++second; });
  h.Seconds(0.2f);  // 4.6 s: the sixth
  EXPECT_EQ(Lost(near), 6 * strike);
  EXPECT_EQ(Lost(far), 0);
  EXPECT_FALSE(fx->animing);

  h.Seconds(0.5f);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  EXPECT_NEAR(Camera::main()->fieldOfView(), SkillFX::kFovNormal, 0.01f);
  EXPECT_FALSE(fx->gameObject()->activeSelf());

  // Once finished it can start again, and six more strikes make 12.
  fx->StartSkill(hero->transform(), [&second] { ++second; });
  EXPECT_TRUE(fx->animing);
  h.Seconds(5.0f);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(Lost(near), 12 * strike);
}

TEST_F(Ultimate, OnTheHomeScreenTheZoneIsWider) {
  gm->mStatus = GameStatus::idle;
  h.Frames(1);
  // Neither a hero nor a callback is needed for the skill to run to its end.
  fx->StartSkill(nullptr, nullptr);
  EXPECT_FLOAT_EQ(fx->range, 10.0f);
  EXPECT_FLOAT_EQ(fx->drop->transform()->localScale().x, 1.0f);
  h.Seconds(5.0f);
  EXPECT_FALSE(fx->animing);
}

}  // namespace
}  // namespace swarm::test
