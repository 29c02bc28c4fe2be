/*
 * Checks the life bars of the hero, the elites and the boss against the characters they belong to.
 * Damage goes in through TakeDamage, and the fill, the text and the active state are then read
 * from the bar that the character holds. BarManager lends out enemy bars, takes them back into
 * oldBars and names them from a counter that the damage numbers also use, while the hero's bar and
 * the boss's bar are single objects it holds directly. A bar follows its owner once per frame, so
 * the tests run a frame before they compare places.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle_ui/BarManager.h"
#include "game/battle_ui/BossBar.h"
#include "game/battle_ui/EnemyBar.h"
#include "game/battle_ui/HeroBar.h"
#include "tests/game/battle_ui/HudFixture.h"
#include "tests/game/enemies/EnemyFixture.h"

namespace swarm::test {
namespace {

// The screen point where an enemy's bar belongs: its world position raised by barPoint and then
// projected. Setting z to 0 leaves only the place on the screen.
Vector3 BarPlace(const Enemy* e) {
  Vector3 p = Camera::main()->WorldToScreenPoint(e->transform()->position() +
                                                 Vector3(0.0f, e->barPoint, 0.0f));
  p.z = 0.0f;
  return p;
}

using HeroBarTest = BattleTest;

TEST_F(HeroBarTest, ShowsTheHerosLifeAndTheRunsExperienceThroughARun) {
  auto* bar = dynamic_cast<HeroBar*>(hero->bar.get());
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar, BarManager::instance->playerBar);
  EXPECT_TRUE(bar->gameObject()->activeInHierarchy());
  EXPECT_EQ(bar->newBar->fillAmount(), 1.0f);
  EXPECT_EQ(bar->text->text(), "800/800");
  EXPECT_EQ(bar->extBar->fillAmount(), 0.0f);

  // 800 - 200 leaves 600, and 600 / 800 is 0.75.
  hero->TakeDamage(200);
  EXPECT_FLOAT_EQ(bar->newBar->fillAmount(), 0.75f);
  EXPECT_EQ(bar->text->text(), "600/800");
  // Experience 50 of 100: half full (not empty until full).
  gm->AddExp(50);
  EXPECT_FLOAT_EQ(bar->extBar->fillAmount(), 0.5f);

  // The bar sits over the hero's head, wherever the camera is.
  h.Frames(2);
  Vector3 head = Camera::main()->WorldToScreenPoint(hero->transform()->position() +
                                                    Vector3(0.0f, hero->barPoint, 0.0f));
  EXPECT_NEAR(bar->transform()->position().x, head.x, 1.0f);
  EXPECT_NEAR(bar->transform()->position().y, head.y, 1.0f);

  h.Seconds(1.1f);
  // Far more than the 600 left, so this also checks that the text stops at 0 and shows no negative
  // life.
  hero->TakeDamage(5000);
  EXPECT_FALSE(bar->gameObject()->activeSelf()) << "a dead hero's bar goes";
  EXPECT_EQ(bar->text->text(), "0/800");
  h.Seconds(2.2f);
  ASSERT_TRUE(gm->gameOver);
  // The top panel is popped by hand, so that ReLife can be called directly and not through a
  // button.
  UIManager::Instance().PopPanel();
  gm->ReLife();
  // Reviving must bring back the same bar object, not a new one.
  EXPECT_EQ(hero->bar.get(), bar);
  EXPECT_TRUE(bar->gameObject()->activeSelf());
  EXPECT_EQ(bar->text->text(), "800/800");
  EXPECT_EQ(bar->newBar->fillAmount(), 1.0f);
}

// The fill is held between 0 and 1, and a maximum of zero or less gives 0. The text only keeps the
// current value from going below 0: 900 of 800 fills the bar to 1 but still reads 900/800. The
// case 1 of 3 would come out as 0 in integer division.
TEST(HeroBarFill, DividesInFloatingPointGuardsAZeroMaximumAndClamps) {
  const struct {
    int curry, max;
    float fill;
    const char* text;
  } cases[] = {{400, 800, 0.5f, "400/800"}, {1, 3, 1.0f / 3.0f, "1/3"},  {-50, 800, 0.0f, "0/800"},
               {5, 0, 0.0f, "5/0"},         {900, 800, 1.0f, "900/800"}, {0, -4, 0.0f, "0/-4"}};
  Harness h;
  h.Boot();
  HeroBar* bar = BarManager::instance->playerBar;
  ASSERT_NE(bar, nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    bar->UpdateBar(c.curry, c.max);
    EXPECT_FLOAT_EQ(bar->newBar->fillAmount(), c.fill);
    EXPECT_EQ(bar->text->text(), c.text);
  }
}

TEST_F(EnemyTest, AnEliteHasABarThatFollowsItShowsItsLifeAndGoesWithIt) {
  // The last argument picks the kind: true gives an elite with a pooled EnemyBar, false a boss
  // with the one BossBar.
  EnemyBoss* elite = Boss(Vector3(2.0f, 0.0f, 3.0f), true);
  ASSERT_NE(elite, nullptr);
  auto* bar = dynamic_cast<EnemyBar*>(elite->bar.get());
  ASSERT_NE(bar, nullptr);
  // A search that may start only at position 0 finds the text there or not at all, so 0 means the
  // name begins with it.
  EXPECT_EQ(bar->gameObject()->name().rfind("Enemy_", 0), 0u);
  EXPECT_TRUE(bar->gameObject()->activeInHierarchy());
  EXPECT_EQ(bar->text_Level->text(), std::to_string(elite->mlevel));
  EXPECT_EQ(bar->image->fillAmount(), 1.0f);

  // hp is the full life and curryHP what is left of it, so this blow leaves three quarters, and
  // the later blow of hp is enough to kill.
  elite->TakeDamage(elite->hp / 4, false, WeaponType::Def, false, false);
  EXPECT_NEAR(bar->image->fillAmount(), 0.75f, 0.01f);
  h.Frames(1);
  EXPECT_NEAR(bar->transform()->position().x, BarPlace(elite).x, 0.5f);
  EXPECT_NEAR(bar->transform()->position().y, BarPlace(elite).y, 0.5f);
  elite->transform()->position(Vector3(-3.0f, 0.0f, -4.0f));
  h.Frames(1);
  EXPECT_NEAR(bar->transform()->position().x, BarPlace(elite).x, 0.5f);

  elite->TakeDamage(elite->hp, false, WeaponType::Def, false, false);
  // Death clears the elite's handle, but the bar object lives on, inactive, and can still be read
  // through the raw pointer.
  EXPECT_EQ(elite->bar.get(), nullptr);
  EXPECT_FALSE(bar->gameObject()->activeSelf());
  const auto& idle = BarManager::instance->oldBars;
  // A second entry for the same bar would let GetEnemyBar lend it to two enemies at once.
  EXPECT_EQ(std::count(idle.begin(), idle.end(), Handle<LifeBar>(bar)), 1);
}

TEST_F(EnemyTest, OrdinaryMonstersHaveNoBar) {
  Enemy* e = Monster(Vector3(1.0f, 0.0f, 2.0f));
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->bar.get(), nullptr);
}

TEST_F(EnemyTest, TheBossBarStaysAtTheTopAndShowsItsShareInPercent) {
  EnemyBoss* boss = Boss(Vector3(0.0f, 0.0f, 6.0f), false);
  ASSERT_NE(boss, nullptr);
  BossBar* bar = BarManager::instance->bossBar;
  ASSERT_EQ(boss->bar.get(), bar);
  EXPECT_TRUE(bar->gameObject()->activeInHierarchy());
  EXPECT_EQ(bar->text->text(), "100%");
  EXPECT_EQ(bar->image->fillAmount(), 1.0f);
  // 0.456 is 45.6 percent: the text rounds it to 46, while the fill keeps the exact share.
  bar->UpdateBar(0.456f);
  EXPECT_EQ(bar->text->text(), "46%");
  EXPECT_FLOAT_EQ(bar->image->fillAmount(), 0.456f);

  const Vector3 fixed = bar->transform()->position();
  boss->TakeDamage(boss->hp / 2, false, WeaponType::Def, false, false);
  EXPECT_EQ(bar->text->text(), "50%");
  boss->transform()->position(Vector3(3.0f, 0.0f, -2.0f));
  h.Frames(2);
  // Exact equality is right here: unlike an EnemyBar, this bar must not be moved at all.
  EXPECT_EQ(bar->transform()->position(), fixed);

  boss->TakeDamage(boss->hp, false, WeaponType::Def, false, false);
  EXPECT_FALSE(bar->gameObject()->activeSelf());
  EXPECT_TRUE(BarManager::instance->oldBars.empty()) << "the boss bar is not pooled";
}

TEST_F(EnemyTest, EnemyBarsAreReusedOnlyWhileMoreThanTwoWaitAndShareTheNameCounter) {
  BarManager* m = BarManager::instance;
  ASSERT_NE(m, nullptr);
  // Bars made earlier may have raised the counter, so names are checked relative to this value.
  // The bars a, b and c take first to first + 2 and the damage number takes first + 3, which
  // leaves the counter at first + 4.
  const int first = m->index;
  LifeBar* a = m->GetEnemyBar(false);
  LifeBar* b = m->GetEnemyBar(false);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->gameObject()->name(), "Enemy_" + std::to_string(first));
  EXPECT_EQ(b->gameObject()->name(), "Enemy_" + std::to_string(first + 1));
  m->ReBack(a);
  m->ReBack(b);
  m->ReBack(b);  // handed back twice, listed once
  ASSERT_EQ(m->oldBars.size(), 2u);

  // Two idle: a new bar.
  LifeBar* c = m->GetEnemyBar(false);
  EXPECT_EQ(c->gameObject()->name(), "Enemy_" + std::to_string(first + 2));
  EXPECT_EQ(m->oldBars.size(), 2u);
  // Numbers count on the same counter.
  m->ShowHurt(hero->transform(), 5);
  EXPECT_EQ(m->index, first + 4);
  m->ReBack(c);
  // Three idle: the first one that went idle comes back, shown and full.
  LifeBar* d = m->GetEnemyBar(false);
  EXPECT_EQ(d, a);
  EXPECT_TRUE(d->gameObject()->activeSelf());
  EXPECT_EQ(m->oldBars.size(), 2u);
  // The list works as a queue: with a taken from the front, b has now waited longest. Reusing a
  // bar keeps its name, so the counter stays where it was.
  EXPECT_EQ(m->oldBars.front().get(), b);
  EXPECT_EQ(m->index, first + 4);
}

}  // namespace
}  // namespace swarm::test
