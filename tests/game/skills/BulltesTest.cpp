/*
 * Fires projectiles into a row of still monsters and reads from their remaining life which ones
 * were struck, how often and how hard. Most tests fill the fixture's record, let a Releaser build
 * the projectile from it, run the frames and then look at the row. A Handle tells whether the
 * projectile still exists, since it may be destroyed during those frames. The sword rain and the
 * thunder sword use the same row, but the thunder sword is placed from its prefab and its touches
 * are called directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/resources/Instantiate.h"
#include "engine/time/Time.h"
#include "game/devtools/TestManager.h"
#include "game/skills/MoveBase.h"
#include "game/skills/SwordsRain.h"
#include "game/skills/ThunderSwords.h"
#include "tests/game/skills/ReleaserFixture.h"

namespace swarm::test {
namespace {

// Struck and the damage sums measure against this, so the monsters in the row have to start with
// exactly this life.
constexpr int kFullHp = 1000000;

// Four still monsters in a row along +z, 2 units apart, and a projectile flying into them from
// the hero at 10 units per second, 1 unit up.
class Contact : public ReleaserTest {
 protected:
  void SetUp() override {
    ReleaserTest::SetUp();
    hero->swordCount(0);  // no thrown swords hitting the row
    // The row stands at z = 3, 5, 7 and 9, nearest first, and Struck reports in the same order.
    for (int i = 0; i < 4; ++i) row.push_back(Dummy(Vector3(0.0f, 0.0f, 3.0f + 2.0f * i)));
    h.Frames(1);
  }

  // The settings go into the fixture's record, not a local one, so they stay alive while the
  // projectile flies.
  Bulltes* Shoot(ExistType exist, int hits) {
    record = Record(150, "FireBall", 1);
    record.existType = exist;
    record.hurtCount = {hits};
    record.moveSpeed = {10.0f};
    record.bulletHeight = 1.0f;
    return Releaser(record)->BuildTest(0, 0.0f);
  }

  std::vector<bool> Struck() const {
    std::vector<bool> out;
    for (Enemy* e : row) out.push_back(e->curryHP < kFullHp);
    return out;
  }

  SkillMsg2 record;
  std::vector<Enemy*> row;
};

TEST_F(Contact, ATimedProjectilePiercesEveryEnemyOnItsWay) {
  Bulltes* b = Shoot(ExistType::bytimer, 3);
  ASSERT_NE(b, nullptr);
  // The handle turns false once the projectile is destroyed, where the raw pointer would dangle.
  Handle<Bulltes> shot = b;
  // 1.3 s at 10 units per second is 13 units, well past the last monster at z = 9.
  h.Seconds(1.3f);
  EXPECT_EQ(Struck(), (std::vector<bool>{true, true, true, true}));
  ASSERT_TRUE(shot);
  // A timed projectile does not use up its hits: it struck four monsters and the count is still 3.
  EXPECT_EQ(shot->hurtCount, 3);
}

TEST_F(Contact, ACollidingProjectileEndsOnItsLastHit) {
  Handle<Bulltes> shot = Shoot(ExistType::bycollider, 3);
  h.Seconds(1.3f);
  // The third hit, at z = 7, ends it, so the monster at z = 9 stays whole.
  EXPECT_EQ(Struck(), (std::vector<bool>{true, true, true, false}));
  EXPECT_FALSE(shot);
}

TEST_F(Contact, EachHitDealsTheHerosAttackTimesTheRangeFactor) {
  hero->tempattack = 200.0f;
  // With no chance of a critical hit the damage is the same on every run.
  hero->crit = 0.0f;
  record = Record(150, "FireBall", 1);
  record.AttackRange = {1.5f};
  record.moveSpeed = {10.0f};
  record.bulletHeight = 1.0f;
  Bulltes* b = Releaser(record)->BuildTest(0, 0.0f);
  // 200 attack times the range factor 1.5.
  EXPECT_FLOAT_EQ(b->attackPower, 300.0f);
  const int before = row[0]->curryHP;
  h.Seconds(0.5f);
  EXPECT_EQ(before - row[0]->curryHP, static_cast<int>(TestManager::playerAttack * 300.0f));
}

// One elemental flag setting, with the hit count expected once the row has been crossed; the name
// becomes part of the test's name.
struct ElementCase {
  const char* name;
  bool thund;
  bool pois;
  int hitsLeft;
};

class Element : public Contact, public ::testing::WithParamInterface<ElementCase> {};

// Thunder keeps its two hits and stops counting; poison is set back to two, then one is used:
// either way one hit never runs out, and the projectile strikes the whole row.
TEST_P(Element, StrikesEveryEnemyItMeetsUntilItsLifetimeEnds) {
  const ElementCase& c = GetParam();
  Bulltes* b = Shoot(ExistType::bycollider, 1);
  // The flags are set after the build but before the first frame, so they are in place for the
  // first contact.
  b->thund = c.thund;
  b->pois = c.pois;
  Handle<Bulltes> shot = b;
  h.Seconds(1.3f);
  EXPECT_EQ(Struck(), (std::vector<bool>{true, true, true, true}));
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->hurtCount, c.hitsLeft);
  for (Enemy* e : row) EXPECT_EQ(e->isPoison, c.pois);
  // Together with the 1.3 s above this makes 5.3 s, just past the lifetime.
  h.Seconds(4.0f);  // lifetime 5 s
  EXPECT_FALSE(shot);
}

INSTANTIATE_TEST_SUITE_P(Bulltes, Element,
                         ::testing::Values(ElementCase{"Thunder", true, false, 2},
                                           ElementCase{"Poison", false, true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Contact, AJumpingProjectileGoesOnToANearbyEnemy) {
  record = Record(150, "FireBall", 1);
  record.hurtCount = {3};
  record.moveSpeed = {10.0f};
  record.bulletHeight = 1.0f;
  record.popupTarget = true;
  Handle<Bulltes> shot = Releaser(record)->BuildTest(0, 0.0f);
  h.Seconds(1.5f);
  // Its three hits are used on the row (the jump aims at the last enemy found near the victim).
  EXPECT_FALSE(shot);
  // Only the number of victims is checked, because the jumps decide which three they are.
  int struck = 0;
  for (bool s : Struck()) struck += s;
  EXPECT_EQ(struck, 3);
}

TEST_F(Contact, AStandingProjectileStopsAtTheEndOfItsLifeThenLingers) {
  record = Record(150, "FireBall", 1);
  record.moveSpeed = {2.0f};
  record.duration = {0.5f};
  // Heading away from the row.
  GameObject* go = Instantiate(Resources::LoadPrefab("Skill/Bullets/FireBall"), Vector3(0, 1, 0),
                               Quaternion::Euler(0.0f, 180.0f, 0.0f));
  auto* b = go->GetComponent<Bulltes>();
  // Set before Init: the extra second it stays in place after its 0.5 s of flight.
  b->stand = 1.0f;
  b->Init(&record);
  Handle<Bulltes> shot = b;
  h.Seconds(0.3f);
  // Turned by 180 degrees it flies towards -z, and 0.3 s at 2 units per second takes it to about
  // -0.6.
  EXPECT_LT(shot->transform()->position().z, -0.5f);
  h.Seconds(0.3f);
  ASSERT_TRUE(shot);
  // At 0.6 s the flight is over. It must hold this position at 1.1 s and be gone by 1.7 s, after
  // 0.5 s of flight and 1 s of standing.
  const Vector3 stopped = shot->transform()->position();
  h.Seconds(0.5f);
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->transform()->position(), stopped);
  h.Seconds(0.6f);
  EXPECT_FALSE(shot);
}

TEST_F(Contact, AProjectileThatWasNeverInitialisedStillHurts) {
  const Prefab* prefab = Resources::LoadPrefab("Skill/Bullets/FireBall");
  GameObject* go = Instantiate(prefab, Vector3(0, 1, 0), Quaternion::identity());
  auto* b = go->GetComponent<Bulltes>();
  // Without Init the damage falls back to the hero's plain attack, with a single hit.
  EXPECT_FLOAT_EQ(b->attackPower, hero->tempattack);
  EXPECT_EQ(b->hurtCount, 1);
}

TEST_F(Contact, TheSwordRainStrikesTheZoneSixTimesThenGoes) {
  hero->tempattack = 100.0f;
  record = Record(121, "SwordsRain", 1);
  record.AttackRange = {4.0f};
  record.targetPos = Vector3(0.0f, 0.0f, 5.0f);
  Bulltes* b = Releaser(record)->BuildTest(0, 0.0f);
  ASSERT_NE(dynamic_cast<SwordsRain*>(b), nullptr);
  Handle<Bulltes> zone = b;
  EXPECT_EQ(b->transform()->position(), Vector3(0.0f, 0.0f, 5.0f));
  // Rows 0..2 (z = 3, 5, 7) are within 4 of the centre; z = 9 is exactly 4 away.
  h.Seconds(0.55f);
  // One strike has landed by now, so this loss is the unit for the total of six below.
  const int perStrike = kFullHp - row[1]->curryHP;
  EXPECT_GT(perStrike, 0);
  h.Seconds(2.6f);
  EXPECT_EQ(kFullHp - row[1]->curryHP, 6 * perStrike);
  EXPECT_EQ(row[3]->curryHP, kFullHp);
  // The zone outlives its last strike: it is still there at 3.15 s and gone by 4.25 s.
  ASSERT_TRUE(zone);
  h.Seconds(1.1f);
  EXPECT_FALSE(zone);
}

TEST_F(Contact, AThunderSwordCirclesTheHeroAndRestsBetweenStrikes) {
  const Prefab* prefab = Resources::LoadPrefab("Skill/ThunderSwords");
  ASSERT_NE(prefab, nullptr);
  GameObject* go = Instantiate(prefab, Vector3::zero(), Quaternion::identity());
  auto* sword = go->GetComponent<ThunderSwords>();
  ASSERT_NE(sword, nullptr);
  sword->Init(1, 4, 3.0f);
  // Place 1 of 4 on the circle is a quarter turn, pi / 2. Resizing to 2 swords keeps the place and
  // makes it half a turn, pi.
  EXPECT_NEAR(sword->defProg, 3.14159265f / 2.0f, 1e-5f);
  sword->UpdateSize(2, 3.0f);
  EXPECT_NEAR(sword->defProg, 3.14159265f, 1e-5f);
  sword->movespeed = 1000.0f;  // on its place every frame
  h.Frames(2);
  const Vector3 p = go->transform()->position();
  // The radius is measured in the ground plane; the height is fixed at 1.
  EXPECT_NEAR(std::sqrt(p.x * p.x + p.z * p.z), 3.0f, 1e-3f);
  EXPECT_NEAR(p.y, 1.0f, 1e-4f);
  // The sword's right axis points straight out from the hero, so its dot product with the outward
  // direction is 1.
  EXPECT_NEAR(Vector3::Dot(go->transform()->right(), (p - Vector3(0, 1, 0)).normalized()), 1.0f,
              1e-3f);

  // Strikes: one per touch, with the cool-down in between.
  hero->tempattack = 100.0f;
  Enemy* e = row[0];
  // Two touches in a row, of which the cool-down lets only the first count: the loss is one strike
  // of 200, twice the hero's attack of 100.
  sword->OnTriggerEnter(e->GetComponent<Collider>());
  sword->OnTriggerEnter(e->GetComponent<Collider>());
  EXPECT_EQ(kFullHp - e->curryHP, static_cast<int>(TestManager::playerAttack * 200.0f));
  EXPECT_FALSE(sword->canAttack);
  // No later than this the cool-down has run out and the sword can strike again.
  h.Seconds(0.35f);
  EXPECT_TRUE(sword->canAttack);
}

}  // namespace
}  // namespace swarm::test
