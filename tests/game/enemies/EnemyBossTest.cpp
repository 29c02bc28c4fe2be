/*
 * Puts one boss or elite at a time near the hero, lets simulated time run, and checks its weapon,
 * speed, attacks and death. Both kinds come from the same template; the `elite` flag passed to
 * Boss() tells them apart. Weapon and hit points are chosen during that call from gm->levelIndex,
 * so a test that depends on the level sets the index first. Afterwards h.Frames and h.Seconds move
 * the clock, and the tests read the boss's public state, the hero's life or the scene's objects.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/anim/SkinnedMeshRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "game/enemies/EliteMark.h"
#include "game/enemies/EnemyAttack.h"
#include "game/enemies/EnemyBoss.h"
#include "game/enemies/EnemyShootAttack.h"
#include "game/enemies/EnemySpwan.h"
#include "game/enemies/ModelMaterials.h"
#include "game/enemies/MonsterInfo.h"
#include "game/persist/SetInfo.h"
#include "tests/game/enemies/EnemyFixture.h"

namespace swarm::test {
namespace {

// A dying monster's tag turns to "Finish", so it leaves this count at once, even while its object
// is still active and sinking. Bosses and elites count too, since they are Enemy components.
int ActiveMonsters(Scene& scene) {
  int n = 0;
  for (GameObject* go : scene.objects())
    if (go->activeInHierarchy() && go->CompareTag("Enemy") && go->GetComponent<Enemy>()) ++n;
  return n;
}

struct WeaponCase {
  int levelIndex;
  bool elite;
  const char* weapon;
  float reach;
};

// Both bases are needed: EnemyTest boots the scene anew for each case, WithParamInterface supplies
// GetParam().
class BossWeapon : public EnemyTest, public ::testing::WithParamInterface<WeaponCase> {};

TEST_P(BossWeapon, ComesWithTheWeaponOfTheLevel) {
  const WeaponCase c = GetParam();
  gm->levelIndex = c.levelIndex;
  EnemyBoss* b = Boss(Vector3(0.0f, 0.0f, 8.0f), c.elite);
  ASSERT_NE(b, nullptr);
  EnemyAttack* weapon = b->farAttack.get();
  ASSERT_NE(weapon, nullptr);
  EXPECT_EQ(weapon->gameObject()->name(), std::string(c.weapon) + "(Clone)");
  EXPECT_EQ(weapon->transform()->parent(), b->transform());
  EXPECT_FLOAT_EQ(b->attack_Distance, c.reach);
  // The expected flag is read off the weapon's name: "Near_5" means melee, "Boss_2" and "Remote_1"
  // do not.
  EXPECT_EQ(b->nearAttack, std::string(c.weapon).find("Near") != std::string::npos);
  EXPECT_FLOAT_EQ(b->AttackTime, 0.3f);

  // A new set-up replaces the weapon.
  Handle<GameObject> old = weapon->gameObject();
  // Same level and kind as the fixture used, so only the repeated set-up can cause the swap. The
  // frame after it lets the old weapon go, which its handle then reports as null.
  b->InitEnemy(1, c.elite, !c.elite);
  h.Frames(1);
  EXPECT_EQ(old.get(), nullptr);
  EXPECT_NE(b->farAttack.get(), nullptr);
}

// Level indexes 2 and 3 pin the border where melee gives way to ranged. At index 3 a boss and an
// elite get different weapons, Boss_2 and Remote_1.
INSTANTIATE_TEST_SUITE_P(Cases, BossWeapon,
                         ::testing::Values(WeaponCase{0, false, "Near_5", 3.0f},
                                           WeaponCase{2, false, "Near_5", 3.0f},
                                           WeaponCase{3, false, "Boss_2", 10.0f},
                                           WeaponCase{7, false, "Remote_2", 10.0f},
                                           WeaponCase{2, true, "Near_5", 3.0f},
                                           WeaponCase{3, true, "Remote_1", 10.0f}));

TEST_F(EnemyTest, TheFirstLevelBossHas18000HitPointsWhateverItsRecord) {
  gm->levelIndex = 0;
  EnemyBoss* b = Boss(Vector3(0.0f, 0.0f, 8.0f), false);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->id, 10001);
  EXPECT_EQ(b->enemyType, enemyType::Boss);
  EXPECT_EQ(b->hp, 18000);
  EXPECT_EQ(b->curryHP, 18000);
  EXPECT_NEAR(b->transform()->localScale().x, 2.1f, 1e-6f);

  gm->levelIndex = 1;
  EnemyBoss* later = Boss(Vector3(4.0f, 0.0f, 8.0f), false);
  // The record is set to the boss's own level before its Hp is read, so both sides speak of the
  // same level.
  swarm::Monster* record = MonsterInfo::GetMonsterByID(10001);
  record->Level(later->mlevel);
  EXPECT_EQ(later->hp, record->Hp);
  // Shows that the fixed 18000 belongs to level index 0 only; without this, a record of 18000
  // would hide the difference.
  EXPECT_NE(later->hp, 18000);

  EnemyBoss* elite = Boss(Vector3(-4.0f, 0.0f, 8.0f), true);
  EXPECT_EQ(elite->id, 10002);
  EXPECT_EQ(elite->enemyType, enemyType::Elite);
  EXPECT_NEAR(elite->transform()->localScale().x, 1.8f, 1e-6f);
}

TEST_F(EnemyTest, ABossFarAwayChargesAt12) {
  EnemyBoss* b = Boss(Vector3(0.0f, 0.0f, 40.0f), false);
  h.Frames(2);
  EXPECT_EQ(b->mStatus, enemyStatus::run);
  EXPECT_FLOAT_EQ(b->MoveSpeed, 12.0f);
  const float before = b->distance;
  // One second at 12 takes the boss from about 40 to about 28, right at the border where the
  // charge ends; the next 0.3 s carries it across.
  h.Seconds(1.0f);
  EXPECT_NEAR(before - b->distance, 12.0f, 0.5f);
  h.Seconds(0.3f);
  // Within 28 it slows to its own speed.
  EXPECT_FLOAT_EQ(b->MoveSpeed, b->MaxSpeed);
}

struct FreezeCase {
  bool elite;
  // What the boss's speed is multiplied by while frozen: 0.9 leaves it 90 %. An ordinary monster
  // drops to 0.5.
  float factor;
};

class BossFreeze : public EnemyTest, public ::testing::WithParamInterface<FreezeCase> {};

TEST_P(BossFreeze, SlowsTheBossLessThanAMonster) {
  const FreezeCase c = GetParam();
  EnemyBoss* b = Boss(Vector3(0.0f, 0.0f, 20.0f), c.elite);
  b->TakeDamage(1, false, WeaponType::Ice, true, true);
  h.Frames(1);
  EXPECT_FLOAT_EQ(b->iceMinusSpeed, c.factor);
  EXPECT_EQ(b->modelColor->bossMesh.front()->sharedMaterial(), b->modelColor->ice);
  // Just past the two seconds a freeze lasts, so both the speed and the material must be back.
  h.Seconds(2.1f);
  EXPECT_FLOAT_EQ(b->iceMinusSpeed, 1.0f);
  EXPECT_EQ(b->modelColor->bossMesh.front()->sharedMaterial(), b->modelColor->defMat);
}

INSTANTIATE_TEST_SUITE_P(Cases, BossFreeze,
                         ::testing::Values(FreezeCase{false, 0.9f}, FreezeCase{true, 0.8f}));

TEST_F(EnemyTest, AMeleeEliteStrikesEveryThreeTenthsInReach) {
  gm->levelIndex = 0;
  // Two units away is inside the melee reach of 3, so the elite need not walk first.
  EnemyBoss* elite = Boss(Vector3(0.0f, 0.0f, 2.0f), true);
  ASSERT_TRUE(elite->nearAttack);
  const int before = hero->curryHp;
  // Into the attack state, 0.3 s of attack clock, then the blow 0.25 s after the weapon fires.
  h.Seconds(0.45f);
  // At 0.45 s the weapon has fired but its blow, due near 0.55 s, is still pending. At 0.75 s
  // exactly one blow has landed.
  EXPECT_EQ(elite->mStatus, enemyStatus::attack);
  EXPECT_EQ(hero->curryHp, before);
  h.Seconds(0.3f);
  EXPECT_EQ(hero->curryHp, before - elite->Attack);
}

TEST_F(EnemyTest, ARangedEliteFiresEvery3Point3Seconds) {
  gm->levelIndex = 3;
  EnemyBoss* elite = Boss(Vector3(0.0f, 0.0f, 8.0f), true);
  ASSERT_FALSE(elite->nearAttack);
  ASSERT_NE(dynamic_cast<EnemyShootAttack*>(elite->farAttack.get()), nullptr);
  // When each shot first appears, by its instance.
  std::set<long long> seen;
  std::vector<float> volleys;
  const float start = Time::time();
  // 480 frames are 8 s: room for volleys near 3.3 s and 6.6 s, but not for a third near 9.9 s.
  for (int frame = 0; frame < 60 * 8; ++frame) {
    h.Frames(1);
    // insert() reports true only for an ID not met before, so a shot in flight counts once, and
    // several shots appearing in one frame make one volley.
    bool fresh = false;
    for (GameObject* go : h.scene().objects())
      if (go->name() == "Shot(Clone)" && seen.insert(go->GetInstanceID()).second) fresh = true;
    if (fresh) volleys.push_back(Time::time() - start);
  }
  // Attack clock from -1 to 0.3, then the weapon's 2 s delay: 3.3 s; then every 3 + 0.3 s.
  ASSERT_EQ(volleys.size(), 2u);
  EXPECT_NEAR(volleys[0], 3.3f, 0.05f);
  EXPECT_NEAR(volleys[1] - volleys[0], 3.3f, 0.05f);
}

TEST_F(EnemyTest, KillingAnEliteSendsTheHordeAndSinks) {
  EnemySpwan* spawner = EnemySpwan::instance;
  ASSERT_NE(spawner, nullptr);
  EnemyBoss* elite = Boss(Vector3(0.0f, 0.0f, 6.0f), true);
  // This elite did not come from the spawner, so the spawner's record of it is filled in by hand
  // for the death to clear.
  spawner->eliteIsExits = true;
  spawner->eliteSize = 1;
  int lives = 0;
  elite->OnLifeChanged.Add([&](bool alive, bool boss) { lives += !alive && !boss; });
  const int before = ActiveMonsters(h.scene());
  elite->TakeDamage(elite->curryHP, false, WeaponType::Def, false, false);
  EXPECT_TRUE(elite->isDie);
  EXPECT_EQ(elite->mStatus, enemyStatus::die);
  EXPECT_EQ(elite->gameObject()->tag(), "Finish");
  EXPECT_FALSE(spawner->eliteIsExits);
  EXPECT_EQ(lives, 1);
  // `before` includes the elite: it drops out by its tag and the horde comes in, all within the
  // TakeDamage call, as no frame has run.
  EXPECT_EQ(ActiveMonsters(h.scene()), before - 1 + EnemySpwan::kHorde);
  // Dead once: more damage or a second staged death changes nothing.
  elite->DieBoss();
  EXPECT_EQ(lives, 1);
  const float y = elite->transform()->position().y;
  // The body sinks more than 5 units and is still active at 2.8 s; by 3.1 s it has been switched
  // off.
  h.Seconds(2.8f);
  EXPECT_TRUE(elite->gameObject()->activeSelf());
  EXPECT_LT(elite->transform()->position().y, y - 5.0f);
  h.Seconds(0.3f);
  EXPECT_FALSE(elite->gameObject()->activeSelf());
}

TEST_F(EnemyTest, ABossDeathSlowsTheGameDownAndRecovers) {
  EnemySpwan* spawner = EnemySpwan::instance;
  ASSERT_NE(spawner, nullptr);
  spawner->stop = true;  // the spawner's own handling of the death is its business
  EnemyBoss* b = Boss(Vector3(0.0f, 0.0f, 6.0f), false);
  bool told = false;
  b->OnLifeChanged.Add([&](bool alive, bool boss) { told = !alive && boss; });
  b->TakeDamage(b->curryHP + 5, false, WeaponType::Def, false, false);
  EXPECT_TRUE(told);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.2f);
  float last = Time::timeScale();
  int frames = 0;
  // The limit of 600 frames, 10 s, ends the loop should the time scale stop rising. Frames are
  // counted because game time itself runs slowed.
  while (Time::timeScale() < 1.0f && frames < 600) {
    h.Frames(1);
    EXPECT_GT(Time::timeScale(), last);
    last = Time::timeScale();
    ++frames;
  }
  // Growing by half the scaled frame time: 0.2 × e^(t/2) reaches 1 after about 3.2 s.
  EXPECT_NEAR(frames / 60.0f, 3.2f, 0.15f);
  h.Frames(2);
  EXPECT_FLOAT_EQ(Time::timeScale(), last);
}

TEST_F(EnemyTest, TheWeaponStopsWhenItsBossDies) {
  gm->levelIndex = 3;
  EnemyBoss* elite = Boss(Vector3(0.0f, 0.0f, 8.0f), true);
  auto* fan = dynamic_cast<EnemyShootAttack*>(elite->farAttack.get());
  ASSERT_NE(fan, nullptr);
  h.Seconds(1.5f);  // fired: the warning shows while the volley is pending
  ASSERT_TRUE(fan->shootTips->activeSelf());
  elite->TakeDamage(elite->curryHP, false, WeaponType::Def, false, false);
  EXPECT_FALSE(fan->shootTips->activeSelf());
  // 1.5 s + 2.5 s = 4 s, past the 3.3 s at which the pending volley would have appeared.
  h.Seconds(2.5f);
  for (GameObject* go : h.scene().objects()) EXPECT_NE(go->name(), "Shot(Clone)");
}

// The boss templates serve elites too: only an elite, and only while it lives, wears the mark.
TEST_F(EnemyTest, OnlyALivingEliteWearsTheEliteMark) {
  for (const bool elite : {true, false}) {
    SCOPED_TRACE(elite ? "elite" : "boss");
    EnemyBoss* b = Boss(Vector3(0.0f, 0.0f, 8.0f), elite);
    ASSERT_NE(b, nullptr);
    auto* mark = b->GetComponent<EliteMark>();
    ASSERT_NE(mark, nullptr);
    h.Frames(1);
    ASSERT_NE(mark->mark.get(), nullptr);
    EXPECT_EQ(mark->mark->activeSelf(), elite);
    // Only the flag is set, without a real death, so the object stays active and the mark must
    // react to isDie itself. It is cleared again below because this boss stays in the scene for
    // the next round.
    b->isDie = true;
    h.Frames(1);
    EXPECT_FALSE(mark->mark->activeSelf());
    b->isDie = false;
  }
}

}  // namespace
}  // namespace swarm::test
