/*
 * Drives the hero's elemental missiles through whole cycles and checks what reaches a monster,
 * when, and for how much. A test calls InitAttack, which sets the factors from the level and
 * zeroes the ice count, so the counts are set after it and before the Start_ call. The copies come
 * from the object pool and are found with Active by template name; returned copies stay in the
 * pool's cache, inactive, and are used again. Recorders placed in their way note the hits while h
 * steps the frames. Later tests cover pausing, reuse, the hero's and the spawner's control of the
 * missiles, and the magnet ring.
 */
#include <cmath>

#include "engine/anim/MeshRenderer.h"
#include "engine/math/Mathf.h"
#include "engine/physics/SphereCollider.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "game/enemies/EnemySpwan.h"
#include "game/progression/BuffManager.h"
#include "game/skills/FireAttack.h"
#include "game/skills/IceAnim.h"
#include "game/skills/IceAttack.h"
#include "game/skills/MagnetRing.h"
#include "game/skills/PlayerMessage.h"
#include "game/skills/PoisonAttack.h"
#include "game/skills/ThunderAttack.h"
#include "game/skills/WindAttack.h"
#include "tests/game/skills/ElementalFixture.h"

namespace swarm::test {
namespace {

// In degrees. Compare it through Mathf::DeltaAngle, since equal headings can read as values a full
// turn apart.
float Yaw(const GameObject* go) {
  return go->transform()->eulerAngles().y;
}

// Distance on the ground plane. The bolt comes to rest at height 1 while the hero stands at 0, so
// a plain distance would count the height as well.
float Flat(const Vector3& a, const Vector3& b) {
  return Vector3::Distance(Vector3(a.x, 0.0f, a.z), Vector3(b.x, 0.0f, b.z));
}

TEST_F(ElementalTest, InitAttackFollowsTheLevelSteps) {
  struct Step {
    int level;
    float ice, fire, thunder, poison, wind;  // damage factors
  };
  // Each element reaches 1.5 at its level: thunder 9, fire 11, ice 13, poison 15, wind 17.
  const Step steps[] = {{8, 1, 1, 1, 1, 1},
                        {9, 1, 1, 1.5f, 1, 1},
                        {10, 1, 1, 1.5f, 1, 1},
                        {11, 1, 1.5f, 1.5f, 1, 1},
                        {12, 1, 1.5f, 1.5f, 1, 1},
                        {13, 1.5f, 1.5f, 1.5f, 1, 1},
                        {14, 1.5f, 1.5f, 1.5f, 1, 1},
                        {15, 1.5f, 1.5f, 1.5f, 1.5f, 1},
                        {16, 1.5f, 1.5f, 1.5f, 1.5f, 1},
                        {17, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f}};
  // The scale follows the factor: 0.7 -> 1, and the wind's 1 -> 1.5.
  auto scale = [](float factor) { return factor > 1.0f ? 1.0f : 0.7f; };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.level);
    SetInfo::Game_Level(s.level);
    // Spoil what InitAttack has to reset, so that the last three checks of the pass can't succeed
    // on values left from the pass before.
    missiles->size_Ice = 4;
    missiles->paused = true;
    missiles->adverbs_Fire = 99.0f;
    missiles->InitAttack();
    EXPECT_FLOAT_EQ(missiles->HurtPercent_Ice, s.ice);
    EXPECT_FLOAT_EQ(missiles->HurtPercent_Fire, s.fire);
    EXPECT_FLOAT_EQ(missiles->HurtPercent_Thunder, s.thunder);
    EXPECT_FLOAT_EQ(missiles->HurtPercent_Poison, s.poison);
    EXPECT_FLOAT_EQ(missiles->HurtPercent_Wind, s.wind);
    EXPECT_FLOAT_EQ(missiles->hurtRange_Ice, scale(s.ice));
    EXPECT_FLOAT_EQ(missiles->hurtRange_Fire, scale(s.fire));
    EXPECT_FLOAT_EQ(missiles->hurtRange_Thunder, scale(s.thunder));
    EXPECT_FLOAT_EQ(missiles->hurtRange_Poison, scale(s.poison));
    EXPECT_FLOAT_EQ(missiles->hurtRange_Wind, s.wind > 1.0f ? 1.5f : 1.0f);
    EXPECT_EQ(missiles->size_Ice, 0);
    EXPECT_FALSE(missiles->paused);
    EXPECT_FLOAT_EQ(missiles->adverbs_Fire, missiles->adverbs_Fire_Def);
  }
}

