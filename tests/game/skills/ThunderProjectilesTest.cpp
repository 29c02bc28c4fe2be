/*
 * Runs three lightning skills against a stepped scene and checks whom they strike, how often and
 * how hard. A test spawns a prefab through the shared fixture, places recorders as targets, then
 * advances the clock and reads the hits each recorder has gathered. Nothing moves until a test
 * asks for frames or seconds, so the expected counts follow from the time run. Where damage is
 * checked, the hero's attack is set before the skill is spawned.
 */
#include <cmath>

#include "engine/anim/LineRenderer.h"
#include "engine/physics/SphereCollider.h"
#include "engine/resources/Instantiate.h"
#include "game/skills/ThunderBullets.h"
#include "game/skills/ThunderCompose.h"
#include "game/skills/ThunderRing.h"
#include "tests/game/skills/ElementalFixture.h"

namespace swarm::test {
namespace {

class ThunderTest : public ElementalTest {
 protected:
  template <class T>
  T* Spawn(const char* prefab, SkillMsg2* record, const Vector3& at = Vector3::zero()) {
    // The record is applied before any frame is stepped, and a null record leaves the prefab with
    // its own values. The checks are EXPECT because gtest's ASSERT macros return without a value,
    // which a function returning a pointer cannot do; on failure the caller gets null.
    GameObject* go = Instantiate(Resources::LoadPrefab(std::string("Skill/Bullets/") + prefab), at,
                                 Quaternion::identity());
    EXPECT_NE(go, nullptr);
    auto* b = go ? go->GetComponent<T>() : nullptr;
    EXPECT_NE(b, nullptr);
    if (b && record) b->Init(record);
    return b;
  }

  // The chain-lightning record at level 2 (AttackRange 1.7), standing 5 s.
  static SkillMsg2 Chain() {
    SkillMsg2 r = Record(104, "ThunderBullets", 1);
    r.maxLevel = 3;
    r.level = 2;
    // One entry per level, counted from zero, so level 2 reads the third. For this skill the value
    // multiplies the attack, while HurtPercent stays at 1 and leaves the damage unchanged.
    r.AttackRange = {1.5f, 1.6f, 1.7f};
    r.duration = {5.0f, 5.0f, 5.0f};
    r.bulletsSize = {1, 1, 1};
    r.HurtPercent = {1.0f, 1.0f, 1.0f};
    r.cooltimer = {1.0f, 1.0f, 1.0f};
    r.moveSpeed = {0.0f, 0.0f, 0.0f};
    r.hurtCount = {2, 2, 2};
    return r;
  }

  static int Hits(const std::vector<HitRecorder*>& all) {
    int n = 0;
    for (const HitRecorder* r : all) n += static_cast<int>(r->hits.size());
    return n;
  }
};

TEST_F(ThunderTest, ChainLightningStrikesTheFirstLevelPlusThreeOnceEach) {
  hero->tempattack = 103.0f;
  SkillMsg2 record = Chain();
  const Vector3 centre(0.0f, 0.0f, 6.0f);
  auto* chain = Spawn<ThunderBullets>("ThunderBullets", &record, centre);
  // Taken while the object exists, so its end can be checked later without touching a dead
  // pointer.
  const Handle<GameObject> alive(chain->gameObject());
  // The record's hurtCount of 2 plus three.
  EXPECT_EQ(chain->size, 5);
  // The first to enter is inside the trigger but beyond 3 units: it is dropped, not struck.
  HitRecorder* far = Recorder(centre + Vector3(3.3f, 0.0f, 0.0f), "far");
  std::vector<HitRecorder*> near;
  for (int i = 0; i < 7; ++i) {
    // Steps of 0.9 rad put the last target at 5.4, short of a full turn (6.28), so no two share a
    // place. At radius 1.5 all seven are well within 3 units.
    const float a = 0.9f * static_cast<float>(i);
    near.push_back(Recorder(centre + Vector3(1.5f * std::cos(a), 0.0f, 1.5f * std::sin(a)),
                            "near" + std::to_string(i)));
  }
  h.Seconds(3.0f);
  EXPECT_TRUE(far->hits.empty());
  // 103 * 1.7 is 175.1, and the cast drops the fraction: 175.
  const int expected = static_cast<int>(103.0f * 1.7f);
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    // Targets are expected to be struck in the order they were made. The last two are just as
    // close, so only the limit of five keeps them unhurt.
    if (i < 5) {
      ASSERT_EQ(near[static_cast<std::size_t>(i)]->hits.size(), 1u);
      EXPECT_EQ(near[static_cast<std::size_t>(i)]->hits[0].hit, expected);
      EXPECT_FALSE(near[static_cast<std::size_t>(i)]->hits[0].hitBack);
    } else {
      EXPECT_TRUE(near[static_cast<std::size_t>(i)]->hits.empty());
    }
  }
  // The line: the hero, the projectile and the five struck, 1 unit up.
  LineRenderer* line = chain->LTenderer;
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->positionCount(), 7);
  EXPECT_EQ(line->GetPosition(0), hero->transform()->position() + Vector3(0.0f, 1.0f, 0.0f));
  EXPECT_EQ(line->GetPosition(1), centre);
  EXPECT_EQ(line->GetPosition(2), near[0]->transform()->position() + Vector3(0.0f, 1.0f, 0.0f));
  h.Seconds(2.1f);  // its 5 s are over
  EXPECT_EQ(alive.get(), nullptr);
}

