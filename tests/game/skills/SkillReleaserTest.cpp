/*
 * Checks how a skill releaser aims its projectiles, applies buffs and levels, repeats its fire and
 * runs a timed trial. The tests describe a skill in a record, turn it into a releaser with
 * Releaser(), then drive it by hand. BuildTest hands back one projectile to measure, while
 * LaunchSkill2 and LaunchSkillTest start the skill, after which h.Seconds and h.Frames step the
 * game forward. Record and releaser stay linked: a level raised through AddLevel shows up in both.
 * Results are read from the copies in the scene, the hero's stats and the log.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/time/Time.h"
#include "game/skills/MoveBase.h"
#include "game/skills/PlayerMessage.h"
#include "tests/game/skills/ReleaserFixture.h"

namespace swarm::test {
namespace {

float Yaw(const GameObject* go) {
  return go->transform()->eulerAngles().y;
}

// Folds the difference into 0 to 180 degrees, so headings on either side of north compare as
// close. For 350 and 10 the raw difference is 340, which becomes 20.
float AngleGap(float a, float b) {
  const float d = std::fmod(std::fabs(a - b), 360.0f);
  return d > 180.0f ? 360.0f - d : d;
}

// Both vectors are indexed by projectile number, so each needs at least `bullets` entries.
struct VolleyCase {
  const char* name;
  int bullets;
  float gap;
  bool parallel;
  std::vector<float> yaws;      // relative to the hero's yaw
  std::vector<float> sideways;  // along the hero's right axis
};

class Volley : public ReleaserTest, public ::testing::WithParamInterface<VolleyCase> {};

TEST_P(Volley, PlacesAndAimsEveryProjectileAroundTheHerosFacing) {
  const VolleyCase& c = GetParam();
  // A heading other than zero shows that the angles are counted from the hero and not from the
  // world axes. The first shot of the fan must point to 40 - 30 = 10 degrees.
  const float heroYaw = 40.0f;
  hero->transform()->rotation(Quaternion::Euler(0.0f, heroYaw, 0.0f));
  SkillMsg2 record = Record(150, "FireBall", c.bullets);
  record.angleGap = c.gap;
  record.parallel = c.parallel;
  SkillReleaser* r = Releaser(record);
  const Vector3 right = hero->transform()->right();
  for (int i = 0; i < c.bullets; ++i) {
    Bulltes* b = r->BuildTest(i, heroYaw);
    ASSERT_NE(b, nullptr);
    EXPECT_NEAR(AngleGap(Yaw(b->gameObject()), heroYaw + c.yaws[i]), 0.0f, 0.01f) << i;
    const Vector3 offset = b->transform()->position() - hero->transform()->position();
    EXPECT_NEAR(Vector3::Dot(offset, right), c.sideways[i], 1e-4f) << i;
    // Together with the dot product this rules out any shift forward or upward: an offset of
    // length 1 whose part along the right axis is also 1 has nothing left for other directions.
    EXPECT_NEAR(offset.magnitude(), std::fabs(c.sideways[i]), 1e-4f) << i;
  }
}

// Both rows centre the volley on the hero: projectile i sits at (i - (bullets - 1) / 2) * gap. In
// the fan the gap is in degrees, so i = 0 of five gives -2 * 15 = -30; in the parallel row it is a
// sideways distance, so i = 0 of three gives -1 and the yaw stays the hero's.
INSTANTIATE_TEST_SUITE_P(
    Releaser, Volley,
    ::testing::Values(
        VolleyCase{"FanOfFive", 5, 15.0f, false, {-30, -15, 0, 15, 30}, {0, 0, 0, 0, 0}},
        VolleyCase{"ParallelThree", 3, 1.0f, true, {0, 0, 0}, {-1, 0, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReleaserTest, ARandomPointShotWithNoEnemyStartsOnTheRingAroundTheReleaser) {
  SkillMsg2 record = Record(150, "FireBall", 1);
  record.shotType = ShotType::randomPoint;
  record.bulletHeight = 1.0f;
  SkillReleaser* r = Releaser(record);
  // The point is random, so it is drawn 40 times and each draw has to land between 2 and 5 units
  // out. The distance is taken from the world origin in the ground plane, which assumes the
  // releaser stands there; the height is compared on its own.
  for (int i = 0; i < 40; ++i) {
    Bulltes* b = r->BuildTest(0, 0.0f);
    ASSERT_NE(b, nullptr);
    const Vector3 p = b->transform()->position();
    EXPECT_FLOAT_EQ(p.y, 1.0f);
    const float d = std::sqrt(p.x * p.x + p.z * p.z);
    EXPECT_GE(d, 2.0f - 1e-4f);
    EXPECT_LE(d, 5.0f + 1e-4f);
  }
  EXPECT_TRUE(h.Logged("随机位置==>"));
}

TEST_F(ReleaserTest, ATargetShotStartsAtTheEnemyOrAtTheReleaserWithoutOne) {
  SkillMsg2 record = Record(150, "FireBall", 1);
  record.shotType = ShotType::targetPoint;
  SkillReleaser* r = Releaser(record);
  EXPECT_EQ(r->BuildTest(0, 0.0f)->transform()->position(), hero->transform()->position());

  Enemy* e = Dummy(Vector3(3.0f, 0.0f, 4.0f));
  // The enemy lookup does not see the new dummy until a frame has run. The assertion after it
  // keeps the second half from passing or failing for lack of a target.
  h.Frames(1);
  ASSERT_NE(gm->GetEnemy(hero->transform()->position(), true), nullptr);
  EXPECT_EQ(r->BuildTest(0, 0.0f)->transform()->position(), e->transform()->position());
  EXPECT_TRUE(h.Logged("当前位置==>"));
}

TEST_F(ReleaserTest, TheAttackBuffGrowsWithTheLevelRaisedBeforeItApplies) {
  SkillMsg2 record;
  record.SkillID = 109;
  record.skilltype = Skilltype::Buff;
  record.maxLevel = 6;
  SkillReleaser* r = Releaser(record);
  const float base = PlayerMessage::Default_Attack();
  r->LaunchSkill2();
  EXPECT_FLOAT_EQ(hero->tempattack, 1.1f * base);
  r->AddLevel(1);
  r->AddLevel(1);
  EXPECT_EQ(r->level, 2);
  // The bonus is a tenth per level plus a tenth, always taken from the base: 1.1 at level 0 and
  // 1.3 at level 2. Applying it before raising the level would leave 1.2 here, and adding up the
  // bonuses would give more than 1.3.
  EXPECT_FLOAT_EQ(hero->tempattack, 1.3f * base);
}

TEST_F(ReleaserTest, OneShotBuffsStayAtLevelZeroHoweverOftenTaken) {
  for (int id : {113, 114, 200}) {
    SCOPED_TRACE(id);
    SkillMsg2 record;
    record.SkillID = id;
    record.skilltype = Skilltype::Buff;
    record.maxLevel = 6;
    SkillReleaser* r = Releaser(record);
    const int coins = hero->Coin_Count();
    r->LaunchSkill2();
    for (int i = 0; i < 3; ++i) r->AddLevel(1);
    EXPECT_EQ(record.level, 0);
    EXPECT_EQ(r->level, 0);
    if (id == 200) {
      // The launch and the three further picks each pay 200 coins, 800 in all, although the level
      // never moves.
      EXPECT_EQ(hero->Coin_Count(), coins + 4 * 200);
    }
  }
}

TEST_F(ReleaserTest, TheLevelStopsAtTheTopButTheSwordSkillStillAddsASword) {
  SkillMsg2 record = Record(100, "", 0);
  record.maxLevel = 2;
  SkillReleaser* r = Releaser(record);
  const int swords = hero->swordCount();
  r->LaunchSkill2();
  // With maxLevel 2 the levels are 0 and 1, so the first call reaches the top and the other two
  // leave the level alone. The sword count still rises on each of them: one for the launch and
  // three for the calls make 4.
  for (int i = 0; i < 3; ++i) r->AddLevel(1);
  EXPECT_EQ(record.level, 1);
  EXPECT_EQ(r->level, 1);
  if (hero->revolve) {
    EXPECT_EQ(hero->swordCount(), swords + 4);
  }
}

TEST_F(ReleaserTest, TheFiringRoutineFiresEveryCoolDown) {
  SkillMsg2 record = Record(150, "FireBall", 2);
  record.cooltimer = {1.0f};
  SkillReleaser* r = Releaser(record);
  r->LaunchSkill2();
  EXPECT_EQ(Copies("FireBall").size(), 2u);  // the first volley leaves at once
  // The two waits bracket the 1 s cooldown: at 0.9 s nothing new may have left, at 1.1 s the
  // second volley must have. The final 4 still includes the first two copies.
  h.Seconds(0.9f);
  EXPECT_EQ(Copies("FireBall").size(), 2u);
  h.Seconds(0.2f);
  EXPECT_EQ(Copies("FireBall").size(), 4u);
}

// Plain function pointers, so the lambdas in the table cannot capture anything and get the
// releaser as an argument.
struct HaltCase {
  const char* name;
  void (*halt)(SkillReleaser*);
  void (*resume)(SkillReleaser*);
};

class FiringHalt : public ReleaserTest, public ::testing::WithParamInterface<HaltCase> {};

TEST_P(FiringHalt, TheRoutineIdlesUntilTheHaltIsOver) {
  SkillMsg2 record = Record(150, "FireBall", 1);
  SkillReleaser* r = Releaser(record);
  r->LaunchSkill2();
  ASSERT_EQ(Copies("FireBall").size(), 1u);
  GetParam().halt(r);
  h.Seconds(2.5f);
  EXPECT_EQ(Copies("FireBall").size(), 1u);
  GetParam().resume(r);
  h.Frames(3);
  // Just one volley follows the halt, even after 2.5 s of waiting: shots missed meanwhile are not
  // made up.
  EXPECT_EQ(Copies("FireBall").size(), 2u);
  Time::timeScale(1.0f);
}

// Goes through the static instance because the captureless lambdas below cannot reach the
// fixture's members.
void SetStatus(GameStatus s) {
  GameManager::instance->mStatus = s;
}

INSTANTIATE_TEST_SUITE_P(
    Releaser, FiringHalt,
    ::testing::Values(HaltCase{"Paused", [](SkillReleaser* r) { r->paused = true; },
                               [](SkillReleaser* r) { r->Recover(); }},
                      HaltCase{"SlowedTime", [](SkillReleaser*) { Time::timeScale(0.5f); },
                               [](SkillReleaser*) { Time::timeScale(1.0f); }},
                      HaltCase{"RunOver", [](SkillReleaser*) { SetStatus(GameStatus::end); },
                               [](SkillReleaser*) { SetStatus(GameStatus::playing); }},
                      HaltCase{"Loading", [](SkillReleaser*) { SetStatus(GameStatus::loading); },
                               [](SkillReleaser*) { SetStatus(GameStatus::playing); }},
                      HaltCase{"Won", [](SkillReleaser*) { SetStatus(GameStatus::win); },
                               [](SkillReleaser*) { SetStatus(GameStatus::playing); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReleaserTest, AStoppedReleaserFiresNoMoreEvenAfterARevive) {
  SkillMsg2 record = Record(150, "FireBall", 1);
  SkillReleaser* r = Releaser(record);
  r->LaunchSkill2();
  r->StopSkill();
  // Recover ends a pause, as the Paused case above shows, but must not restart a stopped skill.
  // The single copy counted is the volley that left at launch.
  r->Recover();
  h.Seconds(2.5f);
  EXPECT_EQ(Copies("FireBall").size(), 1u);
  EXPECT_TRUE(h.Logged("停止技能==>150"));
}

TEST_F(ReleaserTest, RecordsThatAreNeitherSkillNorBuffLaunchNothing) {
  SkillMsg2 record = Record(150, "FireBall", 1);
  record.skilltype = Skilltype::Item;
  Releaser(record)->LaunchSkill2();
  h.Seconds(1.5f);
  EXPECT_TRUE(Copies("FireBall").empty());
}

TEST_F(ReleaserTest, TheHealingSkillHealsOnlyAStandingHero) {
  SkillMsg2 record = Record(123, "", 0);
  record.HurtPercent = {0.01f};
  SkillReleaser* r = Releaser(record);
  hero->maxHP = 800;
  hero->curryHp = 100;
  hero->moving = false;
  r->LaunchSkill2();
  // One percent of 800 is 8, so 100 becomes 108.
  EXPECT_EQ(hero->curryHp, 108);
  // Ends the first healer, which could otherwise heal during the second half and hide what the new
  // one does.
  r->StopSkill();

  SkillMsg2 again = Record(123, "", 0);
  again.HurtPercent = {0.01f};
  hero->moving = true;
  Releaser(again)->LaunchSkill2();
  hero->moving = true;
  EXPECT_EQ(hero->curryHp, 108);
}

TEST_F(ReleaserTest, KeptAliveProjectilesAreToppedUpButNotReplacedAndGoWithTheReleaser) {
  SkillMsg2 record = Record(150, "PoisonFog", 0);
  record.existType = ExistType::always;
  record.maxLevel = 3;
  // One entry per level: two projectiles at launch, three from level 1 on. The 100 s duration
  // keeps them from running out during the test, so only the explicit Destroy calls remove any.
  record.bulletsSize = {2, 3, 3};
  record.AttackRange = {1.0f, 1.0f, 1.0f};
  record.cooltimer = {0.5f, 0.5f, 0.5f};
  record.duration = {100.0f, 100.0f, 100.0f};
  record.moveSpeed = {0.0f, 0.0f, 0.0f};
  record.hurtCount = {1, 1, 1};
  int changes = 0;
  hero->onSkillChanged += [&changes] { ++changes; };
  SkillReleaser* r = Releaser(record);
  r->LaunchSkill2();
  EXPECT_EQ(r->bulltes.size(), 2u);
  r->AddLevel(1);
  ASSERT_EQ(r->bulltes.size(), 3u);
  Destroy(r->bulltes[0]->gameObject());
  h.Seconds(1.2f);  // two more cycles
  // The list keeps its three entries although one object is gone, so the later cycles see a full
  // set and build no replacement; only two copies remain in the scene.
  EXPECT_EQ(r->bulltes.size(), 3u);
  EXPECT_EQ(Copies("PoisonFog").size(), 2u);

  Destroy(r);
  h.Frames(1);
  EXPECT_TRUE(Copies("PoisonFog").empty());
  EXPECT_GE(changes, 1);
}

TEST_F(ReleaserTest, TakingTheSkillForGoodEndsItsTrialAtTheNextFrame) {
  SkillMsg2 record = Record(150, "FireBall", 1);
  SkillReleaser* r = Releaser(record);
  std::vector<int> ended;
  r->LaunchSkillTest(20.0f, [&ended](SkillReleaser*, int id) { ended.push_back(id); });
  EXPECT_TRUE(r->onTrial);
  EXPECT_TRUE(r->tryUsing);
  h.Seconds(1.0f);
  EXPECT_TRUE(ended.empty());
  // Far more than the roughly 19 s left, so the timer drops below zero. The callback still waits
  // for the next frame, and the five extra frames later show that it comes once.
  r->AddTryTimer(-3000.0f);
  EXPECT_TRUE(ended.empty());
  h.Frames(1);
  EXPECT_EQ(ended, std::vector<int>{150});
  EXPECT_FALSE(r->tryUsing);
  h.Frames(5);
  EXPECT_EQ(ended.size(), 1u);
}

TEST_F(ReleaserTest, ATrialRunsItsSecondsOfGameTime) {
  SkillMsg2 record = Record(150, "FireBall", 1);
  SkillReleaser* r = Releaser(record);
  int ended = 0;
  r->LaunchSkillTest(2.0f, [&ended](SkillReleaser*, int) { ++ended; });
  // Stretches the trial from 2 s to 3 s, which the checks at 2.9 s and 3.1 s bracket.
  r->AddTryTimer(1.0f);
  h.Seconds(2.9f);
  EXPECT_EQ(ended, 0);
  h.Seconds(0.2f);
  EXPECT_EQ(ended, 1);
}

}  // namespace
}  // namespace swarm::test