TEST_F(ElementalTest, ThreeIceShardsFanAroundTheHeroTwoUnitsOut) {
  const float a = 40.0f;
  hero->transform()->rotation(Quaternion::Euler(0.0f, a, 0.0f));
  missiles->InitAttack();
  missiles->size_Ice = 3;
  missiles->Start_Ice();
  const std::vector<GameObject*> shards = Active("Ice");
  ASSERT_EQ(shards.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    // With a = 40 the headings are 10, 40 and 70 degrees. This h hides the fixture's h inside the
    // loop; the frame steps after the loop use the fixture's again.
    const float h = a - 30.0f + 30.0f * static_cast<float>(i);
    SCOPED_TRACE(h);
    // Shard i is paired with heading i, so the pool's list has to hold the copies in the order of
    // the fan, from the lowest heading up.
    EXPECT_NEAR(Mathf::DeltaAngle(Yaw(shards[i]), h), 0.0f, 0.01f);
    const Vector3 expected = Quaternion::Euler(0.0f, h, 0.0f) * Vector3(0.0f, 0.0f, 2.0f);
    EXPECT_NEAR(Vector3::Distance(shards[i]->transform()->position(), expected), 0.0f, 1e-4f);
    EXPECT_NEAR(shards[i]->transform()->localScale().x, missiles->hurtRange_Ice, 1e-6f);
    // The attack's range carries the damage factor, not a distance; the size of the shard is in
    // its local scale, checked just above.
    EXPECT_FLOAT_EQ(shards[i]->GetComponent<IceAttack>()->range, missiles->HurtPercent_Ice);
  }
  // Each shard's crystals pop in one after another, whole once the last has had its 0.1 s.
  const auto* anim = shards[0]->GetComponent<IceAnim>();
  ASSERT_NE(anim, nullptr);
  ASSERT_GE(anim->gos.size(), 2u);
  EXPECT_EQ(anim->gos[1]->localScale(), Vector3::zero());
  h.Frames(4);
  EXPECT_GT(anim->gos[0]->localScale().x, anim->gos[1]->localScale().x);
  h.Seconds(IceAnim::kGrowSeconds + IceAnim::kGapSeconds * static_cast<float>(anim->gos.size()));
  for (const Transform* crystal : anim->gos) EXPECT_EQ(crystal->localScale(), Vector3::one());
}

