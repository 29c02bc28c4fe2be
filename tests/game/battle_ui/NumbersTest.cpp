/*
 * Checks the floating damage and heal numbers from the call that makes one to its end. BarManager
 * puts each number under its own transform as an object with a Crit, which is where Numbers()
 * finds it, and the number then climbs from the screen point of its hit until it has risen far
 * enough and is destroyed. Tests that outlive a number hold a Handle, which reads as null once the
 * object is gone.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Camera.h"
#include "engine/ui/Text.h"
#include "game/battle_ui/BarManager.h"
#include "game/battle_ui/Crit.h"
#include "game/devtools/TestManager.h"
#include "tests/game/battle_ui/HudFixture.h"
#include "tests/game/enemies/EnemyFixture.h"

namespace swarm::test {
namespace {

using NumbersTest = EnemyTest;

// Fails the test unless exactly one number is alive. With none it returns an empty handle, so the
// caller's own null check stops the test and front() is never called on an empty vector.
Handle<GameObject> Only(std::vector<Crit*> numbers) {
  EXPECT_EQ(numbers.size(), 1u);
  return numbers.empty() ? Handle<GameObject>() : Handle<GameObject>(numbers.front()->gameObject());
}

TEST_F(NumbersTest, EachKindHasItsTextSizeColourAndLifetime) {
  BarManager* m = BarManager::instance;
  const struct {
    const char* kind;
    const char* text;
    int size;
    Color color;
    float alive;  // still there at this age
    float gone;   // gone by this age
  } cases[] = {{"critical", "Crit 123", 28, m->cirt, 0.45f, 0.5f},
               {"ordinary", "123", 20, m->def, 0.53f, 1.0f / 1.8f},
               {"heal", "+123", 20, Color(0.0f, 1.0f, 0.0f, 1.0f), 0.53f, 1.0f / 1.8f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    const std::string kind = c.kind;
    if (kind == "critical")
      m->ShowHurtCrit(hero->transform(), 123);
    else if (kind == "ordinary")
      m->ShowHurt(hero->transform(), 123);
    else
      m->ShowReHP(hero->transform(), 123);
    Handle<GameObject> number = Only(Numbers());
    ASSERT_NE(number.get(), nullptr);
    // The counter has already moved on to the next free value, so this number's own is one less.
    EXPECT_EQ(number->name(), "Hurt_" + std::to_string(m->index - 1));
    Crit* crit = number->GetComponent<Crit>();
    EXPECT_EQ(crit->text->text(), c.text);
    EXPECT_EQ(crit->text->fontSize(), c.size);
    EXPECT_EQ(crit->text->color(), c.color);
    EXPECT_FLOAT_EQ(crit->add, kind == "critical" ? crit->add2 : crit->add1);
    // The critical number must be alive at 0.45 s and gone by about 0.53 s, two frames after 0.5
    // s. The others must be alive at 0.53 s and gone by about 0.59 s.
    h.Seconds(c.alive);
    EXPECT_NE(number.get(), nullptr);
    // The frame that finds it risen ends it (destroyed at that frame's end).
    h.Seconds(c.gone - c.alive + 2.0f / 60.0f);
    // The next case relies on this too, as Only expects a single number.
    EXPECT_EQ(number.get(), nullptr);
  }
}

TEST_F(NumbersTest, ANumberRisesOverItsHitAndKeepsToThatSpotAsTheCameraMoves) {
  Enemy* e = Monster(Vector3(1.0f, 0.0f, 2.0f));
  ASSERT_NE(e, nullptr);
  BarManager::instance->ShowHurt(e->transform(), 10);
  Crit* number = Numbers().front();
  // Copied before the monster moves away, since the number must keep to this place.
  const Vector3 hit = e->transform()->position();
  e->transform()->position(Vector3(-2.0f, 0.0f, -2.0f));  // the number stays where the hit was
  h.Frames(3);
  Camera* camera = Camera::main();
  const Vector3 spot = camera->WorldToScreenPoint(hit + Vector3(0.0f, 2.0f, 0.0f));
  const float rose = number->transform()->position().y - spot.y;
  EXPECT_NEAR(number->transform()->position().x, spot.x, 0.5f);
  EXPECT_GT(rose, 0.0f);
  // After three frames the number is still on its way: above its spot, but short of its full rise.
  EXPECT_LT(rose, number->add);

  // The camera goes right, so the fixed spot slides left on the screen. The spot is projected
  // again, and the number must follow it while it keeps rising.
  camera->transform()->position(camera->transform()->position() + Vector3(2.0f, 0.0f, 0.0f));
  h.Frames(1);
  const Vector3 moved = camera->WorldToScreenPoint(hit + Vector3(0.0f, 2.0f, 0.0f));
  EXPECT_LT(moved.x, spot.x - 10.0f);
  EXPECT_NEAR(number->transform()->position().x, moved.x, 0.5f);
  EXPECT_GT(number->transform()->position().y - moved.y, rose);
}

TEST_F(NumbersTest, AMonsterShowsTheDamageItTakesOnlyOnScreenAndWithTheSwitchOn) {
  Enemy* near = Monster(Vector3(1.0f, 0.0f, 2.0f), 5);
  ASSERT_NE(near, nullptr);
  // Enough life to survive all three blows: 1000 - 150 - 40 - 40 leaves 770.
  near->hp = near->curryHP = 1000;
  // The critical hit turns 100 into 150, and the text must show the same amount that curryHP
  // loses.
  near->TakeDamage(100, true, WeaponType::Def, false, false);
  ASSERT_EQ(Numbers().size(), 1u);
  EXPECT_EQ(Numbers().front()->text->text(), "Crit 150") << "the damage removed";
  EXPECT_EQ(near->curryHP, 850);
  near->TakeDamage(40, false, WeaponType::Poison, false, false);
  ASSERT_EQ(Numbers().size(), 2u);
  EXPECT_EQ(Numbers().back()->text->text(), "40");

  TestManager::ShowHurt = false;
  near->TakeDamage(40, false, WeaponType::Def, false, false);
  // The switch is static, so it is put back at once. Left off, it would hide the far monster's
  // number as well, and the distance check below would prove nothing.
  TestManager::ShowHurt = true;
  Enemy* far = Monster(Vector3(30.0f, 0.0f, 2.0f));
  ASSERT_NE(far, nullptr);
  far->TakeDamage(5, false, WeaponType::Def, false, false);
  EXPECT_EQ(Numbers().size(), 2u);
}

TEST_F(NumbersTest, AHealBelowTheMaximumShowsAGreenNumberOverTheHero) {
  hero->maxHP = 800;
  hero->curryHp = 500;
  hero->AddHp(120);
  ASSERT_EQ(Numbers().size(), 1u);
  EXPECT_EQ(Numbers().front()->text->text(), "+120");
  // 620 + 500 would be 1120, which is capped at 800. No frame has run since the first heal, so its
  // number is still alive and the count stays at 1.
  hero->AddHp(500);  // up to the maximum: no number
  EXPECT_EQ(hero->curryHp, 800);
  EXPECT_EQ(Numbers().size(), 1u);
}

TEST_F(NumbersTest, WithoutACameraANumberGoesAtOnce) {
  BarManager::instance->ShowHurt(hero->transform(), 3);
  Handle<GameObject> number = Numbers().front()->gameObject();
  Camera::main()->gameObject()->SetActive(false);
  // A single frame is far shorter than a number's normal life, so only the lack of a camera can
  // have ended it.
  h.Frames(1);
  EXPECT_EQ(number.get(), nullptr);
}

}  // namespace
}  // namespace swarm::test