TEST_F(ThunderTest, ChainLightningSkipsTargetsThatAreGone) {
  SkillMsg2 record = Chain();
  auto* chain = Spawn<ThunderBullets>("ThunderBullets", &record, Vector3(0.0f, 0.0f, 6.0f));
  chain->hurtCount = 0;  // held back until the list is set up
  HitRecorder* gone = Recorder(Vector3(1.0f, 0.0f, 6.0f), "gone");
  HitRecorder* stays = Recorder(Vector3(-1.0f, 0.0f, 6.0f), "stays");
  // Both targets enter the list here, but with a count of 0 neither is struck yet.
  h.Frames(2);
  ASSERT_EQ(chain->trans.size(), 2u);
  // Destroyed before its exit is sent: the exit is dropped, the handle reads empty.
  Destroy(gone->gameObject());
  h.Frames(1);
  chain->hurtCount = 2;
  h.Frames(2);
  EXPECT_EQ(stays->hits.size(), 1u);
  // The destroyed target has left the list and did not stop the strike on the other one. The line
  // then has three points: hero, projectile and survivor.
  EXPECT_EQ(chain->trans.size(), 1u);
  EXPECT_EQ(chain->LTenderer->positionCount(), 3);
}

TEST_F(ThunderTest, TheAuraHitsAboutThreeTimesASecondAtTwiceTheAttack) {
  hero->tempattack = 100.0f;
  // With no record, Init is not called and the prefab's own cooling time is what the next check
  // reads.
  auto* aura = Spawn<ThunderCompose>("Thunderbolt", nullptr);
  EXPECT_FLOAT_EQ(aura->coolingTimer, 0.3f);
  HitRecorder* victim = Recorder(Vector3(1.0f, 0.0f, 0.0f));
  h.Seconds(3.0f);
  // A pulse every 0.3 s: 10 in 3 s, give or take the first and the last.
  EXPECT_GE(victim->hits.size(), 9u);
  EXPECT_LE(victim->hits.size(), 11u);
  for (const HitRecorder::Hit& hit : victim->hits) {
    EXPECT_EQ(hit.hit, 200);
    EXPECT_FALSE(hit.crit);
  }
  // It follows the hero.
  hero->transform()->position(Vector3(-4.0f, 0.0f, 2.0f));
  h.Frames(1);
  EXPECT_EQ(aura->transform()->position(), hero->transform()->position());

  // A dead hero's aura strikes nothing.
  hero->transform()->position(Vector3::zero());
  h.Frames(1);
  hero->isdie = true;
  // Counted after that frame, so a pulse landing on the way back is not blamed on the dead hero.
  // At 0.3 s a pulse, a living one would add about three hits in the next second.
  const std::size_t before = victim->hits.size();
  h.Seconds(1.0f);
  EXPECT_EQ(victim->hits.size(), before);
  hero->isdie = false;
}

TEST_F(ThunderTest, TheRingGrowsPushingBackThenShrinksAndGoes) {
  hero->tempattack = 100.0f;
  SkillMsg2 record = Record(105, "ThunderRing", 1);
  // Here AttackRange is the scale the ring grows to and HurtPercent is the damage factor, 100 *
  // 1.4 = 140; the chain skill takes its factor from AttackRange instead.
  record.AttackRange = {6.0f};
  record.HurtPercent = {1.4f};
  auto* ring = Spawn<ThunderRing>("ThunderRing", &record);
  GameObject* go = ring->gameObject();
  Handle<GameObject> alive(go);
  HitRecorder* early = Recorder(Vector3(3.0f, 0.0f, 0.0f), "early");
  h.Seconds(1.0f);
  // The ring widens to full size in about a second; the tolerance allows for the last frame's
  // step. Height must stay at 1.
  EXPECT_NEAR(go->transform()->localScale().x, 6.0f, 0.11f);
  EXPECT_FLOAT_EQ(go->transform()->localScale().y, 1.0f);
  ASSERT_EQ(early->hits.size(), 1u);
  EXPECT_EQ(early->hits[0].hit, 140);
  EXPECT_TRUE(early->hits[0].hitBack);

  // Walking in while it shrinks: struck, not pushed.
  h.Seconds(0.1f);
  // Created only after the peak, so its first contact falls in the shrinking phase.
  HitRecorder* late = Recorder(Vector3(0.0f, 0.0f, -2.0f), "late");
  h.Seconds(0.2f);
  ASSERT_EQ(late->hits.size(), 1u);
  EXPECT_FALSE(late->hits[0].hitBack);
  // Still one hit: the ring strikes a target once in its life, not once per phase.
  EXPECT_EQ(early->hits.size(), 1u);
  // 2.05 s in all, enough for the growth and the shrinking to finish.
  h.Seconds(0.75f);
  EXPECT_EQ(alive.get(), nullptr);
}

}  // namespace
}  // namespace swarm::test
