/*
 * Fires enemy weapons by hand and checks what they do to the hero. A test builds a weapon from its
 * prefab with Make, overrides some of its public fields, calls Fire with a damage and a delay,
 * then advances the scene through the harness `h`. Results are read back from the hero's hit
 * points, from object positions and from the projectiles found by name among the live objects.
 * Fields have to be set before Fire where the shot is laid out at that moment, and nothing falls,
 * flies or hurts until the harness runs frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/LineRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "game/enemies/EnemyAttackDrop.h"
#include "game/enemies/EnemyAttackLaser.h"
#include "game/enemies/EnemyBulletLaser.h"
#include "game/enemies/EnemyBulletLine.h"
#include "game/enemies/EnemyFarAttack.h"
#include "game/enemies/EnemyNearAttack.h"
#include "game/enemies/EnemyShootAttack.h"
#include "tests/game/enemies/EnemyFixture.h"

namespace swarm::test {
namespace {

// Enemy weapons on their own, on the real scene: each made from its template, standing on the
// ground, fired by hand. The hero stands at the origin; its 1 s hit protection is lifted where
// a test counts hits.
class WeaponTest : public EnemyTest {
 protected:
  // Yaw is in degrees about the up axis: 0 faces +z, 180 faces the origin from a place on +z. The
  // checks are EXPECT because gtest's ASSERT macros need a function that returns void; a missing
  // prefab or component is reported with its name and comes back as null.
  template <class T>
  T* Make(const std::string& name, const Vector3& position, float yaw = 0.0f) {
    GameObject* go = Instantiate(Resources::LoadPrefab("Enemy/Weapon/" + name), position,
                                 Quaternion::Euler(0.0f, yaw, 0.0f));
    EXPECT_NE(go, nullptr) << name;
    T* weapon = go ? go->GetComponent<T>() : nullptr;
    EXPECT_NE(weapon, nullptr) << name;
    return weapon;
  }

  // Inactive and destroyed objects are filtered out, so an object still listed by the scene after
  // its removal does not count. The result keeps the scene's order, which the ring test needs to
  // find the hero's bomb at index 0.
  std::vector<GameObject*> Named(const std::string& name) {
    std::vector<GameObject*> found;
    for (GameObject* go : h.scene().objects())
      if (!go->destroyed() && go->activeInHierarchy() && go->name() == name) found.push_back(go);
    return found;
  }
};

// bulletSize counts the bomb on the hero as well, so 7 means one in the middle and six around it.
// minusAngle is in degrees and is taken off the angle of each outer bomb.
struct RingCase {
  int bulletSize;
  float minusAngle;
};

class BombRing : public WeaponTest, public ::testing::WithParamInterface<RingCase> {};

TEST_P(BombRing, DropsOneOnTheHeroAndTheRestAroundIt) {
  const RingCase c = GetParam();
  hero->transform()->position(Vector3(2.0f, 0.0f, 1.0f));
  auto* weapon = Make<EnemyAttackDrop>("Boss_1", Vector3(0.0f, 0.0f, 6.0f));
  weapon->bulletSize = c.bulletSize;
  weapon->minusAngle = c.minusAngle;
  weapon->Fire(40, 99.0f);
  const auto bombs = Named("Bomb(Clone)");
  ASSERT_EQ(static_cast<int>(bombs.size()), c.bulletSize);
  EXPECT_EQ(bombs[0]->transform()->position(), Vector3(2.0f, 0.0f, 1.0f));
  // The centre bomb takes no share of the circle: 7 bombs give 360 / 6 = 60 degrees. A single bomb
  // would divide by zero, hence the guard.
  const float step = c.bulletSize > 1 ? 360.0f / static_cast<float>(c.bulletSize - 1) : 0.0f;
  for (int i = 1; i < c.bulletSize; ++i) {
    const Vector3 offset =
        bombs[static_cast<std::size_t>(i)]->transform()->position() - weapon->target;
    EXPECT_NEAR(offset.magnitude(), weapon->bulletDistance, 1e-4f);
    // Angle from the world's forward axis, clockwise seen from above.
    const float angle = Mathf::Repeat(std::atan2(offset.x, offset.z) * Mathf::Rad2Deg, 360.0f);
    // With 7 bombs and minusAngle 15, bomb 1 belongs at 60 - 15 = 45 degrees. DeltaAngle compares
    // across the wrap: with no offset, bomb 6 is expected at 360 while its measured angle may read
    // as 0.
    EXPECT_NEAR(Mathf::DeltaAngle(angle, step * static_cast<float>(i) - c.minusAngle), 0.0f, 0.01f);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, BombRing,
                         ::testing::Values(RingCase{1, 0.0f}, RingCase{7, 0.0f},
                                           RingCase{7, 15.0f}));

TEST_F(WeaponTest, BombsFallAfterTheWeaponsOwnDelayAndHurtWithinReach) {
  auto* weapon = Make<EnemyAttackDrop>("Boss_1", Vector3(0.0f, 0.0f, 6.0f));
  weapon->bulletSize = 1;
  weapon->waitTimer = 0.5f;
  const int before = hero->curryHp;
  weapon->Fire(40, 10.0f);  // the 10 s delay passed in is not the bombs'
  ASSERT_EQ(Named("Bomb(Clone)").size(), 1u);
  h.Seconds(0.45f);
  EXPECT_EQ(hero->curryHp, before);
  // Then the fall: t grows by speed × frame time.
  h.Seconds(1.0f / 1.6f + 0.1f);
  // 0.45 + 0.625 + 0.1 = 1.175 s have passed, just beyond the 0.5 s wait plus the 1 / 1.6 = 0.625
  // s fall.
  EXPECT_EQ(hero->curryHp, before - 40);
  // These 2 s also outlast the hero's 1 s hit protection, so the second bomb cannot appear to miss
  // merely because the hero is still protected.
  h.Seconds(2.0f);
  EXPECT_TRUE(Named("Bomb(Clone)").empty());

  // A bomb out of reach hurts nobody.
  weapon->Fire(40, 0.0f);
  // The hero steps away after the Fire, when the bomb's place is already fixed, and so stands 5
  // units from the impact.
  hero->transform()->position(Vector3(5.0f, 0.0f, 0.0f));
  h.Seconds(2.0f);
  EXPECT_EQ(hero->curryHp, before - 40);
}

TEST_F(WeaponTest, WithoutAHeroTheRingLandsFiveUnitsAhead) {
  auto* weapon = Make<EnemyAttackDrop>("Boss_1", Vector3(1.0f, 0.0f, 2.0f), 90.0f);
  weapon->bulletSize = 1;
  PlayerController* saved = PlayerController::instance;
  PlayerController::instance = nullptr;
  weapon->Fire(40, 0.0f);
  // The singleton is put back straight after the Fire, ahead of the ASSERT, which would leave the
  // function early and pass a null hero on to later tests.
  PlayerController::instance = saved;
  const auto bombs = Named("Bomb(Clone)");
  ASSERT_EQ(bombs.size(), 1u);
  const Vector3 at = bombs[0]->transform()->position();
  // A yaw of 90 turns forward from +z to +x, so five units ahead of (1, 0, 2) is (6, 0, 2).
  EXPECT_NEAR(at.x, 6.0f, 1e-4f);
  EXPECT_NEAR(at.z, 2.0f, 1e-4f);
}

struct BlowCase {
  float distance;
  bool hits;
};

class DefBlow : public WeaponTest, public ::testing::WithParamInterface<BlowCase> {};

// The reach includes its edge: 4.0 hits and 4.01 does not. The two waits bracket the 0.25 s delay,
// with no damage at 0.2 s and the blow landed by 0.3 s.
TEST_P(DefBlow, HurtsOnlyWithinFourUnits) {
  const BlowCase c = GetParam();
  auto* weapon = Make<EnemyNearAttack>("Near_5", Vector3(c.distance, 0.0f, 0.0f));
  ASSERT_EQ(weapon->attackType, AttackPattern::def);
  const int before = hero->curryHp;
  weapon->Fire(30, 0.25f);
  h.Seconds(0.2f);
  EXPECT_EQ(hero->curryHp, before);
  h.Seconds(0.1f);
  EXPECT_EQ(hero->curryHp, c.hits ? before - 30 : before);
}

INSTANTIATE_TEST_SUITE_P(Cases, DefBlow,
                         ::testing::Values(BlowCase{3.0f, true}, BlowCase{4.0f, true},
                                           BlowCase{4.01f, false}));

TEST_F(WeaponTest, TheLeapLandsTheMonsterOnTheHerosPlace) {
  GameObject* body = GameObject::Create("body");
  body->transform()->position(Vector3(0.0f, 0.0f, 8.0f));
  // The weapon is made as a child of the body, and it is this parent that the leap carries; the
  // checks therefore read the body's position and not the weapon's.
  GameObject* go = Instantiate(Resources::LoadPrefab("Enemy/Weapon/Boss_3"), body->transform());
  auto* leap = go->GetComponent<EnemyNearAttack>();
  ASSERT_EQ(leap->attackType, AttackPattern::jump);
  hero->transform()->position(Vector3(1.0f, 0.0f, 1.0f));
  const int before = hero->curryHp;
  leap->Fire(30, 0.25f);
  hero->transform()->position(Vector3(-3.0f, 0.0f, 0.0f));  // the target was taken at the Fire
  h.Seconds(0.5f);
  EXPECT_GT(body->transform()->position().y, 0.5f);  // in the air
  h.Seconds(0.35f);
  EXPECT_EQ(body->transform()->position(), Vector3(1.0f, 0.0f, 1.0f));
  EXPECT_EQ(hero->curryHp, before);  // the leap itself hurts nobody
}

TEST_F(WeaponTest, ALaserHurtsOnceAndIsGoneAtTheFirstTouch) {
  // Four beams from a weapon at (0, 0, -6), one of them along +z through the hero.
  auto* weapon = Make<EnemyAttackLaser>("Boss_2", Vector3(0.0f, 0.0f, -6.0f));
  weapon->minusAngle = 0.0f;
  weapon->waitTimer = 0.5f;
  weapon->Fire(50, 3.0f);
  auto lasers = Named("Laser(Clone)");
  ASSERT_EQ(lasers.size(), 4u);
  // The lifetime is set on the beams already made, long enough for the three that miss to be still
  // there at 0.7 s and gone by the last check at 6.7 s.
  for (GameObject* go : lasers) go->GetComponent<EnemyBulletLaser>()->lifeTime = 4.0f;
  const int before = hero->curryHp;
  h.Seconds(0.4f);
  EXPECT_EQ(hero->curryHp, before);
  h.Seconds(0.3f);
  // The hit falls between 0.4 and 0.7 s, around the weapon's own 0.5 s waitTimer; the 3 s passed
  // to Fire does not hold it back.
  EXPECT_EQ(hero->curryHp, before - 50);
  EXPECT_EQ(Named("Laser(Clone)").size(), 3u);
  // Beyond the hero's 1 s hit protection the remaining beams, which miss it, add nothing.
  h.Seconds(3.0f);
  EXPECT_EQ(hero->curryHp, before - 50);
  h.Seconds(3.0f);
  EXPECT_TRUE(Named("Laser(Clone)").empty());
}

TEST_F(WeaponTest, AHeroWhoAvoidsTheBeamsTakesNothing) {
  auto* weapon = Make<EnemyAttackLaser>("Boss_2", Vector3(0.0f, 0.0f, -6.0f));
  weapon->minusAngle = 45.0f;  // the beams run diagonally, past the hero
  const int before = hero->curryHp;
  weapon->Fire(50, 0.0f);
  h.Seconds(weapon->waitTimer + 1.6f);
  EXPECT_EQ(hero->curryHp, before);
  h.Seconds(2.0f);
  EXPECT_TRUE(Named("Laser(Clone)").empty());
}

// Steps `seconds` and groups the shots that appear into volleys (shots less than 0.7 s apart):
// the size of each, and in `at` when each began.
std::vector<int> VolleySizes(Harness& h, float seconds, std::vector<float>& at) {
  // Instance IDs make a shot count once, however many frames it lives. The set starts empty, so
  // shots already in the scene at the call count as new in the first frame.
  std::set<long long> seen;
  std::vector<int> sizes;
  const float start = Time::time();
  for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
    h.Frames(1);
    int fresh = 0;
    for (GameObject* go : h.scene().objects())
      if (go->name() == "Shot(Clone)" && seen.insert(go->GetInstanceID()).second) ++fresh;
    if (fresh == 0) continue;
    // The gap is measured from the start of the latest volley, not from its last shot: shots at
    // 2.0 and 2.5 s share a volley, one at 2.75 s opens another. `at` must come in empty, since
    // its entries pair one to one with `sizes` and sizes.back() needs an entry to exist.
    if (!at.empty() && Time::time() - start - at.back() < 0.7f) {
      sizes.back() += fresh;
      continue;
    }
    at.push_back(Time::time() - start);
    sizes.push_back(fresh);
  }
  return sizes;
}

TEST_F(WeaponTest, AFanWithTheSingleZeroTimerFiresOneVolleyAfterTheDelay) {
  auto* fan = Make<EnemyShootAttack>("Remote_1", Vector3(0.0f, 0.0f, 6.0f), 180.0f);
  ASSERT_EQ(fan->timers, std::vector<float>{0.0f});
  fan->Fire(10, 2.0f);
  EXPECT_TRUE(fan->shootTips->activeSelf());
  std::vector<float> at;
  const auto sizes = VolleySizes(h, 4.0f, at);
  ASSERT_EQ(sizes.size(), 1u);
  EXPECT_EQ(sizes[0], fan->size);
  // The tolerance of 0.05 s is three frames at 60 frames a second.
  EXPECT_NEAR(at[0], 2.0f, 0.05f);
  EXPECT_FALSE(fan->shootTips->activeSelf());
}

TEST_F(WeaponTest, AFanWithASchedulAimsFiresAndAimsAgain) {
  auto* fan = Make<EnemyShootAttack>("Remote_2", Vector3(0.0f, 0.0f, 6.0f), 180.0f);
  ASSERT_TRUE(fan->Line);
  ASSERT_EQ(fan->timers, (std::vector<float>{1.5f, 1.5f}));
  fan->Fire(10, 2.0f);
  h.Frames(2);
  // Aiming: one line per shot, 20 units along the fan.
  ASSERT_EQ(static_cast<int>(fan->lineRenderers.size()), fan->size);
  for (int i = 0; i < fan->size; ++i) {
    LineRenderer* line = fan->lineRenderers[static_cast<std::size_t>(i)];
    EXPECT_EQ(line->gameObject()->name(), "Liner_" + std::to_string(i));
    ASSERT_EQ(line->positionCount(), 2);
    EXPECT_NEAR((line->GetPosition(1) - line->GetPosition(0)).magnitude(), 20.0f, 1e-3f);
    EXPECT_FLOAT_EQ(line->startWidth(), 0.15f);
  }
  std::vector<float> at;
  const auto sizes = VolleySizes(h, 4.0f, at);
  ASSERT_EQ(sizes.size(), 2u);
  EXPECT_EQ(sizes[0], fan->size);
  EXPECT_EQ(sizes[1], fan->size);
  // Times count from the VolleySizes call, two frames (about 0.033 s) after the Fire, so the
  // volley due at 1.5 s reads about 1.467; the 0.06 tolerance covers that. The 2 s delay passed to
  // Fire plays no part when the fan has a schedule.
  EXPECT_NEAR(at[0], 1.5f, 0.06f);
  EXPECT_NEAR(at[1], 3.0f, 0.06f);
  // The lines are emptied rather than removed: the list keeps its renderers, with no points left
  // to draw.
  for (LineRenderer* line : fan->lineRenderers) EXPECT_EQ(line->positionCount(), 0);
}

TEST_F(WeaponTest, ShotsHoverUntilFiredThenFlyAndHitTheHeroOnce) {
  auto* fan = Make<EnemyShootAttack>("Remote_1", Vector3(0.0f, 0.0f, 6.0f), 180.0f);
  fan->size = 1;
  fan->Fire(25, 0.0f);
  h.Frames(1);
  auto shots = Named("Shot(Clone)");
  ASSERT_EQ(shots.size(), 1u);
  auto* shot = shots[0]->GetComponent<EnemyBulletLine>();
  EXPECT_FLOAT_EQ(shot->speed, shot->moveSpeed);
  const int before = hero->curryHp;
  h.Seconds(1.0f);
  EXPECT_EQ(hero->curryHp, before - 25);
  EXPECT_TRUE(Named("Shot(Clone)").empty());

  // Made but never fired: it stays where it was made.
  GameObject* idle = Instantiate(Resources::LoadPrefab("Enemy/Bullet/Shot"),
                                 Vector3(3.0f, 0.0f, 3.0f), Quaternion::identity());
  h.Seconds(1.0f);
  EXPECT_EQ(idle->transform()->position(), Vector3(3.0f, 0.0f, 3.0f));
}

TEST_F(WeaponTest, AnArtilleryPieceFiresOnceThenIgnoresFireAndStop) {
  auto* gun = Make<EnemyFarAttack>("Remote_4", Vector3(0.0f, 0.0f, 8.0f));
  // The handle reads null once the object is gone, which the raw `gun` pointer cannot tell.
  Handle<GameObject> object = gun->gameObject();
  ASSERT_FALSE(gun->range->activeSelf());
  const int before = hero->curryHp;
  gun->Fire(60, 1.0f);
  EXPECT_TRUE(gun->range->activeSelf());
  EXPECT_EQ(gun->range->transform()->position(), Vector3(0.0f, 0.1f, 0.0f));
  // The delay, then the flight of 1 / flySpeed seconds; removed 2 s after the impact.
  h.Seconds(1.0f + 1.0f / gun->flySpeed + 0.1f);
  EXPECT_EQ(hero->curryHp, before - 60);
  EXPECT_TRUE(gun->spent());
  EXPECT_FALSE(gun->range->activeSelf());

  // Spent, on its way out: the boss keeps calling it. Nothing is marked or fired again.
  hero->transform()->position(Vector3(3.0f, 0.0f, 0.0f));
  gun->Fire(60, 0.0f);
  EXPECT_FALSE(gun->range->activeSelf());
  gun->Stop();
  gun->Stop();
  // About 0.1 s has passed since the impact, so this reaches 1.6 s of the 2 s before removal and
  // the object must still exist, whatever Stop was asked; the next 0.5 s passes the mark.
  h.Seconds(1.5f);
  ASSERT_NE(object.get(), nullptr);
  h.Seconds(0.5f);
  EXPECT_EQ(object.get(), nullptr);
  EXPECT_EQ(hero->curryHp, before - 60);
}

TEST_F(WeaponTest, ABossWithArtilleryFightsOnAfterItsOnlyShell) {
  gm->levelIndex = 9;  // the boss weapon of level index 9 is the artillery piece
  EnemyBoss* boss = Boss(Vector3(0.0f, 0.0f, 8.0f), false);
  ASSERT_NE(dynamic_cast<EnemyFarAttack*>(boss->farAttack.get()), nullptr);
  const int before = hero->curryHp;
  h.Seconds(10.0f);
  EXPECT_EQ(boss->farAttack.get(), nullptr);
  // Exactly one Attack's worth of damage in 10 s: the shell hit once, and the boss went on without
  // its far weapon adding more.
  EXPECT_EQ(hero->curryHp, before - boss->Attack);
  boss->TakeDamage(boss->curryHP, false, WeaponType::Def, false, false);
  EXPECT_TRUE(boss->isDie);
}

TEST_F(WeaponTest, StoppingTheArtilleryEndsTheShotAndRemovesItAtOnce) {
  auto* gun = Make<EnemyFarAttack>("Remote_4", Vector3(0.0f, 0.0f, 8.0f));
  Handle<GameObject> object = gun->gameObject();
  const int before = hero->curryHp;
  gun->Fire(60, 1.0f);
  gun->Stop();
  // The Stop came within the 1 s delay, so the shot is cancelled; this second Fire must not start
  // a new one before the frame that removes the gun.
  gun->Fire(60, 0.0f);
  h.Frames(1);
  EXPECT_EQ(object.get(), nullptr);
  h.Seconds(3.0f);
  EXPECT_EQ(hero->curryHp, before);
}

}  // namespace
}  // namespace swarm::test
