/*
 * Poisons a monster and checks on which frame each tick lands, what it deals and what ends it.
 * InitPoison switches on the debuff child and starts the ticking; each tick reaches
 * PoisonProbe::TakeDamage, which notes the hit with its frame before the normal damage is applied.
 * With frames of 0.25 s and rate 1, four frames make one tick, so the expected times are whole
 * frame numbers. The poison ends when its time is up, when the monster dies or is deactivated, or
 * through ReSetStatus.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "game/devtools/TestManager.h"
#include "game/enemies/Enemy.h"
#include "game/skills/Debuff.h"
#include "tests/support/SceneFixture.h"

namespace swarm::test {
namespace {

// Quarter-second frames: a tick every fourth frame at rate 1, with no rounding drift.
constexpr float kDt = 0.25f;

// One hit as it was passed to TakeDamage, before the monster's own factor, with the frame it came
// on.
struct Hit {
  int hit;
  bool crit;
  WeaponType type;
  bool hitBack;
  bool frozen;
  long long frame;
};

// A monster that notes every hit it takes before taking it as monsters do.
class PoisonProbe : public Enemy {
 public:
  std::vector<Hit> hits;
  void TakeDamage(int hit, bool crit, WeaponType type, bool hitBack, bool frozen) override {
    hits.push_back({hit, crit, type, hitBack, frozen, Time::frameCount()});
    Enemy::TakeDamage(hit, crit, type, hitBack, frozen);
  }
};

// A monster with its debuff child, inactive as on the templates; no run controller, so every
// hit counts.
class DebuffTest : public SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    // The attack factor is static, so a value set by one test would otherwise carry over into the
    // next.
    TestManager::ResetStatics();
    GameObject* go = GameObject::Create("Monster");
    go->tag("Enemy");
    monster = go->AddComponent<PoisonProbe>();
    monster->hp = monster->curryHP = 1000;
    GameObject* child = GameObject::Create("Debuff");
    child->transform()->SetParent(go->transform(), false);
    // Switched off before Debuff is added, so it is up to InitPoison or Show to activate it.
    child->SetActive(false);
    debuff = child->AddComponent<Debuff>();
    debuff->type = DebuffType::Poison;
    debuff->poisonFX = child->AddComponent<ParticleSystem>();
    monster->Poison = debuff;
    Frames(1, kDt);
  }
  void TearDown() override {
    SceneFixture::TearDown();
    TestManager::ResetStatics();
  }
  GameObject* DebuffObject() const { return debuff->gameObject(); }

  PoisonProbe* monster = nullptr;
  Debuff* debuff = nullptr;
};

TEST_F(DebuffTest, RateOneForTenSecondsTicksTenTimesTheFirstOneSecondAfter) {
  const long long poisonedAt = Time::frameCount();
  debuff->InitPoison(monster->gameObject(), 7.0f, 1.0f, 10.0f);
  EXPECT_TRUE(DebuffObject()->activeSelf());
  EXPECT_TRUE(debuff->poisoning);
  EXPECT_EQ(debuff->target.get(), monster->gameObject());

  // Three frames are 0.75 s, still short of the first tick; the fourth completes the second.
  Frames(3, kDt);
  EXPECT_TRUE(monster->hits.empty());
  Frames(1, kDt);
  ASSERT_EQ(monster->hits.size(), 1u);
  EXPECT_TRUE(debuff->poisonFX->isPlaying());

  // 44 frames, or 11 s, have now passed: one second beyond the poison, so an eleventh tick would
  // show.
  Frames(40, kDt);
  ASSERT_EQ(monster->hits.size(), 10u);
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    const Hit& h = monster->hits[static_cast<std::size_t>(i)];
    // Ticks fall 4, 8 and so on up to 40 frames after the poisoning; the one at exactly 10 s still
    // counts.
    EXPECT_EQ(h.frame, poisonedAt + 4 * (i + 1));
    EXPECT_EQ(h.hit, 7);
    EXPECT_FALSE(h.crit);
    EXPECT_EQ(h.type, WeaponType::Poison);
    EXPECT_FALSE(h.hitBack);
    EXPECT_FALSE(h.frozen);
  }
  EXPECT_EQ(monster->curryHP, 1000 - 70);
  EXPECT_FALSE(DebuffObject()->activeSelf());
  EXPECT_FALSE(debuff->poisoning);
}

TEST_F(DebuffTest, ASecondPoisoningRestartsTheTimeWithItsOwnDamageAndNeverStacks) {
  const long long poisonedAt = Time::frameCount();
  debuff->InitPoison(monster->gameObject(), 5.0f, 1.0f, 10.0f);
  Frames(20, kDt);
  ASSERT_EQ(monster->hits.size(), 5u);
  // Poisoned again right after the fifth tick, with five seconds of the first poison left.
  debuff->InitPoison(monster->gameObject(), 8.0f, 1.0f, 10.0f);
  // The timer is set back to 10, not raised to 15.
  EXPECT_EQ(debuff->poisonTimer, 10.0f);
  Frames(60, kDt);
  // Five ticks of 5, then ten seconds of 8 from the second hit: still one tick a second.
  ASSERT_EQ(monster->hits.size(), 15u);
  for (std::size_t i = 0; i < monster->hits.size(); ++i) {
    SCOPED_TRACE(i);
    // The rhythm carries on across the second poisoning, without a doubled or skipped tick.
    EXPECT_EQ(monster->hits[i].frame, poisonedAt + 4 * static_cast<long long>(i + 1));
    EXPECT_EQ(monster->hits[i].hit, i < 5 ? 5 : 8);
  }
  EXPECT_FALSE(DebuffObject()->activeSelf());
}

TEST_F(DebuffTest, TickDamageIsTruncatedBeforeTheMonstersOwnFactor) {
  // A factor above 1 makes the order of truncating and multiplying visible.
  TestManager::playerAttack = 1.5f;
  struct Case {
    float hurt;
    int hit;
    int removed;
  };
  // 2.9 is cut to 2 and then becomes 3; multiplying first would give 4.35 and remove 4. 0.9 is cut
  // to 0, yet the hit is still delivered.
  const Case cases[] = {{0.9f, 0, 0}, {2.9f, 2, 3}, {10.0f, 10, 15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hurt);
    // The cases share one monster, so the hits are cleared and the life is read afresh for each.
    monster->hits.clear();
    const int before = monster->curryHP;
    debuff->InitPoison(monster->gameObject(), c.hurt, 1.0f, 1.0f);
    // Six frames are 1.5 s, enough for the single tick of a one-second poison and for its end.
    Frames(6, kDt);
    ASSERT_EQ(monster->hits.size(), 1u);
    EXPECT_EQ(monster->hits[0].hit, c.hit);
    EXPECT_EQ(before - monster->curryHP, c.removed);
    EXPECT_FALSE(debuff->poisoning);
  }
}

TEST_F(DebuffTest, PoisonEndsWithTheMonster) {
  // Two ticks of 600 kill a monster of 1000; the next tick finds it dying and stops.
  debuff->InitPoison(monster->gameObject(), 600.0f, 1.0f, 10.0f);
  // Two seconds bring two ticks, 1200 damage against 1000 life.
  Frames(8, kDt);
  EXPECT_TRUE(monster->isDie);
  Frames(8, kDt);
  EXPECT_EQ(monster->hits.size(), 2u);
  EXPECT_FALSE(debuff->poisoning);
  EXPECT_FALSE(DebuffObject()->activeInHierarchy());
}

TEST_F(DebuffTest, ADeactivatedMonsterLosesItsPoison) {
  debuff->InitPoison(monster->gameObject(), 5.0f, 1.0f, 10.0f);
  Frames(4, kDt);
  // Deactivating ends the poison rather than pausing it: the monster takes no further hit after it
  // is active again.
  monster->gameObject()->SetActive(false);
  EXPECT_FALSE(debuff->poisoning);
  Frames(8, kDt);
  monster->gameObject()->SetActive(true);
  Frames(8, kDt);
  EXPECT_EQ(monster->hits.size(), 1u);
}

TEST_F(DebuffTest, ReSetStatusEndsThePoisonAtOnceAndALaterOneStartsAfresh) {
  debuff->InitPoison(monster->gameObject(), 5.0f, 1.0f, 10.0f);
  // 1.5 s: one tick has landed and the next is half a second away.
  Frames(6, kDt);
  debuff->ReSetStatus();
  EXPECT_FALSE(debuff->poisoning);
  EXPECT_FALSE(DebuffObject()->activeSelf());
  Frames(12, kDt);
  EXPECT_EQ(monster->hits.size(), 1u);
  // Resetting with nothing running is harmless (every physics step off screen does it).
  debuff->ReSetStatus();

  debuff->InitPoison(monster->gameObject(), 9.0f, 1.0f, 10.0f);
  // No tick after 0.75 s shows that the half second left over from the ended poison is not carried
  // into the new one.
  Frames(3, kDt);
  EXPECT_EQ(monster->hits.size(), 1u);
  Frames(1, kDt);
  ASSERT_EQ(monster->hits.size(), 2u);
  EXPECT_EQ(monster->hits[1].hit, 9);
}

TEST_F(DebuffTest, TimeScaleZeroHoldsThePoison) {
  debuff->InitPoison(monster->gameObject(), 5.0f, 1.0f, 10.0f);
  Frames(2, kDt);
  Time::timeScale(0.0f);
  Frames(20, kDt);
  EXPECT_TRUE(monster->hits.empty());
  // The 0.5 s before the stop has been counted, and the 20 frames at scale zero took nothing off.
  EXPECT_EQ(debuff->poisonTimer, 9.5f);
  Time::timeScale(1.0f);
  // This frame makes 0.75 s of running time; the next one completes the second and brings the
  // tick.
  Frames(1, kDt);
  EXPECT_TRUE(monster->hits.empty());
  Frames(1, kDt);
  EXPECT_EQ(monster->hits.size(), 1u);
}

TEST_F(DebuffTest, ShowActivatesAndNothingRunsUnderAnInactiveMonster) {
  debuff->Show();
  EXPECT_TRUE(DebuffObject()->activeSelf());
  debuff->ReSetStatus();

  monster->gameObject()->SetActive(false);
  // Emptied here so that the check below sees only what InitPoison logs.
  logs.clear();
  debuff->InitPoison(monster->gameObject(), 5.0f, 1.0f, 10.0f);
  // Under an inactive monster InitPoison starts nothing and does so silently.
  EXPECT_FALSE(debuff->poisoning);
  EXPECT_TRUE(logs.empty());
  Frames(8, kDt);
  EXPECT_TRUE(monster->hits.empty());
}

}  // namespace
}  // namespace swarm::test