// Fire, ice and wind hit for range × the hero's attack × the attack buff, truncated.
TEST_F(ElementalTest, FireIceAndWindDamageWithTheDoubleAttackBuff) {
  // The double-attack button's buff, bought: no countdown, it runs to the run's end.
  ASSERT_NE(BuffManager::instance, nullptr);
  BuffManager::instance->FreeAttackBuff(180.0f, 0);
  ASSERT_EQ(BuffManager::instance->getAttackBuff(), 2);
  hero->tempattack = 101.0f;
  missiles->InitAttack();
  SetInfo::Game_Level(11);  // fire's factor 1.5 from here on
  missiles->InitAttack();
  // The attack is 101 × 2 = 202, so fire gives 303 and the others, still at factor 1, give 202.
  // The odd 101 shows where the truncation falls: 1.5 × 101 = 151.5 cut to 151 before the doubling
  // would end at 302.
  const int expectedFire = static_cast<int>(1.5f * 202.0f);
  const int expectedOther = static_cast<int>(1.0f * 202.0f);

  missiles->size_Fire = 1;
  missiles->Start_Fire();
  std::vector<GameObject*> fire = Active("Fire_RockExplosion");
  ASSERT_EQ(fire.size(), 1u);
  HitRecorder* burnt = Recorder(fire[0]->transform()->position());
  auto* patch = fire[0]->GetComponent<FireAttack>();
  // The check inside runs after the step, so it covers the landing frame as well: the first hit
  // may come only in a later frame.
  while (!patch->landed()) {
    h.Frames(1);
    EXPECT_TRUE(burnt->hits.empty());  // nothing before the sword lands
  }
  // Three frames give the trigger time to report the overlap. Exactly one hit also means that a
  // monster staying in the fire isn't hit again in each of them.
  h.Frames(3);
  ASSERT_EQ(burnt->hits.size(), 1u);
  EXPECT_EQ(burnt->hits[0].hit, expectedFire);
  EXPECT_EQ(burnt->hits[0].type, WeaponType::Def);
  EXPECT_FALSE(burnt->hits[0].hitBack);
  // Ends the fire's cycle before the next element starts. A patch that is already out lives on,
  // which is why the hero moves away as well.
  missiles->StopAttack();

  // Each element far from the others' copies.
  hero->transform()->position(Vector3(-30.0f, 0.0f, 0.0f));
  // Two units ahead of the hero, who faces +z: the distance at which the shards of the fan come
  // out.
  HitRecorder* frozen = Recorder(Vector3(-30.0f, 0.0f, 2.0f), "iceVictim");
  missiles->size_Ice = 1;
  missiles->Start_Ice();
  h.Frames(3);
  ASSERT_EQ(frozen->hits.size(), 1u);
  EXPECT_EQ(frozen->hits[0].hit, expectedOther);
  missiles->StopAttack();

  hero->transform()->position(Vector3(30.0f, 0.0f, 30.0f));
  missiles->size_Wind = 1;
  missiles->Start_Wind();
  std::vector<GameObject*> gusts = Active("Wind");
  ASSERT_EQ(gusts.size(), 1u);
  auto* gust = gusts[0]->GetComponent<WindAttack>();
  // The heading is read from the gust itself, so the recorder stands just ahead of it whichever
  // way it blows.
  HitRecorder* blown = Recorder(gusts[0]->transform()->position() + gust->dir * 0.5f, "windVictim");
  h.Frames(3);
  ASSERT_EQ(blown->hits.size(), 1u);
  EXPECT_EQ(blown->hits[0].hit, expectedOther);
}

TEST_F(ElementalTest, APoisonCloudPoisonsWithoutDirectDamage) {
  const Prefab* prefab = Resources::LoadPrefab(MagicAttack::kPoisonPath);
  ASSERT_NE(prefab, nullptr);
  HitRecorder* victim = Recorder(Vector3(5.0f, 0.0f, 5.0f));
  // Taken straight from the pool instead of through a poison cycle, so that the place, the factor
  // and the attack are all fixed by the test.
  GameObject* go = ObjectPool::Instance()->CreateObject(
      prefab->name, prefab, Vector3(5.0f, 0.1f, 5.0f), Quaternion::Euler(-90.0f, 0.0f, 0.0f));
  auto* cloud = go->GetComponent<PoisonAttack>();
  cloud->range = 0.6f;
  cloud->Attack(15.0f);
  h.Frames(3);
  ASSERT_EQ(victim->poisons.size(), 1u);
  // Factor times attack, 0.6 × 15 = 9. The cloud hands it over through PoisonMinus, so TakeDamage
  // is never reached here.
  EXPECT_FLOAT_EQ(victim->poisons[0].hurt, 9.0f);
  EXPECT_FLOAT_EQ(victim->poisons[0].rate, 1.0f);
  EXPECT_FLOAT_EQ(victim->poisons[0].time, 10.0f);
  EXPECT_TRUE(victim->hits.empty());
  h.Seconds(3.1f);
  EXPECT_FALSE(go->activeSelf());  // back in the pool after 3 s
}

