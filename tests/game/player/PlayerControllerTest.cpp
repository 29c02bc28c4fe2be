/*
 * Drives the hero through a real booted scene and checks damage, death, revival, healing, movement
 * and the home screen pose. The run fixture taps the start button, then presses the screen once
 * because the run stays frozen until then. Tests set public fields of the hero, call its methods
 * directly and let simulated time pass with the harness, mostly checking just before and just
 * after a time limit. Two separate flags keep damage away: relife follows a hit, a revive or a
 * video, while invincibleing marks the repeating shield windows. The home screen tests use their
 * own harness and start no run.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Vibration.h"
#include "engine/ui/Image.h"
#include "game/devtools/TestManager.h"
#include "game/frame/BasePanel.h"
#include "game/frame/GameManager.h"
#include "game/frame/UIManager.h"
#include "game/frame/UIPanelType.h"
#include "game/persist/SetInfo.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerDamage.h"
#include "tests/support/harness.h"

namespace swarm {
namespace {

// The real scene with a run started from the home screen's start button.
class HeroRun : public ::testing::Test {
 protected:
  // The status is asserted only after the press, since the start button alone leaves the run
  // frozen and the timed tests below need it to be playing.
  void SetUp() override {
    h.Boot();
    ASSERT_NE(GameManager::instance, nullptr);
    ASSERT_TRUE(h.Tap("Canvas/HomePanel(Clone)/button_Start"));
    h.Seconds(0.5f);
    PressScreen();
    ASSERT_EQ(GameManager::instance->mStatus, GameStatus::playing);
    hero = PlayerController::instance;
    ASSERT_NE(hero, nullptr);
    ASSERT_FALSE(hero->isdie);
  }

  // The battle screen keeps the run frozen (at the start and after a revive) until the screen
  // is pressed once.
  void PressScreen() {
    // Press and release each get their own frame, so the game sees them as two separate states of
    // the pointer.
    const float x = Screen::width() * 0.5f;
    const float y = Screen::height() * 0.4f;
    h.PointerDown(x, y);
    h.Frames(1);
    h.PointerUp(x, y);
    h.Frames(1);
  }

  // Failed runs recorded for the current level. The list may be shorter than the level index, and
  // a level without an entry counts as 0.
  int Failures() const {
    const int level = GameManager::instance->levelIndex;
    return level < static_cast<int>(SetInfo::failCounts.size()) ? SetInfo::failCounts[level] : 0;
  }

  test::Harness h;
  PlayerController* hero = nullptr;
};

// Hits of 100 at the given times (seconds from the first); the hit points after each.
struct HitCase {
  const char* name;
  std::vector<float> times;
  std::vector<int> hpAfter;
};

class HitProtection : public HeroRun, public ::testing::WithParamInterface<HitCase> {};

// relife is expected after every hit, including ignored ones, as those fall inside the window that
// an earlier hit opened. In the last case the window runs from 0 to 1 s, so the hit at 1.05 s
// lands; had the ignored hit at 0.9 s restarted it, protection would have lasted until 1.9 s.
TEST_P(HitProtection, OnlyHitsOutsideTheOneSecondWindowHurt) {
  const HitCase& c = GetParam();
  hero->maxHP = hero->curryHp = 800;
  float now = 0.0f;
  for (std::size_t i = 0; i < c.times.size(); ++i) {
    h.Seconds(c.times[i] - now);
    now = c.times[i];
    hero->TakeDamage(100);
    EXPECT_EQ(hero->curryHp, c.hpAfter[i]) << "hit " << i << " at " << now << " s";
    EXPECT_TRUE(hero->relife);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HitProtection,
    ::testing::Values(
        HitCase{"second_hit_half_a_second_later", {0.0f, 0.5f}, {700, 700}},
        HitCase{"third_hit_after_1_2_s", {0.0f, 0.5f, 1.2f}, {700, 700, 600}},
        HitCase{"protection_not_extended_by_ignored_hits", {0.0f, 0.9f, 1.05f}, {700, 700, 600}}),
    [](const ::testing::TestParamInfo<HitCase>& info) { return std::string(info.param.name); });

TEST_F(HeroRun, ProtectionEndsOneSecondAfterAnAcceptedHit) {
  hero->TakeDamage(10);
  h.Seconds(0.95f);
  EXPECT_TRUE(hero->relife);
  h.Seconds(0.1f);
  EXPECT_FALSE(hero->relife);
}

// The shield window and the protection after a hit run side by side on their own clocks. The hit
// at 0.5 s is absorbed yet sets relife, which is gone at 1.6 s, while the shield lasts until 3 s
// and is checked as over at 3.2 s. Only then does a hit cost points.
TEST_F(HeroRun, HitDuringInvincibilityWindowDealsNothingButStillProtects) {
  hero->isInvincible = true;
  hero->StartInvincible();
  EXPECT_TRUE(hero->invincibleing);
  h.Seconds(0.5f);
  const int before = hero->curryHp;
  hero->TakeDamage(300);
  EXPECT_EQ(hero->curryHp, before);
  EXPECT_TRUE(hero->relife);
  h.Seconds(1.1f);
  EXPECT_FALSE(hero->relife);
  EXPECT_TRUE(hero->invincibleing) << "the window is 3 s";
  h.Seconds(1.6f);
  EXPECT_FALSE(hero->invincibleing);
  hero->TakeDamage(300);
  EXPECT_EQ(hero->curryHp, before - 300);
}

// invincibleTimer is the pause between windows, counted from the end of the last one. With 5 s,
// the shield is up from 0 to 3 s, down until 8 s, and expected back at about 8.1 s.
TEST_F(HeroRun, InvincibilityWindowsRepeatAfterThePause) {
  GameObject* shield = hero->shield.get();
  ASSERT_NE(shield, nullptr);
  hero->isInvincible = true;
  hero->invincibleTimer = 5.0f;
  hero->StartInvincible();
  h.Frames(1);
  EXPECT_TRUE(shield->activeSelf());
  h.Seconds(3.1f);
  EXPECT_FALSE(hero->invincibleing);
  EXPECT_FALSE(shield->activeSelf());
  h.Seconds(5.0f);
  EXPECT_TRUE(hero->invincibleing);
  EXPECT_TRUE(shield->activeSelf());
}

TEST_F(HeroRun, KillingHitEndsTheRunTwoSecondsLaterExactlyOnce) {
  hero->curryHp = 50;
  const int failuresBefore = Failures();
  hero->TakeDamage(100);
  EXPECT_TRUE(hero->isdie);
  EXPECT_EQ(hero->curryHp, -50) << "damage may drive hit points below 0";
  // The trigger may still be pending or may already have been consumed by the change to the Die
  // state, so either one is accepted.
  EXPECT_TRUE(hero->animator->GetTrigger("Die") ||
              hero->animator->GetCurrentAnimatorStateInfo(0).IsName("Die"));
  // These hits come at 0.5, 1.0 and 1.5 s after the killing one. For a living hero the protection
  // would have run out by 1 s; a dead one keeps it, so the points stay at -50 and no second death
  // can be started.
  for (int i = 0; i < 3; ++i) {
    h.Seconds(0.5f);
    hero->TakeDamage(100);
    EXPECT_TRUE(hero->relife) << "protection stays set while dead";
  }
  EXPECT_EQ(hero->curryHp, -50);
  EXPECT_FALSE(GameManager::instance->gameOver);
  h.Seconds(0.6f);  // 2.1 s after the killing hit
  EXPECT_TRUE(GameManager::instance->gameOver);
  EXPECT_EQ(Failures(), failuresBefore + 1);
  // The long wait would expose a second end of the run, which would raise the failure count again.
  h.Seconds(5.0f);
  EXPECT_EQ(Failures(), failuresBefore + 1);
  EXPECT_TRUE(hero->relife);
}

// A revive refills the hit points and protects for 3 s instead of the 1 s that follows a hit:
// still on at 2.9 s, off at 3.1 s. The hit at the end shows that damage really lands again, not
// just that the flag and the shield were cleared.
TEST_F(HeroRun, ReviveRestoresLifeWithThreeSecondsOfProtection) {
  hero->curryHp = 1;
  hero->TakeDamage(5);
  h.Seconds(2.5f);
  ASSERT_TRUE(GameManager::instance->gameOver);
  GameManager::instance->ReLife();
  EXPECT_FALSE(hero->isdie);
  EXPECT_EQ(hero->curryHp, hero->maxHP);
  EXPECT_TRUE(hero->relife);
  EXPECT_TRUE(hero->shield->activeSelf());
  PressScreen();  // the revived run waits for a press
  h.Seconds(2.9f);
  EXPECT_TRUE(hero->relife);
  h.Seconds(0.2f);
  EXPECT_FALSE(hero->relife);
  EXPECT_FALSE(hero->shield->activeSelf());
  const int hp = hero->curryHp;
  hero->TakeDamage(40);
  EXPECT_EQ(hero->curryHp, hp - 40);
}

// The end of the run is due 2 s after the killing hit. Leaving at 0.5 s must cancel it, so after 3
// more seconds no failure is recorded, the home panel is still on top and the hero is alive again.
TEST_F(HeroRun, GoingHomeWhileDyingDropsThePendingEnd) {
  const int failuresBefore = Failures();
  hero->curryHp = 1;
  hero->TakeDamage(5);
  h.Seconds(0.5f);
  GameManager::instance->ToHome();
  h.Seconds(3.0f);
  EXPECT_EQ(Failures(), failuresBefore);
  EXPECT_EQ(GameManager::instance->mStatus, GameStatus::idle);
  ASSERT_NE(UIManager::Instance().TopPanel(), nullptr);
  EXPECT_EQ(UIManager::Instance().TopPanel()->gameObject()->name(), "HomePanel(Clone)");
  EXPECT_FALSE(hero->isdie);
}

TEST_F(HeroRun, NonLethalHitFlashesTheScreenAndVibratesOnce) {
  PlayerDamage* flash = PlayerDamage::instance;
  ASSERT_NE(flash, nullptr);
  std::vector<std::int64_t> vibrations;
  Platform::vibration().OnVibrate.Add([&](std::int64_t ms) { vibrations.push_back(ms); });
  // No time passes between the two hits, so the second falls within the protection of the first.
  // The flash colour and its place as last sibling are then checked before any frame runs, which
  // means TakeDamage has to set them itself.
  hero->TakeDamage(10);
  hero->TakeDamage(10);  // protected: no second vibration
  EXPECT_EQ(vibrations, (std::vector<std::int64_t>{80}));
  EXPECT_EQ(flash->image->color(), flash->hurt);
  Transform* t = flash->image->transform();
  EXPECT_EQ(t->GetSiblingIndex(), t->parent()->childCount() - 1);
  h.Seconds(1.05f);
  EXPECT_EQ(flash->image->color(), flash->def);
  EXPECT_FALSE(flash->image->raycastTarget());
}

// The gain is maxHP times fraction, cut to a whole number: 905 * 0.05 is 45.25, so 100 becomes
// 145. With 700 of 800, a gain of 160 stops at 800. Negative points are healed from where they
// are, -50 to -42. That case depends on float arithmetic, where 800 * 0.01f rounds to 8; in double
// it stays just below 8 and would be cut to 7.
struct HealCase {
  int maxHP;
  int hp;
  float fraction;
  int expected;
};

class Healing : public HeroRun, public ::testing::WithParamInterface<HealCase> {};

TEST_P(Healing, AddsTheTruncatedShareUpToMaximum) {
  const HealCase& c = GetParam();
  hero->maxHP = c.maxHP;
  hero->curryHp = c.hp;
  hero->AddHealth(c.fraction);
  EXPECT_EQ(hero->curryHp, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, Healing,
                         ::testing::Values(HealCase{800, 700, 0.2f, 800},
                                           HealCase{905, 100, 0.05f, 145},
                                           HealCase{800, -50, 0.01f, -42},
                                           HealCase{800, 800, 0.5f, 800}));

// Coin_Count reads without an argument and writes with one. Expecting 25 as the first notification
// also requires the run to begin with no coins, since that write adds 25 to the current count.
TEST_F(HeroRun, CoinWritesRaiseTheirNewValue) {
  std::vector<int> seen;
  hero->OnCoinChanged.Add([&](int v) { seen.push_back(v); });
  hero->Coin_Count(hero->Coin_Count() + 25);
  hero->Coin_Count(7);
  EXPECT_EQ(hero->Coin_Count(), 7);
  EXPECT_EQ(seen, (std::vector<int>{25, 7}));
  EXPECT_EQ(hero->GetCoinpoint(), hero->transform()->position() + Vector3(0.0f, 1.0f, 0.0f));
}

// At the edge (maxDistance from the origin) the hero may only walk back inwards, and only once
// it faces inwards by more than 96 degrees from the outward direction.
TEST_F(HeroRun, ArenaEdgeLetsTheHeroOnlyWalkBackInwards) {
  // OnTouching is called directly and no frame runs between the calls, so each step depends only
  // on the position and facing left by the one before.
  hero->maxDistance = 10.0f;
  Transform* t = hero->transform();
  t->position(Vector3(0.0f, 0.0f, 10.0f));
  t->rotation(Quaternion::LookRotation(Vector3::forward()));
  h.Frames(1);

  hero->OnTouching(Vector2(0.0f, 1.0f));  // outwards
  EXPECT_NEAR(t->position().z, 10.0f, 1e-4f);

  // The edge check uses the facing from before the call, here 0 degrees from outwards, so the step
  // is refused although the stick already points inwards. The turn still happens, and that lets
  // the next call move.
  hero->OnTouching(Vector2(0.0f, -1.0f));  // still facing out: only turns
  EXPECT_NEAR(t->position().z, 10.0f, 1e-4f);
  EXPECT_NEAR(t->forward().z, -1.0f, 1e-4f);

  hero->OnTouching(Vector2(0.0f, -1.0f));  // facing in: 180 degrees from outwards
  EXPECT_LT(t->position().z, 10.0f);

  // Sideways along the edge is 90 degrees from outwards: not enough.
  t->position(Vector3(10.0f, 0.0f, 0.0f));
  // Outwards is now +x while the hero faces +z, and the stick points the same way, so no turn can
  // change the 90 degrees being tested.
  t->rotation(Quaternion::LookRotation(Vector3::forward()));
  hero->OnTouching(Vector2(0.0f, 1.0f));
  EXPECT_NEAR(t->position().x, 10.0f, 1e-4f);
  EXPECT_NEAR(t->position().z, 0.0f, 1e-4f);
}

// The press alone already sets moving and the run status, before any drag gives a direction. A
// drag of 200 pixels is the full stick radius, so movedir has length 1 and SpeedY reads 1 until
// the release.
TEST_F(HeroRun, JoystickDragMovesAndTurnsTheHero) {
  Transform* t = hero->transform();
  const Vector3 start = t->position();
  h.PointerDown(360.0f, 400.0f);
  h.Frames(1);
  EXPECT_TRUE(hero->moving);
  EXPECT_EQ(hero->mStatus, PlayerStatus::run);
  h.PointerMove(560.0f, 400.0f);  // full strength to the right
  h.Seconds(1.0f);
  const Vector3 moved = t->position() - start;
  EXPECT_GT(moved.x, 0.8f * hero->moveSpeed);
  EXPECT_NEAR(moved.z, 0.0f, 0.05f);
  EXPECT_NEAR(t->forward().x, 1.0f, 1e-3f);
  EXPECT_EQ(hero->movedir, Vector3(1.0f, 0.0f, 0.0f));
  EXPECT_FLOAT_EQ(hero->animator->GetFloat("SpeedY"), 1.0f);
  h.PointerUp(560.0f, 400.0f);
  h.Frames(1);
  EXPECT_FALSE(hero->moving);
  EXPECT_FLOAT_EQ(hero->animator->GetFloat("SpeedY"), 0.0f);
}

// With WUDI_Event on, a hit is refused before protection starts, unlike a hit absorbed by a shield
// window, which still sets relife. It is switched off again before the other switches are tried.
TEST_F(HeroRun, TuningSwitchesReachTheHero) {
  TestManager::WUDI_Event.Invoke(true);
  const int hp = hero->curryHp;
  hero->TakeDamage(100);
  EXPECT_EQ(hero->curryHp, hp);
  EXPECT_FALSE(hero->relife) << "a refused hit starts no protection";
  TestManager::WUDI_Event.Invoke(false);

  TestManager::PlayerSpeed_Event.Invoke(2.5f);
  EXPECT_FLOAT_EQ(hero->testSpeedAdd, 2.5f);

  // The agent does not exist until the first PlayerWall_Event. A later event must change the
  // radius of that same component, which is why the earlier pointer is read again and the number
  // of agents is checked.
  EXPECT_EQ(hero->GetComponent<NavMeshAgent>(), nullptr);
  TestManager::PlayerWall_Event.Invoke(3.0f);
  auto* agent = hero->GetComponent<NavMeshAgent>();
  ASSERT_NE(agent, nullptr);
  EXPECT_FLOAT_EQ(agent->radius(), 3.0f);
  EXPECT_FLOAT_EQ(agent->speed(), 0.0f);
  EXPECT_EQ(agent->avoidancePriority(), 0);
  TestManager::PlayerWall_Event.Invoke(1.5f);
  EXPECT_EQ(hero->GetComponents<NavMeshAgent>().size(), 1u);
  EXPECT_FLOAT_EQ(agent->radius(), 1.5f);
}

// This protection lasts 1 s, like that after a hit and shorter than the 3 s of a revive.
TEST_F(HeroRun, CompletedVideoGivesOneSecondOfProtectionDuringPlay) {
  hero->VideoComplete(0);
  EXPECT_TRUE(hero->relife);
  h.Seconds(1.05f);
  EXPECT_FALSE(hero->relife);
}

// The marker and the rock have the same collider and both offer a Hit method, so apart from the
// side they stand on only the name sets them apart. Giving the rock its own counter makes a
// wrongly sent Hit visible instead of passing unnoticed.
TEST_F(HeroRun, TouchingALevelMarkerSendsItHit) {
  GameObject* marker = GameObject::Create("TargetLevel_test");
  marker->transform()->position(hero->transform()->position() + Vector3(3.0f, 0.0f, 0.0f));
  auto* body = marker->AddComponent<CapsuleCollider>();
  body->radius(1.0f);
  body->height(4.0f);
  body->center(Vector3(0.0f, 2.0f, 0.0f));
  int hits = 0;
  body->Method("Hit", [&] { ++hits; });
  GameObject* other = GameObject::Create("Rock");
  other->transform()->position(hero->transform()->position() + Vector3(-3.0f, 0.0f, 0.0f));
  auto* rock = other->AddComponent<CapsuleCollider>();
  rock->radius(1.0f);
  rock->height(4.0f);
  rock->center(Vector3(0.0f, 2.0f, 0.0f));
  int rockHits = 0;
  rock->Method("Hit", [&] { ++rockHits; });
  h.Frames(2);
  // Positions set through a Transform must have reached the physics scene before the Move calls
  // below, or the sweep could miss the new colliders.
  Physics::SyncTransforms();

  hero->cc->Move(Vector3(3.0f, 0.0f, 0.0f));
  EXPECT_EQ(hits, 1);
  // Moving 6 units back from beside the marker is enough to reach the rock, whose near side lies 2
  // units from the starting point.
  hero->cc->Move(Vector3(-6.0f, 0.0f, 0.0f));
  EXPECT_EQ(rockHits, 0);
}

TEST(HeroHome, StandsOnTheHomeScreenAndSitsWithTheOfflineEffect) {
  test::Harness h;
  h.Boot(3);
  PlayerController* hero = PlayerController::instance;
  ASSERT_NE(hero, nullptr);
  ASSERT_NE(hero->OffLineFx, nullptr);
  // A first-time player (Game_Level 0) stands.
  EXPECT_TRUE(hero->animator->GetBool("Stand"));
  EXPECT_FALSE(hero->OffLineFx->gameObject()->activeSelf());

  hero->StandAnim(false);
  EXPECT_FALSE(hero->animator->GetBool("Stand"));
  EXPECT_TRUE(hero->OffLineFx->gameObject()->activeSelf());
  // The effect becomes active at once, but it is checked for playing only after a second
  // StandAnim(false), made once the animator has reached the Sit state.
  h.Frames(2);  // the animator sits down
  ASSERT_TRUE(hero->animator->GetCurrentAnimatorStateInfo(0).IsName("Sit"));
  hero->StandAnim(false);
  EXPECT_TRUE(hero->OffLineFx->isPlaying());

  hero->StandAnim(true);
  EXPECT_FALSE(hero->OffLineFx->gameObject()->activeSelf());
  EXPECT_FALSE(hero->OffLineFx->isPlaying());
}

// moving is true here although nobody has touched the screen, so outside a run it must not be read
// as a sign that the stick is held.
TEST(HeroHome, HomeScreenNeitherTargetsNorAttacks) {
  test::Harness h;
  h.Boot(3);
  PlayerController* hero = PlayerController::instance;
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(GameManager::instance->mStatus, GameStatus::idle);
  EXPECT_TRUE(hero->moving);
  EXPECT_FALSE(hero->Attack);
  EXPECT_EQ(hero->targetEnemy.get(), nullptr);
  EXPECT_EQ(hero->gameObject()->tag(), "Player");
  EXPECT_NE(hero->GetComponent<CharacterController>(), nullptr);
}

}  // namespace
}  // namespace swarm
