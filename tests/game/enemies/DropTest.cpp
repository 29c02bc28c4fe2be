#include <climits>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "game/enemies/GameData.h"
#include "game/frame/ObjectPool.h"
#include "game/skills/SkillManager.h"
#include "tests/game/enemies/SpawnerFixture.h"

namespace swarm::test {
namespace {

using DropTest = SpawnerTest;

// Copies of a stand-in pick-up the spawner placed, active or not.
std::vector<GameObject*> Placed(const std::string& key) {
  std::vector<GameObject*> out;
  ObjectPool* pool = ObjectPool::Instance();
  const auto it = pool->cache.find(key);
  if (it == pool->cache.end()) return out;
  for (const auto& handle : it->second)
    if (GameObject* go = handle.get()) out.push_back(go);
  return out;
}

struct CoinCase {
  const char* name;
  std::vector<int> monsterCoins;
  std::vector<int> dropcoin;
  int levelIndex;
  int draws;
  int least;  // coins paid by all the draws together
  int most;
};

// An ordinary monster's coin draws read `dropcoin` at an index spanning the group's
// Monster_Coins: only the entries both lists have are ever drawn, so a longer Monster_Coins
// (or an empty list) never reads outside `dropcoin`.
TEST_F(DropTest, OrdinaryCoinDrawsStayInsideDropcoin) {
  const CoinCase cases[] = {
      {"table lists", {-1, 0, 0, 1, 1}, {0, 0, 0, 10, 20}, 0, 400, 1, 400 * 8 - 1},
      {"Monster_Coins longer than dropcoin",
       {1, 1, 1, 1, 1, 1, 1, 1},
       {10, 20},
       0,
       400,
       400 * 4 + 1,
       400 * 8 - 1},
      {"the level index multiplies", {1, 1}, {10}, 2, 10, 120, 120},
      {"empty Monster_Coins", {}, {0, 0, 0, 10, 20}, 0, 400, 0, 0},
      {"empty dropcoin", {-1, 0, 0, 1, 1}, {}, 0, 400, 0, 0},
  };
  for (const CoinCase& c : cases) {
    SCOPED_TRACE(c.name);
    gm->levelIndex = c.levelIndex;
    spawner->curryGroup.Monster_Coins = c.monsterCoins;
    spawner->curryGroup.Monster_Drop_Count = c.draws;
    spawner->dropcoin = c.dropcoin;
    hero->Coin_Count(0);
    spawner->DropDefault(Vector3::zero());
    EXPECT_GE(hero->Coin_Count(), c.least);
    EXPECT_LE(hero->Coin_Count(), c.most);
    EXPECT_EQ(hero->Coin_Count() % 4, 0);  // trunc(10 × 0.4) and trunc(20 × 0.4) per draw
  }
}

TEST_F(DropTest, BossCoinDrawsAddEachPositiveEntryAndNeverReadAnEmptyList) {
  struct Case {
    const char* name;
    std::vector<int> coins;
    int draws;
    int paid;
  };
  const Case cases[] = {
      {"one entry", {7}, 3, 21},
      {"nothing positive", {-1, 0}, 5, 0},
      {"empty Boss_Coins", {}, 5, 0},
      {"no draws", {50}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    spawner->curryGroup.Boss_Coins = c.coins;
    spawner->curryGroup.Boos_Drop_Count = c.draws;
    hero->Coin_Count(10);
    spawner->drop(true, Vector3::zero());
    EXPECT_EQ(hero->Coin_Count(), 10 + c.paid);
  }
  // The run's coins saturate instead of wrapping negative.
  spawner->curryGroup.Boss_Coins = {1000000};
  spawner->curryGroup.Boos_Drop_Count = 1000;
  hero->Coin_Count(INT_MAX - 5);
  spawner->drop(true, Vector3::zero());
  EXPECT_EQ(hero->Coin_Count(), INT_MAX);
}

// The timed skill box: one per 30 s of game time at a killed monster, at most two on the
// ground (the box lowers the count when it goes), and none with the DropBox switch off.
TEST_F(DropTest, SkillBoxComesEveryThirtySecondsAtMostTwoOnTheGround) {
  StartLevel(GameData::levels[0], 0);
  spawner->curryGroup.Monster_Drop_Count = 0;
  const Vector3 at(4.0f, 0.0f, -3.0f);
  spawner->DropDefault(at);
  EXPECT_TRUE(Placed("Skill").empty());  // the run is younger than 30 s

  spawner->Bufftimer -= 30.0f;
  spawner->DropDefault(at);
  ASSERT_EQ(Placed("Skill").size(), 1u);
  EXPECT_EQ(Placed("Skill")[0]->transform()->position(), at);
  EXPECT_EQ(spawner->dropSkillCount, 1);
  spawner->DropDefault(at);
  EXPECT_EQ(spawner->dropSkillCount, 1);

  spawner->Bufftimer -= 30.0f;
  spawner->DropDefault(at);
  EXPECT_EQ(spawner->dropSkillCount, 2);
  spawner->Bufftimer -= 30.0f;
  spawner->DropDefault(at);
  EXPECT_EQ(spawner->dropSkillCount, 2);
  EXPECT_EQ(Placed("Skill").size(), 2u);
  EXPECT_EQ(spawner->Bufftimer, Time::time());  // kept fresh while two lie there

  spawner->dropSkillCount = 0;
  TestManager::DropBox = false;
  spawner->Bufftimer -= 30.0f;
  spawner->DropDefault(at);
  EXPECT_EQ(spawner->dropSkillCount, 0);
  EXPECT_EQ(Placed("Skill").size(), 2u);
}

// The buff capsule of an elite or a boss: never the life refill while the hero has at least
// 60 % of its life; at 20 % or less a skill box lands near the arena's centre as well.
TEST_F(DropTest, BuffCapsuleContentFollowsTheHerosLife) {
  const Vector3 at(10.0f, 0.0f, 20.0f);
  const auto draw = [&](int curry, int times) {
    hero->curryHp = curry;
    std::set<int> seen;
    for (int i = 0; i < times; ++i) {
      spawner->DropBuff(at);
      seen.insert(spawner->buffItem);
    }
    return seen;
  };
  ASSERT_EQ(hero->maxHP, 800);

  const std::set<int> healthy = draw(480, 300);  // exactly 60 %
  EXPECT_EQ(healthy, (std::set<int>{16, 17, 18, 19, 20, 21}));
  EXPECT_FALSE(spawner->DropLife);
  EXPECT_TRUE(Placed("Skill").empty());
  const std::vector<GameObject*> capsules = Placed("Buff");
  ASSERT_EQ(capsules.size(), 300u);
  for (GameObject* capsule : capsules) {
    const Vector3 p = capsule->transform()->position();
    ASSERT_LE(std::fabs(p.x - at.x), 2.0f);
    ASSERT_LE(std::fabs(p.z - at.z), 2.0f);
    ASSERT_FLOAT_EQ(p.y, 0.3f);
  }

  EXPECT_EQ(draw(479, 300), (std::set<int>{15, 16, 17, 18, 19, 20, 21}));
  EXPECT_FALSE(spawner->DropLife);

  draw(160, 1);  // exactly 20 %
  EXPECT_TRUE(spawner->DropLife);
  const std::vector<GameObject*> boxes = Placed("Skill");
  ASSERT_EQ(boxes.size(), 1u);
  const Vector3 box = boxes[0]->transform()->position();
  EXPECT_LE(std::fabs(box.x), 2.0f);
  EXPECT_LE(std::fabs(box.z), 2.0f);
  EXPECT_FLOAT_EQ(box.y, 0.3f);

  // Never a unique skill the hero owns already; with all six owned and life above 60 % only
  // the life refill is left.
  SkillManager* catalogue = SkillManager::_instance;
  ASSERT_NE(catalogue, nullptr);
  hero->AddMagic(catalogue->GetSkillByID(116));
  hero->AddMagic(catalogue->GetSkillByID(118));
  ASSERT_GE(hero->GetSkillLevel(116), 0);
  EXPECT_EQ(draw(480, 400), (std::set<int>{17, 19, 20, 21}));
  EXPECT_EQ(draw(479, 400), (std::set<int>{15, 17, 19, 20, 21}));
  for (int id : {117, 119, 120, 121}) hero->AddMagic(catalogue->GetSkillByID(id));
  EXPECT_EQ(draw(480, 50), (std::set<int>{15}));
}

// The experience ring laid when a level starts, unless the tuning switch DropExp is off.
TEST_F(DropTest, LevelStartLaysTheExperienceRing) {
  StartLevel(GameData::levels[0], 0);
  const Vector3 centre = spawner->transform()->position();
  const std::vector<GameObject*> orbs = Placed("Exp");
  ASSERT_EQ(orbs.size(), 34u);
  for (GameObject* orb : orbs) {
    Vector3 offset = orb->transform()->position() - centre;
    EXPECT_EQ(orb->transform()->position().y, 0.0f);
    offset.y = 0.0f;
    EXPECT_GE(offset.magnitude(), 3.0f - 1e-4f);
    EXPECT_LE(offset.magnitude(), 11.0f + 1e-4f);
  }

  spawner->Clean();
  TestManager::DropExp = false;
  StartLevel(GameData::levels[0], 0);
  EXPECT_TRUE(Placed("Exp").empty());
}

}  // namespace
}  // namespace swarm::test