TEST_F(ElementalTest, ABoltWithNoEnemyLandsWithinReachAndOnlyThenHurts) {
  missiles->InitAttack();
  // Off the origin by 5 units, so that the ring around the world origin and the reach around the
  // hero are different circles.
  hero->transform()->position(Vector3(4.0f, 0.0f, -3.0f));
  missiles->size_Thunder = 1;
  missiles->Start_Thunder();
  std::vector<GameObject*> bolts = Active("Thunder");
  ASSERT_EQ(bolts.size(), 1u);
  auto* bolt = bolts[0]->GetComponent<ThunderAttack>();
  EXPECT_FALSE(bolt->sphereCollider->enabled());
  // The ring point lies around the world origin, then is pulled in to the hero's reach.
  const Vector3 target = bolt->target;
  EXPECT_LE(Flat(target, hero->transform()->position()), missiles->distance_Thunder + 1e-3f);
  // The flight in whole 60 Hz frames, rounded up. A flight of 0.5 s would be 30 frames: not struck
  // after 29, struck after 31, which leaves one frame of slack on either side.
  const int flight = static_cast<int>(std::ceil(ThunderAttack::kFlightSeconds * 60.0f));
  h.Frames(flight - 1);
  EXPECT_FALSE(bolt->struck());
  h.Frames(2);
  EXPECT_TRUE(bolt->struck());
  EXPECT_TRUE(bolt->sphereCollider->enabled());
  EXPECT_NEAR(Flat(bolts[0]->transform()->position(), target), 0.0f, 1e-3f);
  EXPECT_FLOAT_EQ(bolts[0]->transform()->position().y, 1.0f);

  // With a monster, the bolt flies at it and hurts only once it has arrived.
  missiles->StopAttack();
  h.Seconds(3.1f);  // the first bolt has gone back
  HitRecorder* victim = Recorder(hero->transform()->position() + Vector3(3.0f, 0.0f, 0.0f));
  h.Frames(1);  // the hero's enemy list takes it in
  missiles->Start_Thunder();
  bolts = Active("Thunder");
  ASSERT_EQ(bolts.size(), 1u);
  bolt = bolts[0]->GetComponent<ThunderAttack>();
  EXPECT_FALSE(bolt->sphereCollider->enabled());  // the same copy again, its trigger off
  // Here the check comes before the step, unlike the fire's loop above: a hit in the very frame of
  // arrival is allowed, one during the flight is not.
  while (!bolt->struck()) {
    EXPECT_TRUE(victim->hits.empty());
    h.Frames(1);
  }
  h.Frames(3);
  ASSERT_EQ(victim->hits.size(), 1u);
  // No attack buff is bought in this test, so the damage is the factor times the attack,
  // truncated, without doubling.
  EXPECT_EQ(victim->hits[0].hit,
            static_cast<int>(missiles->HurtPercent_Thunder * hero->tempattack));
}

TEST_F(ElementalTest, NoCycleWhilePausedOrSlowed) {
  missiles->InitAttack();
  missiles->size_Ice = 1;
  missiles->PauseAll();
  missiles->Start_Ice();
  // Longer than the 3 s cycle, so a cycle that ignored the pause would have shown its copy by now.
  h.Seconds(4.0f);
  EXPECT_TRUE(Active("Ice").empty());
  missiles->RePause();
  // Start_Ice isn't called again: the cycle started during the pause has to be still waiting and
  // go off by itself.
  h.Frames(2);
  EXPECT_EQ(Active("Ice").size(), 1u);

  h.Seconds(3.2f);  // the copy has gone back; the next cycle is due at 3 s
  Time::timeScale(0.5f);
  // The cache counts returned copies too. An unchanged size shows that no extra copy was made
  // during the wait, while Active sees only the moment it is called.
  const std::size_t made = ObjectPool::Instance()->cache["Ice"].size();
  h.Seconds(6.0f);
  EXPECT_TRUE(Active("Ice").empty());
  EXPECT_EQ(ObjectPool::Instance()->cache["Ice"].size(), made);
  Time::timeScale(1.0f);
  h.Frames(2);
  EXPECT_EQ(Active("Ice").size(), 1u);
}

