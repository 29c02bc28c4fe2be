/*
 * Checks how taking, trying out, combining and clearing skills changes the hero's sword count,
 * stats, releasers and current sword template. The fixture boots the game through the harness,
 * starts a run and taps past the waiting screen, so each test begins in play. The tests then hand
 * the hero skill records looked up by id, or write its public fields to reach a state without
 * playing up to it. Object removal and the end of a trial show only after stepping, so frames are
 * run before those checks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Renderer.h"
#include "engine/anim/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/resources/Prefab.h"
#include "engine/time/Time.h"
#include "game/enemies/EnemySpwan.h"
#include "game/frame/GameManager.h"
#include "game/frame/ObjectPool.h"
#include "game/persist/SetInfo.h"
#include "game/player/PlayerController.h"
#include "game/skills/PlayerMessage.h"
#include "game/skills/RevolveManager.h"
#include "game/skills/SkillManager.h"
#include "game/skills/SkillMessage.h"
#include "game/skills/SkillMsg2.h"
#include "game/skills/SkillReleaser.h"
#include "game/skills/SwordsAttack.h"
#include "game/skills/ThunderSwords.h"
#include "tests/support/harness.h"

namespace swarm {
namespace {

// A run of level 0 in play, the hero holding its default weapon.
class PlayerSkills : public ::testing::Test {
 protected:
  // The instance pointers are read after Boot and asserted before use. A fatal failure here also
  // keeps the test body from running, so the tests can use gm and hero without checking them.
  void SetUp() override {
    h.Boot(3);
    gm = GameManager::instance;
    hero = PlayerController::instance;
    ASSERT_NE(gm, nullptr);
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(SkillManager::_instance, nullptr);
    gm->StartGame();
    h.Seconds(0.25f);
    // The battle screen waits for a tap before play runs.
    const float x = Screen::width() * 0.5f;
    const float y = Screen::height() * 0.4f;
    // Press and release fall in separate frames, so the game sees the pointer held in one frame
    // and let go in the next.
    h.PointerDown(x, y);
    h.Frames(1);
    h.PointerUp(x, y);
    h.Frames(1);
    ASSERT_EQ(gm->mStatus, GameStatus::playing);
  }

  SkillMsg2* Record(int id) { return SkillManager::_instance->GetSkillByID(id); }

  // The thrown swords out of the pool now, in creation order.
  std::vector<SwordsAttack*> SwordsOut() {
    std::vector<SwordsAttack*> out;
    // The pool is keyed by template name, so this follows currentSword: after a change of form,
    // swords thrown from the earlier template are not listed. A name the pool has no entry for
    // gives an empty list.
    const auto it = ObjectPool::Instance()->cache.find(hero->currentSword->name);
    if (it == ObjectPool::Instance()->cache.end()) return out;
    // An empty handle and an inactive copy waiting for reuse are both skipped, which leaves the
    // swords in use.
    for (const Handle<GameObject>& copy : it->second)
      if (GameObject* go = copy.get())
        if (go->activeSelf())
          if (auto* s = go->GetComponent<SwordsAttack>()) out.push_back(s);
    return out;
  }

  test::Harness h;
  GameManager* gm = nullptr;
  PlayerController* hero = nullptr;
};

TEST_F(PlayerSkills, TheRunStartsWithTheDefaultWeaponAndOneSword) {
  EXPECT_EQ(hero->GetSkillLevel(100), 1);
  // A level of -1 means the skill is not owned.
  EXPECT_EQ(hero->GetSkillLevel(101), -1);
  ASSERT_EQ(hero->currySkills.size(), 1u);
  EXPECT_EQ(hero->currySkills[0]->SkillID, 100);
  EXPECT_EQ(hero->swordCount(), 1);
  EXPECT_EQ(hero->total_skill, 0);  // the default weapon is not counted
  EXPECT_FLOAT_EQ(hero->tempattack, PlayerMessage::Default_Attack());
  EXPECT_EQ(hero->maxHP, PlayerMessage::Default_HP());
  EXPECT_EQ(hero->currentSword, hero->swords[0]);
}

TEST_F(PlayerSkills, TakingASkillAgainRaisesItsReleaser) {
  // The weapon is already held at level 1, so this raises its existing releaser to level 2 instead
  // of adding a second component. currySkills still grows, because it holds one entry for each
  // take: 100 appears twice.
  hero->AddMagic(Record(100));
  EXPECT_EQ(hero->GetSkillLevel(100), 2);
  ASSERT_EQ(hero->currySkills.size(), 2u);
  EXPECT_EQ(hero->currySkills[1]->SkillID, 100);
  EXPECT_EQ(hero->swordCount(), 2);  // every level of 100 is one more sword
  EXPECT_EQ(hero->GetComponents<SkillReleaser>().size(), 1u);

  hero->AddMagic(Record(101));
  EXPECT_EQ(hero->GetSkillLevel(101), 1);
  EXPECT_EQ(gm->first_skill, Record(101)->tempName);  // the first skill after the weapon
  // The count began at 0 with the weapon left out, so the upgrade of 100 and the new 101 make 2.
  // The upgrade counts here but does not become first_skill.
  EXPECT_EQ(hero->total_skill, 2);
}

// The coin card pays into the run's coins, as the releaser's route for it does; the wallet gets
// them with the run's payout.
TEST_F(PlayerSkills, CoinsAndLifeSkillsAddNoReleaser) {
  const int wallet = SetInfo::Coin_Count();
  const int run = hero->Coin_Count();
  hero->AddMagic(Record(200));
  EXPECT_EQ(hero->Coin_Count(), run + 200);
  EXPECT_EQ(SetInfo::Coin_Count(), wallet);
  hero->maxHP = 905;
  hero->curryHp = 500;
  // Raising the maximum heals by the same amount: 905 to 995 is 90 more, and life goes from 500 to
  // 590.
  hero->AddMagic(Record(114));
  EXPECT_EQ(hero->maxHP, 995);
  EXPECT_EQ(hero->curryHp, 590);
  // The heal is taken from the raised maximum, so 995 * 0.2 = 199 and life goes from 590 to 789,
  // still under the maximum.
  hero->AddMagic(Record(113));  // + truncate(995 * 0.2)
  EXPECT_EQ(hero->curryHp, 789);
  EXPECT_EQ(hero->GetReleaser(200), nullptr);
  EXPECT_EQ(hero->GetReleaser(113), nullptr);
  EXPECT_EQ(hero->GetReleaser(114), nullptr);
}

TEST_F(PlayerSkills, StatBuffs) {
  hero->maxHP = 905;
  hero->curryHp = 905;
  // The gain is 90 although 0.5 is passed, so this buff does not add that share of the maximum;
  // half of 905 would be 452.
  hero->AddBuff(6, 0.5f);
  EXPECT_EQ(hero->maxHP, 995);
  EXPECT_EQ(hero->curryHp, 995);

  hero->AttackSpeed = 1.95f;
  hero->tempspeed = 1.0f;
  // AttackSpeed is capped: 1.95 + 0.1 would be 2.05, but it stops at 2.0. tempspeed takes the
  // whole step, from 1.0 to 1.1.
  hero->AddBuff(1, 0.1f);
  EXPECT_FLOAT_EQ(hero->AttackSpeed, 2.0f);
  EXPECT_FLOAT_EQ(hero->tempspeed, 1.1f);

  hero->AddBuff(0, 0.3f);
  EXPECT_FLOAT_EQ(hero->tempattack, 1.3f * PlayerMessage::Default_Attack());

  const float speed = hero->moveSpeed;
  hero->AddBuff(2, 0.1f);
  EXPECT_FLOAT_EQ(hero->moveSpeed, speed + 0.2f);
  EXPECT_EQ(hero->swordFly, 1);

  // The counter starts at 3 so that its reset to 0 can be seen.
  hero->puncture_Hurt_Temp = 3.0f;
  hero->AddBuff(13, 0.0f);
  EXPECT_FLOAT_EQ(hero->puncture_Percent, 5.0f);
  EXPECT_FLOAT_EQ(hero->puncture_Hurt_Temp, 0.0f);
}

TEST_F(PlayerSkills, InvincibilityShortensItsPauseDownToFive) {
  // The first take sets 30 and each later one removes 5. The seventh entry repeats 5 to show the
  // floor.
  const float expected[] = {30.0f, 25.0f, 20.0f, 15.0f, 10.0f, 5.0f, 5.0f};
  for (float e : expected) {
    hero->AddBuff(17, 0.1f);
    EXPECT_TRUE(hero->isInvincible);
    EXPECT_FLOAT_EQ(hero->invincibleTimer, e);
  }
  EXPECT_TRUE(hero->invincibleing);  // the first 3 s window runs
  // No frame is stepped before the checks, so the call itself must clear both the skill and the
  // window still running.
  hero->CleanThunder();
  EXPECT_FALSE(hero->isInvincible);
  EXPECT_FALSE(hero->invincibleing);
}

// Counts every scene object with the component, active or not. Callers step a frame or two first,
// so that additions and removals have reached the scene's list.
int ThunderSwordsInScene(test::Harness& h) {
  int n = 0;
  for (GameObject* go : h.scene().objects())
    if (go->GetComponent<ThunderSwords>() != nullptr) ++n;
  return n;
}

// Thunder swords belong to one run: going home or starting the hero afresh removes them.
TEST_F(PlayerSkills, ThunderSwordsEndWithTheRun) {
  hero->AddThunder();
  hero->AddThunder();
  h.Frames(1);
  ASSERT_EQ(ThunderSwordsInScene(h), 2);
  gm->ToHome();
  h.Frames(2);
  EXPECT_EQ(ThunderSwordsInScene(h), 0);
  EXPECT_TRUE(hero->ThunderSwordsList.empty());

  hero->AddThunder();
  h.Frames(1);
  hero->Init();  // a run that starts without the home screen in between
  h.Frames(1);
  EXPECT_EQ(ThunderSwordsInScene(h), 0);
}

TEST_F(PlayerSkills, RageOnAndOffWithoutOwningItRestoresTheNormalSwords) {
  // A speed of 1.3 differs from the 2.0 that rage sets, so the later check can tell a restored
  // value from one left over.
  hero->AttackSpeed = 1.3f;
  hero->ChangeMaterials(true);
  EXPECT_TRUE(hero->skill_117_temp);
  EXPECT_FALSE(hero->skill_117);
  EXPECT_FLOAT_EQ(hero->AttackSpeed, 2.0f);
  EXPECT_FLOAT_EQ(hero->AttatkAddition, 4.0f);
  EXPECT_EQ(hero->currentSword, hero->swords[1]);
  EXPECT_EQ(hero->bodyRender->sharedMaterial(), hero->body_Rage);

  // The sword template depends on the trial flag as well as the owned one, so the flag has to be
  // down before the form is switched back.
  hero->skill_117_temp = false;  // as the trial's end does first
  hero->ChangeMaterials(false);
  EXPECT_FLOAT_EQ(hero->AttackSpeed, 1.3f);
  EXPECT_FLOAT_EQ(hero->AttatkAddition, 1.0f);
  EXPECT_EQ(hero->currentSword, hero->swords[0]);
  EXPECT_EQ(hero->bodyRender->sharedMaterial(), hero->body_Def);
}

TEST_F(PlayerSkills, SwordTemplatesFollowTheForms) {
  // A trial flag picks the same template as the owned skill, and fire wins over rage: with both
  // set, the fourth row expects swords[2], not swords[1].
  const struct {
    bool rage, rageTrial, fire, fireTrial;
    int expected;
  } cases[] = {{false, false, false, false, 0},
               {true, false, false, false, 1},
               {false, true, false, false, 1},
               {true, false, true, false, 2},
               {false, false, false, true, 2}};
  for (const auto& c : cases) {
    hero->skill_117 = c.rage;
    hero->skill_117_temp = c.rageTrial;
    hero->skill_118 = c.fire;
    hero->skill_118_temp = c.fireTrial;
    hero->SetDefSwords();
    EXPECT_EQ(hero->currentSword, hero->swords[static_cast<std::size_t>(c.expected)]);
  }
}

TEST_F(PlayerSkills, ThrowsPierceOnTheCadenceOfThePunctureUpgrade) {
  ASSERT_NE(hero->currentSword, nullptr);
  // With the value at 4 and the counter at 0, the first throw pierces and then every fourth one:
  // throws 1, 5 and 9 of the nine, which gives "P...P...P".
  hero->puncture_Percent = 4.0f;
  hero->puncture_Hurt_Temp = 0.0f;
  // One sword for each throw, so a throw adds a single entry to the list.
  hero->swordCount(1);
  GameObject* target = GameObject::Create("Target");
  target->tag("Enemy");
  target->transform()->position(hero->transform()->position() + Vector3(0.0f, 0.0f, 30.0f));
  std::string pierced;
  for (int i = 0; i < 9; ++i) {
    // Set before every throw, so each has a target whatever the previous one did with the field.
    hero->targetEnemy = target;
    hero->AttackAnim(0);
    // The newest copy of the sword template carries the throw's flag.
    SwordsAttack* newest = nullptr;
    for (SwordsAttack* s : SwordsOut()) newest = s;
    ASSERT_NE(newest, nullptr);
    pierced += newest->PunctureHurt ? 'P' : '.';
    newest->gameObject()->SetActive(false);  // back to the pool for the next throw
  }
  EXPECT_EQ(pierced, "P...P...P");
  // The counter is again 0, where a throw pierced at 4, but at 6 this first throw must not pierce.
  hero->puncture_Percent = 6.0f;
  hero->puncture_Hurt_Temp = 0.0f;
  hero->targetEnemy = target;
  hero->AttackAnim(0);
  SwordsAttack* last = nullptr;
  for (SwordsAttack* s : SwordsOut()) last = s;
  ASSERT_NE(last, nullptr);
  EXPECT_FALSE(last->PunctureHurt);
}

TEST_F(PlayerSkills, NoThrowWithoutATargetOrSwords) {
  // The counter that drives piercing serves as the sign of a throw: it must keep its value through
  // both attempts.
  const float before = hero->puncture_Hurt_Temp;
  hero->targetEnemy.reset();
  hero->AttackAnim(0);
  EXPECT_FLOAT_EQ(hero->puncture_Hurt_Temp, before);
  hero->swordCount(0);
  // Any object will do as a target here; with one set, the missing swords are what must stop the
  // throw.
  hero->targetEnemy = hero->gameObject();
  hero->AttackAnim(0);
  EXPECT_FLOAT_EQ(hero->puncture_Hurt_Temp, before);
}

TEST_F(PlayerSkills, ACombinedSkillStopsItsIngredientsAndEndsItsTrial) {
  SkillMsg2* combined = Record(116);
  ASSERT_NE(combined, nullptr);
  ASSERT_FALSE(combined->termID.empty());
  // Parts already held, such as the weapon if the recipe names it, are not taken again, since that
  // would raise their level.
  for (int part : combined->termID)
    if (hero->GetReleaser(part) == nullptr) hero->AddMagic(Record(part));
  // The trial of the combined skill starts before the skill is owned, so that taking it has a
  // trial to end.
  hero->AddMagicTemp(combined, 20.0f);
  ASSERT_EQ(hero->TempReleasers.size(), 1u);
  int combinedEvents = 0;
  // The callback captures a local by reference and is registered under this fixture as owner, so
  // it has to be removed before the test returns.
  hero->OnSkillCombined.Add([&] { ++combinedEvents; }, this);
  EnemySpwan* spawner = EnemySpwan::instance;
  ASSERT_NE(spawner, nullptr);
  ASSERT_EQ(spawner->maxEnemy, 90);  // level 0
  ASSERT_EQ(spawner->temp, 0);

  // Taking the combination fires the event once and adds 15 to the cap, 90 to 105; temp holds the
  // same 15.
  hero->AddMagic(combined);
  EXPECT_EQ(combinedEvents, 1);
  EXPECT_EQ(spawner->maxEnemy, 105);  // a combination raises the monster cap
  EXPECT_EQ(spawner->temp, 15);
  for (int part : combined->termID) {
    ASSERT_NE(hero->GetReleaser(part), nullptr);
    EXPECT_TRUE(hero->GetReleaser(part)->paused) << part;  // stopped, kept with its level
  }
  EXPECT_EQ(hero->GetSkillLevel(116), 1);
  h.Frames(2);  // the trial ends at its next frame
  EXPECT_TRUE(hero->TempReleasers.empty());
  hero->OnSkillCombined.RemoveOwner(this);
}

TEST_F(PlayerSkills, ATrialIsExtendedNotDoubled) {
  SkillMsg2* skill = Record(104);
  hero->AddMagicTemp(skill, 5.0f);
  // The second call adds its time to the running trial, 5 + 5 = 10 s, instead of creating another
  // releaser.
  hero->AddMagicTemp(skill, 5.0f);
  ASSERT_EQ(hero->TempReleasers.size(), 1u);
  EXPECT_FLOAT_EQ(hero->TempReleasers[0]->tryUsTimer, 10.0f);
  EXPECT_EQ(hero->GetSkillLevel(104), -1);  // a trial is not owned
  // Half a second past the 10 s, so the extended trial has run out.
  h.Seconds(10.5f);
  EXPECT_TRUE(hero->TempReleasers.empty());
}

TEST_F(PlayerSkills, HighestSkillNamesEveryTopLevelSkill) {
  hero->AddMagic(Record(101));
  hero->AddMagic(Record(101));
  hero->AddMagic(Record(100));
  hero->AddMagic(Record(102));
  // 100 and 101 both stand at level 2 and 102 at 1, so two names are joined. 100 comes first
  // although 101 reached level 2 before it.
  EXPECT_EQ(hero->highest_skill(), Record(100)->tempName + "/" + Record(101)->tempName);
}

TEST_F(PlayerSkills, CleanAllSkillRemovesEverything) {
  hero->AddMagic(Record(101));
  hero->AddMagicTemp(Record(102), 30.0f);
  int changes = 0;
  hero->onSkillChanged.Add([&] { ++changes; }, this);
  // The default weapon goes too, so the sword count drops to 0. Listeners are told once for the
  // whole clearing, not once for each skill.
  hero->CleanAllSkill();
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(hero->swordCount(), 0);
  EXPECT_TRUE(hero->skillReleaser.empty());
  EXPECT_TRUE(hero->TempReleasers.empty());
  // The lists empty inside the call, while the components are checked after a frame.
  h.Frames(1);
  EXPECT_TRUE(hero->GetComponents<SkillReleaser>().empty());
  hero->onSkillChanged.RemoveOwner(this);
}

TEST_F(PlayerSkills, ANewRunStartsFromTheDefaultWeaponAgain) {
  hero->AddMagic(Record(100));
  hero->AddMagic(Record(101));
  gm->ToHome();
  h.Frames(2);
  // Going home already clears the releasers; the weapon comes back only with the next StartGame.
  EXPECT_TRUE(hero->skillReleaser.empty());
  gm->StartGame();
  h.Seconds(0.25f);
  EXPECT_EQ(hero->GetSkillLevel(100), 1);
  EXPECT_EQ(hero->GetSkillLevel(101), -1);
  EXPECT_EQ(hero->swordCount(), 1);
}

}  // namespace
}  // namespace swarm
