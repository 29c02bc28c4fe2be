#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/time/Time.h"
#include "game/skills/SwordsAttack.h"
#include "game/skills/WeaponStatus.h"
#include "tests/game/skills/SwordFixture.h"

namespace swarm::test {
namespace {

using Strings = std::vector<std::string>;
using Ints = std::vector<int>;

int ActiveCopies(ObjectPool* pool, const std::string& key) {
  int n = 0;
  for (const auto& copy : pool->cache[key])
    if (copy.get() && copy->activeSelf()) ++n;
  return n;
}

// Each strike deals 60 % of the one before, truncated; the sword bounces to the first other
// enemy within reach and ends once its strikes are spent.
TEST_F(SwordTest, DamageFallsToSixtyPercentPerStrike) {
  struct Case {
    int attack;
    Ints damages;
  };
  const Case cases[] = {{100, {100, 60, 36}}, {7, {7, 4, 2}}, {1, {1, 0, 0}}};
  Dummy* a = MakeDummy("A", Vector3(0.0f, 0.0f, 0.0f));
  MakeDummy("B", Vector3(2.0f, 0.0f, 0.0f));
  for (const Case& c : cases) {
    hits.clear();
    SwordsAttack* sword = Throw(a->gameObject(), c.attack, 3);
    h.Seconds(1.0f);
    EXPECT_EQ(Damages(), c.damages) << "attack " << c.attack;
    EXPECT_EQ(Struck(), (Strings{"A", "B", "A"})) << "attack " << c.attack;
    EXPECT_TRUE(sword->Line);
    EXPECT_TRUE(Out(sword));
    for (const Hit& hit : hits) {
      EXPECT_FALSE(hit.crit);
      EXPECT_EQ(hit.type, WeaponType::Def);
    }
  }
}

TEST_F(SwordTest, OneStrikeLeftStrikesOnceAndEndsEvenWithEnemiesNear) {
  Dummy* a = MakeDummy("A", Vector3::zero());
  MakeDummy("B", Vector3(1.5f, 0.0f, 0.0f));
  SwordsAttack* sword = Throw(a->gameObject(), 50, 1);
  h.Seconds(1.0f);
  EXPECT_EQ(Struck(), Strings{"A"});
  EXPECT_EQ(Damages(), Ints{50});
  EXPECT_TRUE(Out(sword));
  EXPECT_EQ(sword->huirtCount, 0);
}

// With nobody else within 5 units the sword keeps its target and strikes it once more, at the
// reduced attack, then ends, however many strikes were left.
TEST_F(SwordTest, WithNoOtherEnemyNearTheSameTargetIsStruckTwice) {
  for (int strikes : {2, 5}) {
    hits.clear();
    Dummy* a = MakeDummy("A" + std::to_string(strikes), Vector3::zero());
    MakeDummy("far", Vector3(6.0f, 0.0f, 0.0f));  // out of reach
    SwordsAttack* sword = Throw(a->gameObject(), 100, strikes);
    h.Seconds(1.0f);
    EXPECT_EQ(Damages(), (Ints{100, 60})) << strikes;
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[1].enemy, hits[0].enemy);
    EXPECT_TRUE(Out(sword));
    EXPECT_FALSE(sword->Line);
    a->gameObject()->SetActive(false);
  }
}

TEST_F(SwordTest, ATargetThatDiedOnTheWaySpendsAStrikeAndTheSwordMovesOn) {
  Dummy* a = MakeDummy("A", Vector3::zero());
  MakeDummy("B", Vector3(3.0f, 0.0f, 0.0f));
  a->isDie = true;  // dying, still in the scene
  SwordsAttack* sword = Throw(a->gameObject(), 100, 2);
  h.Seconds(1.0f);
  EXPECT_EQ(Struck(), Strings{"B"});
  EXPECT_EQ(Damages(), Ints{60});
  EXPECT_TRUE(Out(sword));

  // Nobody within 5 units of the dying target: the sword ends there, striking nothing.
  hits.clear();
  Dummy* lone = MakeDummy("lone", Vector3(0.0f, 0.0f, 30.0f));
  lone->isDie = true;
  sword = Throw(lone->gameObject(), 100, 3, Vector3(0.0f, 1.0f, 27.0f));
  h.Seconds(1.0f);
  EXPECT_TRUE(hits.empty());
  EXPECT_TRUE(Out(sword));
  EXPECT_EQ(sword->huirtCount, 2);
}

TEST_F(SwordTest, AnotherWeaponTypeStrikesAndBouncesWithoutDamage) {
  Dummy* a = MakeDummy("A", Vector3::zero());
  MakeDummy("B", Vector3(2.0f, 0.0f, 0.0f));
  SwordsAttack* sword = Throw(a->gameObject(), 100, 1);
  sword->type = WeaponType::Fire;
  sword->huirtCount = 3;
  h.Seconds(1.0f);
  EXPECT_TRUE(hits.empty());
  EXPECT_TRUE(sword->Line);
  EXPECT_EQ(sword->attack, 21);  // three strikes made all the same: 100, 60, 36, then 21
  EXPECT_TRUE(Out(sword));
  ASSERT_NE(sword->fx, nullptr);
  EXPECT_EQ(ActiveCopies(pool, sword->fx->name), 3);  // one effect per strike, for 3 s
  h.Seconds(3.0f);
  EXPECT_EQ(ActiveCopies(pool, sword->fx->name), 0);
}

// A lost target is replaced from the enemy list; with no enemy left the sword ends quietly.
TEST_F(SwordTest, ALostTargetIsReplacedOrTheSwordEnds) {
  Dummy* a = MakeDummy("A", Vector3(0.0f, 0.0f, 8.0f));
  MakeDummy("B", Vector3(-2.0f, 0.0f, 2.0f));
  SwordsAttack* sword = Throw(a->gameObject(), 80, 1, Vector3(0.0f, 1.0f, -3.0f));
  h.Frames(3);
  a->gameObject()->SetActive(false);
  h.Seconds(1.0f);
  EXPECT_EQ(Struck(), Strings{"B"});
  EXPECT_TRUE(Out(sword));

  hits.clear();
  Dummy* c = MakeDummy("C", Vector3(0.0f, 0.0f, 8.0f));
  h.Frames(1);
  sword = Throw(c->gameObject(), 80, 1, Vector3(0.0f, 1.0f, -3.0f));
  h.Frames(3);
  for (GameObject* go : h.scene().objects())
    if (go->CompareTag("Enemy")) go->SetActive(false);
  h.Frames(2);
  EXPECT_TRUE(hits.empty());
  EXPECT_TRUE(Out(sword));
}

// The first frame of a fresh copy makes two flight steps; a copy thrown again is still
// recorded as attacking and makes one.
TEST_F(SwordTest, TheFirstFrameOfAFreshSwordMakesTwoSteps) {
  Dummy* far = MakeDummy("far", Vector3(0.0f, 0.0f, 100.0f));
  SwordsAttack* sword = Throw(far->gameObject(), 10, 1, Vector3(0.0f, 1.0f, 0.0f));
  const float step = sword->movespeed / 60.0f;
  h.Frames(1);
  EXPECT_NEAR(sword->transform()->position().z, 2.0f * step, 1e-3f);
  h.Frames(1);
  EXPECT_NEAR(sword->transform()->position().z, 3.0f * step, 1e-3f);
  EXPECT_EQ(sword->lastStatus, WeaponStatus::attack);

  sword->DestorySelf();
  SwordsAttack* again = Throw(far->gameObject(), 10, 1, Vector3(0.0f, 1.0f, 0.0f));
  ASSERT_EQ(again, sword);
  h.Frames(1);
  EXPECT_NEAR(again->transform()->position().z, step, 1e-3f);
}

TEST_F(SwordTest, InitTakesTheStrikeDistanceFromTheSpeedAndFindsATarget) {
  Dummy* a = MakeDummy("A", Vector3(0.0f, 0.0f, 4.0f));
  h.Frames(1);  // the hero's enemy list now holds A
  SwordsAttack* sword =
      Throw(nullptr, 10, 1, Vector3(0.0f, 1.0f, 0.0f), Quaternion::Euler(0.0f, 30.0f, 0.0f));
  EXPECT_EQ(sword->target.get(), a->transform());
  EXPECT_EQ(sword->mStatus, WeaponStatus::attack);
  EXPECT_FALSE(sword->attacked);
  EXPECT_NEAR(sword->hurtDistance, sword->movespeed * 0.3f / 10.0f + 0.3f, 1e-5f);
  EXPECT_NEAR(sword->transform()->eulerAngles().y, 30.0f, 1e-3f);
}

// Paused or slowed, swords hang in the air; the 5 s close timer runs on scaled time.
TEST_F(SwordTest, APausedGameHoldsSwordsAndTheirCloseTimer) {
  Dummy* far = MakeDummy("far", Vector3(0.0f, 0.0f, 300.0f));
  SwordsAttack* sword = Throw(far->gameObject(), 10, 1, Vector3(0.0f, 1.0f, 0.0f));
  h.Seconds(1.0f);
  for (float scale : {0.0f, 0.5f}) {
    const Vector3 held = sword->transform()->position();
    Time::timeScale(scale);
    h.Seconds(2.0f);
    EXPECT_EQ(sword->transform()->position(), held) << scale;
  }
  // 1 s before the pause and 1 s at half speed: 2 scaled seconds have passed.
  Time::timeScale(0.0f);
  h.Seconds(20.0f);
  EXPECT_FALSE(sword->attacked);
  Time::timeScale(1.0f);
  h.Seconds(2.9f);
  EXPECT_FALSE(sword->attacked);
  EXPECT_TRUE(sword->gameObject()->activeSelf());
  h.Seconds(0.2f);
  EXPECT_TRUE(Out(sword));
}

// An ended sword goes back to the pool once; the close timer of a flight never ends the copy's
// next flight.
TEST_F(SwordTest, ASwordReturnsToThePoolOncePerThrow) {
  Dummy* a = MakeDummy("A", Vector3::zero());
  Dummy* far = MakeDummy("far", Vector3(0.0f, 0.0f, 300.0f));
  SwordsAttack* sword = Throw(a->gameObject(), 10, 1);
  auto* counter = sword->gameObject()->AddComponent<ReturnCounter>();
  h.Seconds(0.5f);
  ASSERT_TRUE(Out(sword));
  EXPECT_EQ(counter->returns, 1);
  sword->DestorySelf();
  EXPECT_EQ(counter->returns, 1);

  h.Seconds(1.0f);
  SwordsAttack* again = Throw(far->gameObject(), 10, 1, Vector3(0.0f, 1.0f, 0.0f));
  ASSERT_EQ(again, sword);  // the pool hands the same copy out
  EXPECT_TRUE(again->life);
  h.Seconds(4.0f);  // past the first flight's 5 s
  EXPECT_TRUE(again->gameObject()->activeSelf());
  EXPECT_FALSE(again->attacked);
  h.Seconds(1.2f);  // past the second flight's 5 s
  EXPECT_TRUE(Out(again));
  EXPECT_EQ(counter->returns, 2);
}

TEST_F(SwordTest, ASwordThatFallsBelowTheGroundEnds) {
  Dummy* a = MakeDummy("A", Vector3(0.0f, 0.0f, 10.0f));
  SwordsAttack* sword = Throw(a->gameObject(), 10, 1, Vector3(0.0f, -1.5f, 0.0f));
  h.Frames(1);
  EXPECT_TRUE(Out(sword));
  EXPECT_TRUE(hits.empty());
}

// A throw while the hero is dead starts no flight, and the copy does not stay out of the pool.
TEST_F(SwordTest, AThrowWhileTheHeroIsDeadStartsNoFlight) {
  Dummy* a = MakeDummy("A", Vector3::zero());
  hero->isdie = true;
  SwordsAttack* sword = Throw(a->gameObject(), 10, 1);
  EXPECT_EQ(sword->mStatus, WeaponStatus::idle);
  EXPECT_TRUE(Out(sword));
  h.Seconds(0.5f);
  EXPECT_TRUE(hits.empty());
}

TEST_F(SwordTest, ABounceLevelsTheSwordAndFacesTheNextTargetByYawOnly) {
  Dummy* a = MakeDummy("A", Vector3::zero());
  MakeDummy("B", Vector3(3.0f, 0.0f, 3.0f));
  SwordsAttack* sword = Throw(a->gameObject(), 10, 2, Vector3(0.0f, 3.0f, -3.0f));
  while (hits.empty() && !sword->attacked) h.Frames(1);
  ASSERT_EQ(Struck(), Strings{"A"});
  EXPECT_EQ(sword->target->gameObject()->name(), "B");
  const Vector3 euler = sword->transform()->eulerAngles();
  EXPECT_NEAR(euler.x, 0.0f, 1e-3f);
  EXPECT_NEAR(euler.z, 0.0f, 1e-3f);
  EXPECT_NEAR(sword->transform()->position().y, 1.0f, 1e-5f);
  const Vector3 to = Vector3(3.0f, 1.0f, 3.0f) - sword->transform()->position();
  EXPECT_GT(Vector3::Dot(sword->transform()->forward(), to.normalized()), 0.99f);
}

}  // namespace
}  // namespace swarm::test
