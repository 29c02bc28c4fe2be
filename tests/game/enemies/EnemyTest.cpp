/*
 * Follows an ordinary monster from set-up through chase, blows, damage, freezing and poison to its
 * death and return to the pool, and compares two ways of asking whether a point is on screen.
 * Tests take a monster from the fixture, often overwrite its hit points or speeds to single out
 * one effect, then advance simulated time. The hero at the origin is its target, and the camera's
 * position matters, since attacks and relocation depend on what is in view. Damage, death and its
 * notification take effect within the call; movement, attacks and the return to the pool need
 * frames.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/anim/MeshRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/RandomGenerator.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/devtools/TestManager.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemySpwan.h"
#include "game/enemies/EnemyView.h"
#include "game/enemies/ModelMaterials.h"
#include "game/frame/GameManager.h"
#include "game/progression/DropItem.h"
#include "tests/game/enemies/EnemyFixture.h"

namespace swarm::test {
namespace {

// Every OnLifeChanged of one monster.
struct LifeLog {
  // The handler captures `this`, and `this` is also given as its owner, the key by which the
  // destructor finds it again.
  explicit LifeLog(Enemy* enemy) : enemy_(enemy) {
    enemy->OnLifeChanged.Add([this](bool alive, bool boss) { calls.emplace_back(alive, boss); },
                             this);
  }
  // The monster outlives the log, so a handler left behind would write into a destroyed object at
  // the next life change.
  ~LifeLog() { enemy_->OnLifeChanged.RemoveOwner(this); }
  // A copy would not be subscribed, and its destructor would act on a subscription it never made.
  LifeLog(const LifeLog&) = delete;
  LifeLog& operator=(const LifeLog&) = delete;
  // Pairs of (alive, boss) in order of arrival; an ordinary death is (false, false).
  std::vector<std::pair<bool, bool>> calls;

 private:
  // Not owned. The monster must still exist when the log is destroyed.
  Enemy* enemy_;
};

// The pool keeps its objects under their key whether in use or not, so gone and inactive ones are
// skipped. With no "Exp" entry yet, the lookup adds an empty one and the result is empty.
std::vector<DropItem*> ActiveOrbs(ObjectPool* pool) {
  std::vector<DropItem*> orbs;
  for (const auto& h : pool->cache["Exp"])
    if (GameObject* go = h.get())
      if (go->activeInHierarchy()) orbs.push_back(go->GetComponent<DropItem>());
  return orbs;
}

TEST_F(EnemyTest, LevelThreeMonsterOfTheFirstLevelFollowsTheTable) {
  gm->levelIndex = 0;
  Enemy* e = Monster(Vector3(3.0f, 0.0f, 3.0f), 3);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->id, 10000);
  EXPECT_EQ(e->enemyType, enemyType::Normal);
  EXPECT_EQ(e->mlevel, 3);
  // 90 × 1.2 × 1.2, truncated.
  EXPECT_EQ(e->hp, 129);
  EXPECT_EQ(e->curryHP, 129);
  EXPECT_NEAR(e->MaxSpeed, 1.654f, 5e-4f);
  EXPECT_NEAR(e->TempSpeed, 2.977f, 5e-4f);
  EXPECT_EQ(e->mStatus, enemyStatus::run);
  EXPECT_EQ(e->gameObject()->tag(), "Enemy");
  EXPECT_EQ(e->transform()->localScale(), Vector3::one());
  // The tuning panel's neutral values: spacing 0.5, reach 1.
  EXPECT_FLOAT_EQ(e->agent->radius(), 0.5f);
  EXPECT_FLOAT_EQ(e->attack_Distance, 1.0f);
  // Less than the reach of 1, so the agent halts with the hero already inside its reach rather
  // than on the edge.
  EXPECT_FLOAT_EQ(e->agent->stoppingDistance(), 0.7f);
  EXPECT_TRUE(e->agent->enabled());
}

TEST_F(EnemyTest, ChasesTheHeroFasterFarAwayThanClose) {
  Enemy* e = Monster(Vector3(0.0f, 0.0f, 8.0f));
  h.Frames(1);
  // Beyond 4 units the speed blends towards TempSpeed: 4 / distance of the way to 0.8 × MaxSpeed.
  const float far = Mathf::Lerp(e->TempSpeed, 0.8f * e->MaxSpeed, 4.0f / e->distance);
  // At distance 8 the blend is 4 / 8 = 0.5. With MaxSpeed 1.654 and TempSpeed 2.977 that is
  // halfway between 2.977 and 1.323, about 2.15.
  EXPECT_NEAR(e->MoveSpeed, far, 1e-4f);
  EXPECT_EQ(e->agent->destination(), Vector3::zero());
  const float before = e->distance;
  h.Seconds(1.0f);
  EXPECT_LT(e->distance, before - 1.5f);
  h.Seconds(2.0f);
  // Within 4 units the blend no longer applies and the speed stays at 0.8 × MaxSpeed.
  EXPECT_LE(e->distance, 4.0f);
  EXPECT_NEAR(e->MoveSpeed, 0.8f * e->MaxSpeed, 1e-4f);
}

TEST_F(EnemyTest, HitsTheHeroOnlyInReachAndOnScreen) {
  Enemy* e = Monster(Vector3(0.9f, 0.0f, 0.0f));
  const int before = hero->curryHp;
  h.Frames(2);  // enters the attack state, then the first blow lands at once
  EXPECT_EQ(e->mStatus, enemyStatus::attack);
  EXPECT_EQ(hero->curryHp, before - e->Attack);

  // The same reach with the camera looking elsewhere: no attack.
  Enemy* hidden = Monster(Vector3(0.0f, 0.0f, -0.9f));
  // The camera moves before the new monster has had a frame, so it cannot have attacked while
  // still in view.
  Camera::main()->transform()->position(Vector3(200.0f, 20.0f, 0.0f));
  // Without this the test could pass for a wrong reason: the monster has to be out of view while
  // within reach.
  ASSERT_FALSE(gm->IsInView(hidden->transform()->position()));
  h.Frames(3);
  EXPECT_EQ(hidden->mStatus, enemyStatus::run);
}

struct HitCase {
  int hit;
  bool crit;
  float playerAttack;
  int removed;
};

class EnemyHit : public EnemyTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(EnemyHit, RemovesTheTunedAndCriticalDamage) {
  const HitCase c = GetParam();
  // Set before the hit, because the factor is applied when the damage is taken.
  TestManager::playerAttack = c.playerAttack;
  Enemy* e = Monster(Vector3(2.0f, 0.0f, 2.0f));
  // Well above the largest hit, 300, so no case ends in a death.
  e->hp = e->curryHP = 1000;
  e->TakeDamage(c.hit, c.crit, WeaponType::Def, false, false);
  EXPECT_EQ(1000 - e->curryHP, c.removed);
}

INSTANTIATE_TEST_SUITE_P(Cases, EnemyHit,
                         ::testing::Values(HitCase{100, true, 1.0f, 150},
                                           HitCase{100, false, 1.0f, 100},
                                           HitCase{33, true, 1.0f, 49},
                                           HitCase{100, true, 2.0f, 300},
                                           HitCase{7, false, 0.5f, 3}));

TEST_F(EnemyTest, DeathDropsAnOrbCountsOnceAndGoesBackToThePool) {
  Enemy* e = Monster(Vector3(2.0f, 0.0f, 1.0f));
  // Subscribed before the hit, since the death is reported inside TakeDamage.
  LifeLog log(e);
  e->TakeDamage(e->curryHP, false, WeaponType::Def, false, false);
  EXPECT_TRUE(e->isDie);
  EXPECT_EQ(e->mStatus, enemyStatus::die);
  EXPECT_EQ(e->gameObject()->tag(), "Finish");
  EXPECT_FALSE(e->agent->enabled());
  ASSERT_EQ(log.calls.size(), 1u);
  EXPECT_EQ(log.calls[0], std::make_pair(false, false));
  const auto orbs = ActiveOrbs(pool);
  ASSERT_EQ(orbs.size(), 1u);
  EXPECT_EQ(orbs[0]->size, 3);
  EXPECT_EQ(orbs[0]->transform()->position(), Vector3(2.0f, 0.0f, 1.0f));

  // Dead: further hits and deaths change nothing.
  const int left = e->curryHP;
  // Both ways into death are tried again: neither may lower the hit points, notify listeners or
  // pay a second time.
  e->TakeDamage(50, false, WeaponType::Def, false, false);
  e->Die(false, false);
  EXPECT_EQ(e->curryHP, left);
  EXPECT_EQ(log.calls.size(), 1u);

  // A plain death gives the object back within a frame. It is only deactivated, so `e` can still
  // be read.
  h.Frames(1);
  EXPECT_FALSE(e->gameObject()->activeSelf());
  // The orb lies within the pick-up range: it flies to the hero and pays 3.
  h.Seconds(0.5f);
  EXPECT_EQ(gm->Experience, 3);
}

TEST_F(EnemyTest, WithoutExperienceDropsTheKillPaysDirectly) {
  TestManager::DropExp = false;
  Enemy* e = Monster(Vector3(2.0f, 0.0f, 1.0f));
  e->TakeDamage(e->curryHP, false, WeaponType::Def, false, false);
  // No frame has run since the hit, so the 3 points were paid by the kill itself.
  EXPECT_TRUE(ActiveOrbs(pool).empty());
  EXPECT_EQ(gm->Experience, 3);
}

TEST_F(EnemyTest, LoadingOrWinKillsTheMonstersInPlay) {
  Enemy* a = Monster(Vector3(2.0f, 0.0f, 1.0f));
  Enemy* b = Monster(Vector3(-2.0f, 0.0f, 1.0f));
  LifeLog log(a);
  gm->mStatus = GameStatus::loading;
  // Nothing calls Die() directly: the monsters notice the new status in their own updates. The
  // second frame shows that a death is still reported only once.
  h.Frames(2);
  EXPECT_TRUE(a->isDie);
  EXPECT_TRUE(b->isDie);
  EXPECT_EQ(log.calls.size(), 1u);
}

TEST_F(EnemyTest, OffScreenForThreeSecondsComesBackAtTheSpawnEdgeHealed) {
  EnemySpwan* spawner = EnemySpwan::instance;
  ASSERT_NE(spawner, nullptr);
  Enemy* e = Monster(Vector3(80.0f, 0.0f, 0.0f));
  // Almost dead, so that the healing which comes with the relocation is visible.
  e->curryHP = 1;
  // At 3.0 s the monster is still walking far out, unhealed; the further 0.4 s takes it past the
  // limit.
  h.Seconds(3.0f);
  EXPECT_GT(e->transform()->position().x, 60.0f);
  EXPECT_EQ(e->curryHP, 1);
  h.Seconds(0.4f);
  // Moved to a spawn point: the spawner's position + (±ypos(z), 0, z) with |z| <= 25.
  const Vector3 offset = e->transform()->position() - spawner->transform()->position();
  EXPECT_LE(std::fabs(offset.z), 25.01f);
  EXPECT_LT(e->transform()->position().magnitude(), 45.0f);
  EXPECT_EQ(e->curryHP, e->hp);
  EXPECT_LT(e->rePosTimer, 0.5f);
}

TEST_F(EnemyTest, ElitesAndBossesStayOffScreen) {
  // Beyond track_Distance a running elite runs on at its own pace; a relocation would put it
  // at the spawn edge near the view instead.
  EnemyBoss* elite = Boss(Vector3(100.0f, 0.0f, 0.0f), true);
  ASSERT_NE(elite, nullptr);
  h.Seconds(5.0f);
  // The hero is at the origin, so the elite walks straight down the x axis and the loss in x is
  // its whole path.
  const float walked = 100.0f - elite->transform()->position().x;
  EXPECT_NEAR(walked, 5.0f * elite->MaxSpeed, 0.2f);
  // The off-screen clock does not run for an elite, even after 5 s, well past a monster's three.
  EXPECT_FLOAT_EQ(elite->rePosTimer, 0.0f);
}

TEST_F(EnemyTest, FreezeHalvesTheSpeedForTwoSeconds) {
  Enemy* e = Monster(Vector3(0.0f, 0.0f, 8.0f));
  e->hp = e->curryHP = 10000;
  auto* renderer = e->modelColor->mesh.front();
  e->TakeDamage(1, false, WeaponType::Ice, false, true);
  h.Frames(2);
  EXPECT_TRUE(e->isIced);
  EXPECT_FLOAT_EQ(e->iceMinusSpeed, 0.5f);
  // The ice factor multiplies the whole blended speed, not just one end of the blend.
  EXPECT_NEAR(e->MoveSpeed,
              0.5f * Mathf::Lerp(e->TempSpeed, 0.8f * e->MaxSpeed, 4.0f / e->distance), 1e-4f);
  EXPECT_EQ(renderer->sharedMaterial(), e->modelColor->ice);
  // With the two frames above this makes slightly more than 2 s, enough for the freeze to end.
  h.Seconds(2.0f);
  EXPECT_FALSE(e->isIced);
  EXPECT_FLOAT_EQ(e->iceMinusSpeed, 1.0f);
  EXPECT_EQ(renderer->sharedMaterial(), e->modelColor->defMat);
}

TEST_F(EnemyTest, PoisonedWhileFrozenKeepsThePoisonLooksAfterwards) {
  Enemy* e = Monster(Vector3(0.0f, 0.0f, 8.0f));
  // Plenty of hit points, so the monster lives until both effects have run out.
  e->hp = e->curryHP = 10000;
  auto* renderer = e->modelColor->mesh.front();
  e->TakeDamage(1, false, WeaponType::Ice, false, true);
  h.Seconds(0.5f);
  e->PoisonMinus(1.0f, 1.0f, 10.0f);
  EXPECT_TRUE(e->isPoison);
  // Ice hides poison: the poison is already active, but its material has to wait until the freeze
  // ends.
  EXPECT_EQ(renderer->sharedMaterial(), e->modelColor->ice);
  // 0.5 s + 1.6 s = 2.1 s since the freeze, so the ice is gone while the poison has over 8 s left.
  h.Seconds(1.6f);
  EXPECT_EQ(renderer->sharedMaterial(), e->modelColor->poison);
  // The end of poison, 10 s after the poisoning.
  h.Seconds(8.5f);
  EXPECT_FALSE(e->isPoison);
  EXPECT_EQ(renderer->sharedMaterial(), e->modelColor->defMat);
}

struct KnockCase {
  float distance;
  // Expected shift along z. The hero is at the origin, so away from it means a larger z.
  float pushed;
};

class EnemyKnockBack : public EnemyTest, public ::testing::WithParamInterface<KnockCase> {};

TEST_P(EnemyKnockBack, PushesOneUnitAwayOnlyWithinTen) {
  const KnockCase c = GetParam();
  Enemy* e = Monster(Vector3(0.0f, 0.0f, c.distance));
  e->hp = e->curryHP = 10000;
  // Standing still, so that only the push moves it.
  e->MaxSpeed = e->TempSpeed = e->MoveSpeed = 0.0f;
  // Lets the monster refresh `distance`, which is checked below before the hit relies on it.
  h.Frames(2);
  const float start = e->transform()->position().z;
  ASSERT_NEAR(e->distance, c.distance, 0.01f);
  e->TakeDamage(1, false, WeaponType::Def, true, false);
  h.Seconds(0.3f);
  EXPECT_NEAR(e->transform()->position().z - start, c.pushed, 1e-3f);
}

// 10 is still pushed and 12 is not, so the limit itself belongs to the range.
INSTANTIATE_TEST_SUITE_P(Cases, EnemyKnockBack,
                         ::testing::Values(KnockCase{5.0f, 1.0f}, KnockCase{10.0f, 1.0f},
                                           KnockCase{12.0f, 0.0f}));

TEST_F(EnemyTest, KnockBackAndFrozenDeathsReturnLater) {
  Enemy* pushed = Monster(Vector3(0.0f, 0.0f, 3.0f));
  Enemy* frozen = Monster(Vector3(0.0f, 0.0f, -3.0f));
  pushed->TakeDamage(pushed->curryHP, false, WeaponType::Def, true, false);
  frozen->TakeDamage(frozen->curryHP, false, WeaponType::Ice, false, true);
  // A plain death would be back in the pool by now; one with a knock-back first finishes its push.
  h.Seconds(0.1f);
  EXPECT_TRUE(pushed->gameObject()->activeSelf());
  h.Seconds(0.2f);
  EXPECT_FALSE(pushed->gameObject()->activeSelf());
  // Pushed the full unit, from 3 to 4, before it was switched off.
  EXPECT_NEAR(pushed->transform()->position().z, 4.0f, 1e-3f);
  EXPECT_TRUE(frozen->gameObject()->activeSelf());
  EXPECT_EQ(frozen->modelColor->mesh.front()->sharedMaterial(), frozen->modelColor->ice);
  EXPECT_NEAR(frozen->transform()->position().z, -3.0f, 1e-3f);
  // 2.1 s after the hit, once the freeze has run its two seconds, the frozen body goes too.
  h.Seconds(1.8f);
  EXPECT_FALSE(frozen->gameObject()->activeSelf());
}

TEST_F(EnemyTest, TuningHitPointsKeepsTheFractionAndSurvivesAMonsterWithoutAny) {
  Enemy* e = Monster(Vector3(2.0f, 0.0f, 2.0f));
  // defHp is the base the tuning factor multiplies: 200 × 2 = 400. The monster had 50 of 200, a
  // quarter, and keeps a quarter: 100 of 400.
  e->defHp = 200.0f;
  e->hp = 200;
  e->curryHP = 50;
  TestManager::EnemyHP_Event.Invoke(2.0f);
  EXPECT_EQ(e->hp, 400);
  EXPECT_EQ(e->curryHP, 100);
  EXPECT_FLOAT_EQ(e->hpAdd, 2.0f);

  // Zero and negative factors are ignored, leaving the 400 from before.
  e->TestHP(0.0f);
  e->TestHP(-1.0f);
  EXPECT_EQ(e->hp, 400);

  // Old hit points 0: nothing to divide by; the monster starts whole.
  e->defHp = 100.0f;
  e->hp = 0;
  e->curryHP = 0;
  e->TestHP(1.5f);
  EXPECT_EQ(e->hp, 150);
  EXPECT_EQ(e->curryHP, 150);
}

TEST_F(EnemyTest, ThePendingEndOfPoisonDoesNotReachTheNextUse) {
  Enemy* e = Monster(Vector3(2.0f, 0.0f, 2.0f));
  e->PoisonMinus(1.0f, 1.0f, 3.0f);
  e->TakeDamage(e->curryHP, false, WeaponType::Def, false, false);
  h.Frames(1);
  ASSERT_FALSE(e->gameObject()->activeSelf());
  Enemy* again = Monster(Vector3(1.0f, 0.0f, 2.0f));
  // The test rests on this: only if the pool hands out the same object could the first life's
  // timer reach the second.
  ASSERT_EQ(again, e);
  again->PoisonMinus(1.0f, 1.0f, 10.0f);
  // Past the first poison's end at 3 s and well before the second's at 10 s, so a leftover timer
  // would show as a cleared isPoison.
  h.Seconds(4.0f);
  EXPECT_TRUE(again->isPoison);
  EXPECT_EQ(again->modelColor->mesh.front()->sharedMaterial(), again->modelColor->poison);
}

TEST_F(EnemyTest, TheMonstersOnScreenTestAgreesWithTheRunController) {
  Camera* camera = Camera::main();
  // A fixed seed gives the same points on each run, so a reported point number can be found again.
  RandomGenerator rng(5);
  // Counts the points in view, so that two tests which both said no everywhere could not pass.
  int seen = 0;
  // View 0 keeps the fixture's camera looking straight down; the other two change projection,
  // position and tilt with no frame in between.
  for (int view = 0; view < 3; ++view) {
    if (view == 1) {  // the play view: orthographic, tilted
      camera->orthographic(true);
      camera->orthographicSize(18.0f);
      camera->transform()->position(Vector3(3.0f, 30.0f, -17.0f));
      camera->transform()->rotation(Quaternion::Euler(60.0f, 0.0f, 0.0f));
    } else if (view == 2) {  // moved within the frame: the next test sees it
      camera->orthographic(false);
      camera->transform()->position(Vector3(-5.0f, 8.0f, -12.0f));
      camera->transform()->rotation(Quaternion::Euler(25.0f, 30.0f, 0.0f));
    }
    for (int i = 0; i < 2000; ++i) {
      const Vector3 p(rng.Range(-40.0f, 40.0f), rng.Range(-2.0f, 3.0f), rng.Range(-40.0f, 40.0f));
      const bool expected = gm->IsInView(p);
      seen += expected;
      // Points within a hair of the view's edge may fall either way.
      const Vector3 v = camera->WorldToViewportPoint(p);
      // The view spans 0 to 1 in both viewport axes; this is the distance to the nearest of the
      // lines x = 0, x = 1, y = 0 and y = 1.
      const float edge = std::fmin(std::fmin(std::fabs(v.x), std::fabs(v.x - 1.0f)),
                                   std::fmin(std::fabs(v.y), std::fabs(v.y - 1.0f)));
      if (edge < 1e-4f) continue;
      EXPECT_EQ(EnemyView::IsInView(p), expected) << "view " << view << " point " << i;
    }
  }
  EXPECT_GT(seen, 300);
}

}  // namespace
}  // namespace swarm::test