TEST_F(ElementalTest, AReusedCopyHurtsOnlyOnceItsFireLandsOrItsBoltArrives) {
  missiles->InitAttack();
  missiles->size_Fire = 1;
  missiles->Start_Fire();
  // at(0) throws if no copy is out, so the test fails there instead of reading past the end of an
  // empty vector.
  GameObject* first = Active("Fire_RockExplosion").at(0);
  h.Seconds(3.5f);  // landed, burning with its trigger on, the next cycle not yet due
  ASSERT_TRUE(first->GetComponent<FireAttack>()->landed());
  ASSERT_TRUE(first->GetComponent<FireAttack>()->sphereCollider->enabled());
  missiles->StopAttack();
  h.Seconds(2.0f);
  ASSERT_FALSE(first->activeSelf());

  missiles->Start_Fire();
  std::vector<GameObject*> again = Active("Fire_RockExplosion");
  ASSERT_EQ(again.size(), 1u);
  // The rest of the test means something only for the same object: its trigger was on when it was
  // last seen burning, and a fresh copy would prove nothing about reuse.
  EXPECT_EQ(again[0], first);
  auto* fire = first->GetComponent<FireAttack>();
  EXPECT_FALSE(fire->sphereCollider->enabled());
  EXPECT_FALSE(fire->fx->gameObject()->activeSelf());
  HitRecorder* victim = Recorder(first->transform()->position());
  // An enabled trigger reports its hit within three frames in the damage test, so five are enough
  // to expose one left on from the last use.
  h.Frames(5);
  EXPECT_TRUE(victim->hits.empty());
}

TEST_F(ElementalTest, TheFirePatchGoesBackOnItsOwnClock) {
  missiles->InitAttack();
  missiles->size_Fire = 1;
  missiles->Start_Fire();
  GameObject* patch = Active("Fire_RockExplosion").at(0);
  // Stops further cycles only. The patch already out still has to land, burn and go back.
  missiles->StopAttack();
  while (!patch->GetComponent<FireAttack>()->landed()) h.Frames(1);
  // Whatever stops the animations of the game (the old showcase killed every tween) leaves the
  // patch's return standing.
  Tween::KillAll();
  // The two waits close in on the end of the burn, counted from the landing: still out 0.1 s
  // before it, gone 0.1 s after it.
  h.Seconds(FireAttack::kBurnSeconds - 0.1f);
  EXPECT_TRUE(patch->activeSelf());
  h.Seconds(0.2f);
  EXPECT_FALSE(patch->activeSelf());
}

TEST_F(ElementalTest, AGustFromTheOriginStillMoves) {
  missiles->InitAttack();
  // The case needs the hero exactly here: the zero position has no direction, so a heading worked
  // out from it would have no length and the gust would stand still.
  ASSERT_EQ(hero->transform()->position(), Vector3::zero());
  missiles->size_Wind = 1;
  missiles->Start_Wind();
  GameObject* gust = Active("Wind").at(0);
  auto* wind = gust->GetComponent<WindAttack>();
  EXPECT_NEAR(wind->dir.magnitude(), 1.0f, 1e-4f);
  EXPECT_FLOAT_EQ(wind->dir.y, 0.0f);
  const Vector3 start = gust->transform()->position();
  h.Seconds(1.0f);
  // After one second the gust should be about moveSpeed units away; a fifth is left as slack. At a
  // speed of 5 it would have to pass 4 units.
  EXPECT_GT(Flat(gust->transform()->position(), start), 0.8f * wind->moveSpeed);
}

