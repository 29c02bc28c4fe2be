#include <set>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "tests/game/enemies/EnemyFixture.h"

namespace swarm::test {
namespace {

using RunQueries = EnemyTest;

// A revive clears the ring around the hero: every monster nearer than 6 dies, elites included,
// the boss and the monsters further out stay.
TEST_F(RunQueries, AReviveClearsTheRingOfMonstersButNotTheBoss) {
  Enemy* near = Monster(Vector3(0.0f, 0.0f, 2.0f));
  Enemy* edge = Monster(Vector3(0.0f, 0.0f, 5.9f));
  Enemy* far = Monster(Vector3(0.0f, 0.0f, 6.5f));
  EnemyBoss* elite = Boss(Vector3(-3.0f, 0.0f, 0.0f), true);
  EnemyBoss* boss = Boss(Vector3(3.0f, 0.0f, 0.0f), false);
  ASSERT_TRUE(near && edge && far && elite && boss);
  h.Frames(1);
  ASSERT_NE(gm->GetEnemy(hero->transform()->position(), true), nullptr);
  ASSERT_EQ(gm->enemis.size(), 5u);

  gm->ReLifeCount = 1;
  gm->ReLife();
  EXPECT_LE(near->curryHP, 0);
  EXPECT_LE(edge->curryHP, 0);
  EXPECT_LE(elite->curryHP, 0);
  EXPECT_EQ(near->mStatus, enemyStatus::die);
  EXPECT_GT(far->curryHP, 0);
  EXPECT_GT(boss->curryHP, 0);
}

// A thrown sword (the magic pick) focuses the nearest boss or elite about half the time.
TEST_F(RunQueries, TheMagicPickFocusesTheNearestBossOrEliteHalfTheTime) {
  Monster(Vector3(0.0f, 0.0f, 1.0f))->gameObject()->name("m0");
  Monster(Vector3(0.0f, 0.0f, 2.0f))->gameObject()->name("m1");
  Boss(Vector3(0.0f, 0.0f, 4.0f), true)->gameObject()->name("elite");
  Boss(Vector3(0.0f, 0.0f, 6.0f), false)->gameObject()->name("boss");
  h.Frames(1);
  ASSERT_NE(gm->GetEnemy(hero->transform()->position(), true), nullptr);
  ASSERT_EQ(gm->enemis.size(), 4u);
  int focused = 0;
  std::set<std::string> picks;
  for (int i = 0; i < 400; ++i) {
    const std::string name = gm->GetAttackEnemy(5, true)->name();
    picks.insert(name);
    focused += name == "elite";
  }
  EXPECT_EQ(picks, (std::set<std::string>{"m1", "elite"}));  // index 5 of 4 is the second
  EXPECT_GT(focused, 150);
  EXPECT_LT(focused, 250);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(gm->GetAttackEnemy(5, false)->name(), "m1");
}

// The end of the battle start sequence sets the hero's run animation speed from its move speed.
TEST_F(RunQueries, TheStartSequenceSetsTheHerosAnimationSpeed) {
  gm->mStatus = GameStatus::idle;
  h.Frames(1);
  ASSERT_NE(hero->animator, nullptr);
  hero->animator->SetFloat("Speed", 0.0f);
  gm->StartGame();
  h.Seconds(1.0f);
  ASSERT_GT(hero->moveSpeed, 0.0f);
  EXPECT_FLOAT_EQ(hero->animator->GetFloat("Speed"), hero->moveSpeed / 10.0f);
}

}  // namespace
}  // namespace swarm::test