TEST_F(ElementalTest, TheHeroGrantsStartsPausesAndStopsTheMissiles) {
  hero->Init();
  gm->mStatus = GameStatus::playing;
  EXPECT_EQ(missiles->size_Ice, 0);
  // The pointer to member lets one loop read a different count for each skill: every grant has to
  // raise its own count from 0 to 1 and bring a copy out by the next frame.
  const struct {
    Skilltype type;
    int MagicAttack::*size;
    const char* copies;
  } grants[] = {{Skilltype::Ice_Damage, &MagicAttack::size_Ice, "Ice"},
                {Skilltype::Poison_Damage, &MagicAttack::size_Poison, "Poison_Boom"},
                {Skilltype::Thunder_Damage, &MagicAttack::size_Thunder, "Thunder"},
                {Skilltype::WindSize, &MagicAttack::size_Wind, "Wind"}};
  for (const auto& g : grants) {
    SCOPED_TRACE(g.copies);
    hero->AddBuff(static_cast<int>(g.type), 0.0f);
    EXPECT_EQ(missiles->*g.size, 1);
    h.Frames(1);
    EXPECT_FALSE(Active(g.copies).empty());
  }
  // The older panel's fire is a missile; AddBuff's fire is the fire form.
  SkillData fire;
  fire.type = Skilltype::Fire_Damage;
  hero->AddSkill(fire);
  EXPECT_EQ(missiles->size_Fire, 1);

  hero->Die();
  EXPECT_TRUE(missiles->paused);
  hero->ReLife();
  EXPECT_FALSE(missiles->paused);
  // Puts the running state back by hand after the death, so that the end of the game below is what
  // stops the missiles.
  gm->mStatus = GameStatus::playing;
  gm->gameOver = false;
  h.Seconds(6.0f);
  gm->GameEnd(true);
  h.Seconds(1.0f);  // every copy out now goes back within 5 s; none comes after the end
  const std::size_t made = ObjectPool::Instance()->cache["Ice"].size();
  // Outlasts both the copies still out and more than two of the 3 s ice cycles, so a cycle that
  // survived the end would show.
  h.Seconds(8.0f);
  EXPECT_EQ(ObjectPool::Instance()->cache["Ice"].size(), made);
  EXPECT_TRUE(Active("Ice").empty());
}

// The wave spawner holds the missiles while no wave runs and frees them with the next one.
TEST_F(ElementalTest, TheSpawnersStopsHoldTheMissiles) {
  EnemySpwan* spawner = EnemySpwan::instance;
  ASSERT_NE(spawner, nullptr);
  missiles->InitAttack();
  spawner->StopCreat();
  EXPECT_TRUE(missiles->paused);
  spawner->Continue();
  EXPECT_FALSE(missiles->paused);
  // Holds the missiles again, so that LoadBack has a pause to lift and isn't credited with what
  // Continue did.
  spawner->StopCreat();
  spawner->LoadBack();  // the next group, after the curtain
  EXPECT_FALSE(missiles->paused);
}

TEST_F(ElementalTest, TheMagnetRingShowsThePickUpRangeWhilePlaying) {
  MagnetRing* magnet = MagnetRing::_instance;
  ASSERT_NE(magnet, nullptr);
  ASSERT_NE(magnet->ring, nullptr);
  const float pick = PlayerMessage::PickRange();
  magnet->RingStatus(true);
  EXPECT_TRUE(magnet->ring->activeSelf());
  // The scale is a diameter, twice the pick-up range, and the magnet doubles the range. A range of
  // 1.5 would give 3, then 6 with the magnet.
  EXPECT_FLOAT_EQ(magnet->ring->transform()->localScale().x, 2.0f * pick);
  magnet->OnMagnetChanged(true);
  EXPECT_FLOAT_EQ(magnet->ring->transform()->localScale().x, 4.0f * pick);
  magnet->OnMagnetChanged(false);
  EXPECT_FLOAT_EQ(magnet->ring->transform()->localScale().x, 2.0f * pick);

  // The ring is back at its plain size here, so the next check shows that the magnet is ignored
  // outside play.
  gm->mStatus = GameStatus::idle;
  magnet->OnMagnetChanged(true);
  EXPECT_FLOAT_EQ(magnet->ring->transform()->localScale().x, 2.0f * pick);
  gm->mStatus = GameStatus::playing;
  magnet->RingStatus(false);
  EXPECT_FALSE(magnet->ring->activeSelf());
  magnet->OnMagnetChanged(true);  // a hidden ring keeps the plain range
  EXPECT_FLOAT_EQ(magnet->ring->transform()->localScale().x, 2.0f * pick);
}

}  // namespace
}  // namespace swarm::test
