/*
 * Checks how SkillManager chooses the cards offered in a run and how two skills combine into a new
 * one. StartRun prepares the lists for a stored game level. GetSkills then deals three cards from
 * the rotation in ids, keeping a place for an ingredient while combineTarget recommends a
 * combination, and Take plays the choice of a card. Many tests overwrite ids, combineTarget or
 * skillindex after StartRun to reach one situation, so that order matters. skillindex carries over
 * from run to run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Random.h"
#include "engine/math/RandomGenerator.h"
#include "tests/game/skills/CatalogueFixture.h"

namespace swarm {
namespace {

using Catalogue = test::CatalogueFixture;

// Takes the list by value, so sorting leaves the manager's own order alone.
std::vector<int> Sorted(std::vector<int> v) {
  std::sort(v.begin(), v.end());
  return v;
}

// ids is compared in its exact order. The queue is compared sorted, because its order varies
// between runs.
struct StartCase {
  int gameLevel;
  std::vector<int> ids;
  std::vector<int> queue;  // sorted
};

class CatalogueStart : public Catalogue, public ::testing::WithParamInterface<StartCase> {};

TEST_P(CatalogueStart, StartListAndRecommendationQueueFollowTheStoredLevel) {
  const StartCase& c = GetParam();
  StartRun(c.gameLevel);
  EXPECT_EQ(manager->ids, c.ids);
  EXPECT_EQ(Sorted(manager->combineTarget), c.queue);
  EXPECT_TRUE(manager->removedID.empty());
  EXPECT_TRUE(manager->combineskill.empty());
}

// Level 0 queues two combinations and level 2 all six. Level 1 adds 103 and 106 to the start list
// but leaves the queue as it was, and -1 queues nothing.
INSTANTIATE_TEST_SUITE_P(
    Levels, CatalogueStart,
    ::testing::Values(
        StartCase{-1, {100, 101, 102, 104, 105, 122}, {}},
        StartCase{0, {100, 101, 102, 104, 105, 122}, {116, 118}},
        StartCase{1, {100, 101, 102, 103, 104, 105, 106, 122}, {116, 118}},
        StartCase{2, {100, 101, 102, 103, 104, 105, 106, 122}, {116, 117, 118, 119, 120, 121}},
        StartCase{7, {100, 101, 102, 103, 104, 105, 106, 122}, {116, 117, 118, 119, 120, 121}}));

// The queue has places 0 to 5. 200 seeded runs must put 117 on each of 1 to 4 and never on 0 or 5.
TEST_F(Catalogue, SuperFormIsQueuedNeitherFirstNorLastButAnywhereBetween) {
  std::set<int> places;
  for (int run = 0; run < 200; ++run) {
    Random::InitState(run);
    StartRun(2);
    const auto& q = manager->combineTarget;
    ASSERT_EQ(q.size(), 6u);
    const int at = static_cast<int>(std::find(q.begin(), q.end(), 117) - q.begin());
    places.insert(at);
  }
  EXPECT_EQ(places, (std::set<int>{1, 2, 3, 4}));
}

// A run record is a separate object, so its level can change without touching the table, but its
// lists are the table's own. Record 200 is the table record itself, and an unknown ID such as 124
// gives null.
TEST_F(Catalogue, RunRecordsAreCopiesSharingTheTableListsExceptTheCoinRecordItself) {
  StartRun(0);
  SkillMsg2* run = manager->GetSkillByID(101);
  SkillMsg2* table = SkillMessage::GetMagicBuyID(101);
  ASSERT_NE(run, nullptr);
  EXPECT_NE(run, table);
  EXPECT_TRUE(run->cooltimer.SameList(table->cooltimer));
  EXPECT_EQ(manager->GetSkillByID(200), SkillMessage::GetMagicBuyID(200));
  for (int id : SkillMessage::RequiredIDs()) EXPECT_NE(manager->GetSkillByID(id), nullptr) << id;
  EXPECT_EQ(manager->GetSkillByID(124), nullptr);
  EXPECT_EQ(manager->GetMagicBall(), manager->GetSkillByID(100));
  EXPECT_EQ(manager->GetDefWeapon(100), manager->GetSkillByID(100));
  EXPECT_EQ(manager->GetReLife(), manager->GetSkillByID(113));
}

TEST_F(Catalogue, InitResetsLevelsAndUndoesTheCoilRangeGrowthOfTheLastRun) {
  StartRun(1);
  SkillMsg2* coil = manager->GetSkillByID(105);
  const float start = coil->AttackRange[0];
  // The list is shared with the table, so this growth reaches the table too. Init has to restore
  // the values for both, as the two loops below check.
  for (float& r : coil->AttackRange) r += 0.5f;  // what the coil-range buff does in a run
  coil->level = 4;
  manager->GetSkillByID(101)->level = 2;
  manager->Init();
  EXPECT_EQ(coil, manager->GetSkillByID(105)) << "the catalogue is built once";
  for (float r : coil->AttackRange) EXPECT_EQ(r, start);
  for (float r : SkillMessage::GetMagicBuyID(105)->AttackRange) EXPECT_EQ(r, start);
  EXPECT_EQ(coil->level, 0);
  EXPECT_EQ(manager->GetSkillByID(101)->level, 0);
}

TEST_F(Catalogue, FirstOfferOfANewPlayerReservesAPlaceForAnIngredient) {
  for (int run = 0; run < 20; ++run) {
    Random::InitState(100 + run);
    // Starting a run does not reset the page counter, so it is set here to make the first page
    // certain.
    manager->skillindex = 0;
    StartRun(0);
    const int target = manager->combineTarget.front();
    const std::vector<int> terms(manager->GetSkillByID(target)->termID.begin(),
                                 manager->GetSkillByID(target)->termID.end());
    // The first two start IDs that are not ingredients of the target. For target 116, with
    // ingredients 104 and 105, these are 100 and 101.
    std::vector<int> regular;
    for (int id : {100, 101, 102, 104, 105, 122})
      if (!Has(terms, id) && regular.size() < 2) regular.push_back(id);

    const std::vector<int> offer = IDs(manager->GetSkills());
    ASSERT_EQ(offer.size(), 3u);
    // The reserved card may stand anywhere in the offer, while the regular cards keep their order
    // from the list.
    std::vector<int> rest;
    int reserved = 0;
    for (int id : offer) {
      if (Has(terms, id)) {
        reserved = id;
      } else {
        rest.push_back(id);
      }
    }
    EXPECT_EQ(rest, regular) << target;
    EXPECT_TRUE(Has(terms, reserved)) << target;
    EXPECT_EQ(manager->skillindex, 1);
    for (int t : terms) EXPECT_FALSE(Has(manager->ids, t)) << "ingredients leave the rotation";
  }
}

TEST_F(Catalogue, WindowTurnsPageByPageAndRebuildsOnlyFromRunLevelFour) {
  GameManager* run = RunController(3);
  StartRun(1);
  // Without recommendations all three places are regular, so the pages can be compared exactly.
  manager->combineTarget.clear();
  // Eight IDs make three pages. The last one has two IDs left and is filled up with 100 from the
  // front.
  const std::vector<std::vector<int>> pages = {{100, 101, 102}, {103, 104, 105}, {106, 122, 100}};
  for (int turn = 0; turn < 2; ++turn) {
    for (const auto& page : pages) EXPECT_EQ(IDs(manager->GetSkills()), page) << turn;
    EXPECT_EQ(manager->skillindex, 0);
    EXPECT_EQ(manager->ids.size(), 8u) << "below run level 4 the start list stays";
  }
  // The level matters when the turn ends: the three pages are still dealt from the old list, which
  // is then emptied.
  run->level = 4;
  for (const auto& page : pages) EXPECT_EQ(IDs(manager->GetSkills()), page);
  EXPECT_TRUE(manager->ids.empty()) << "a full turn at run level 4 empties the list";
  const std::vector<int> offer = IDs(manager->GetSkills());
  EXPECT_EQ(offer.size(), 3u);
  EXPECT_TRUE(Has(manager->ids, 107)) << "the next offer rebuilds it";
  EXPECT_TRUE(Has(manager->ids, 110));
}

TEST_F(Catalogue, ASecondRunContinuesThePageCounterModuloItsPages) {
  StartRun(2);
  manager->combineTarget.clear();
  manager->GetSkills();
  manager->GetSkills();
  ASSERT_EQ(manager->skillindex, 2);
  StartRun(0);
  EXPECT_EQ(manager->skillindex, 2);
  manager->combineTarget.clear();
  // Six IDs, pages of three: page 2 wraps to positions 0, 1, 2.
  EXPECT_EQ(IDs(manager->GetSkills()), (std::vector<int>{100, 101, 102}));
  // Six IDs make two pages, so counter 2 counts as page 0 and moves on to 1.
  EXPECT_EQ(manager->skillindex, 1);
}

// A maxHP of 0 stands for a run without a hero.
struct LifeCase {
  int curryHp;
  int maxHP;
  bool keeps113;
};

class RebuiltLife : public Catalogue, public ::testing::WithParamInterface<LifeCase> {};

TEST_P(RebuiltLife, HealingStaysInARebuiltListUnlessLifeIsAboveHalf) {
  const LifeCase& c = GetParam();
  if (c.maxHP > 0) Hero(c.curryHp, c.maxHP);
  StartRun(2);
  manager->combineTarget.clear();
  // An empty list forces GetSkills to rebuild it, whatever the run level.
  manager->ids.clear();
  manager->GetSkills();
  EXPECT_EQ(Has(manager->ids, 113), c.keeps113);
  EXPECT_GE(manager->ids.size(), 12u);
}

// Exactly half, 400 of 800, still keeps 113 and 401 drops it. Without a hero it is left out.
INSTANTIATE_TEST_SUITE_P(Life, RebuiltLife,
                         ::testing::Values(LifeCase{400, 800, true}, LifeCase{401, 800, false},
                                           LifeCase{1, 800, true}, LifeCase{800, 800, false},
                                           LifeCase{0, 0, false}));

struct RebuildCase {
  int gameLevel;
  std::vector<int> ownedIds;
  std::vector<int> expected;  // sorted, life full
};

class RebuiltList : public Catalogue, public ::testing::WithParamInterface<RebuildCase> {};

TEST_P(RebuiltList, HoldsTheSkillsTheStoredLevelAndTheHerosSkillsAllow) {
  const RebuildCase& c = GetParam();
  StartRun(c.gameLevel);
  for (int id : c.ownedIds) Own(id, 1);
  manager->combineTarget.clear();
  manager->ids.clear();
  manager->GetSkills();
  EXPECT_EQ(Sorted(manager->ids), c.expected);
}

// 108 needs both 105 owned and a stored level of at least 1: it is missing from the first row
// despite 105. Owning 116 takes it out again, which is the one difference between the last two
// rows. Level 2 adds 109, 111 and 112.
INSTANTIATE_TEST_SUITE_P(
    Levels, RebuiltList,
    ::testing::Values(
        RebuildCase{0, {105}, {100, 101, 102, 104, 105, 107, 110, 114, 122, 123}},
        RebuildCase{1, {}, {100, 101, 102, 103, 104, 105, 106, 107, 110, 114, 122, 123}},
        RebuildCase{1, {105}, {100, 101, 102, 103, 104, 105, 106, 107, 108, 110, 114, 122, 123}},
        RebuildCase{2,
                    {105, 116},
                    {100, 101, 102, 103, 104, 105, 106, 107, 109, 110, 111, 112, 114, 122, 123}},
        RebuildCase{
            2,
            {105},
            {100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 114, 122, 123}}));

TEST_F(Catalogue, AfterTheThunderboltNoOfferHoldsTheCoilRangeAgain) {
  // 116 can arrive in two ways, through CombineSkill once it is owned or through chosed. Both must
  // put 108 on removedID, because rebuilding the list would otherwise bring it back.
  for (bool taken : {false, true}) {
    StartRun(2);
    Own(105, 2);
    if (taken) {
      Own(116, 1);
      manager->CombineSkill(116);
    } else {
      manager->chosed(116);  // received as a combination, not yet owned here
    }
    EXPECT_TRUE(Has(manager->removedID, 108)) << taken;
    for (int i = 0; i < 60; ++i) {
      if (i % 7 == 0) manager->ids.clear();  // force rebuilds along the way
      EXPECT_FALSE(Has(IDs(manager->GetSkills()), 108)) << taken << " offer " << i;
    }
  }
}

TEST_F(Catalogue, ATopLevelSkillLeavesTheRotation) {
  StartRun(1);
  manager->combineTarget.clear();
  // Levels of a record start at 0, so maxLevel - 1 already counts as the top. A skill found at the
  // top in a rebuild goes to skillIds but not to removedID.
  manager->GetSkillByID(110)->level = manager->GetSkillByID(110)->maxLevel - 1;
  manager->ids.clear();
  manager->GetSkills();
  EXPECT_FALSE(Has(manager->ids, 110)) << "at the next rebuild";
  EXPECT_TRUE(Has(manager->skillIds, 110));
  EXPECT_FALSE(Has(manager->removedID, 110));

  // Taken to the top through a card: out of the list at once and never offered again.
  StartRun(2);
  const int top = manager->GetSkillByID(101)->maxLevel;
  // Taking cards goes further than the rebuild above: the last one also enters 101 in removedID.
  for (int i = 0; i < top; ++i) Take(101);
  EXPECT_EQ(SkillManager::PlayerSkillLevel(101), top);
  EXPECT_FALSE(Has(manager->ids, 101));
  EXPECT_TRUE(Has(manager->removedID, 101));
  EXPECT_TRUE(Has(manager->skillIds, 101));
  for (int i = 0; i < 40; ++i) {
    if (i % 5 == 0) manager->ids.clear();
    EXPECT_FALSE(Has(IDs(manager->GetSkills()), 101)) << i;
  }
}

// The result has three forms. No value means the skill has no combination rules or is unknown, an
// empty list means nothing new is unlocked, and otherwise the list holds the new skill.
TEST_F(Catalogue, CombineSkillAnswersNothingEmptyOrTheCombinedSkillOnce) {
  StartRun(2);
  Take(111);
  EXPECT_FALSE(manager->CombineSkill(111).has_value()) << "no combination rules";
  EXPECT_FALSE(manager->CombineSkill(999).has_value()) << "not in the catalogue";

  Take(104);
  auto none = manager->CombineSkill(104);
  ASSERT_TRUE(none.has_value());
  EXPECT_TRUE(none->empty()) << "rules not met yet";

  EXPECT_TRUE(Take(104).empty());
  EXPECT_TRUE(Take(105).empty());
  EXPECT_TRUE(Take(105).empty());
  EXPECT_TRUE(Take(105).empty()) << "104 is at level 2, below its combine level 3";
  // The third 104 completes the pair, as 105 reached level 3 before. The rule is checked from
  // whichever ingredient is taken last.
  EXPECT_EQ(Take(104), (std::vector<int>{116}));
  EXPECT_EQ(manager->combineskill, (std::vector<int>{116}));
  EXPECT_EQ(manager->CombineTemp, (std::vector<SkillMsg2*>{manager->GetSkillByID(116)}));
  EXPECT_EQ(manager->tempList, (std::vector<int>{116}));
  EXPECT_FALSE(Has(manager->combineTarget, 116));
  EXPECT_TRUE(Has(manager->removedID, 108));

  // Both ingredients are still far enough; combineskill already holding 116 is what prevents a
  // second unlock.
  auto again = manager->CombineSkill(105);
  ASSERT_TRUE(again.has_value());
  EXPECT_TRUE(again->empty()) << "already unlocked in this run";
}

TEST_F(Catalogue, ACombinedSkillTheHeroOwnsIsNotUnlockedAgain) {
  StartRun(2);
  // 116 is owned without ever passing through combineskill, so ownership alone must stop the
  // unlock.
  Own(116, 1);
  Own(104, 3);
  Own(105, 3);
  auto result = manager->CombineSkill(104);
  ASSERT_TRUE(result.has_value());
  EXPECT_TRUE(result->empty());
  EXPECT_TRUE(manager->combineskill.empty());
}

class Reachable : public Catalogue, public ::testing::WithParamInterface<int> {};

TEST_P(Reachable, TakingBothIngredientsToTheirCombineLevelsGivesTheCombinedSkill) {
  const int combined = GetParam();
  // Swaps which ingredient is finished last, since either one must be able to trigger the
  // combination.
  for (int last = 0; last < 2; ++last) {
    StartRun(2);
    const SkillMsg2* c = manager->GetSkillByID(combined);
    const int a = c->termID[static_cast<std::size_t>(1 - last)];
    const int b = c->termID[static_cast<std::size_t>(last)];
    std::vector<int> got;
    for (int i = 0; i < manager->GetSkillByID(a)->combinesLevel; ++i) {
      for (int id : Take(a)) got.push_back(id);
    }
    // The first ingredient alone must unlock nothing, even at its full combine level.
    EXPECT_TRUE(got.empty());
    for (int i = 0; i < manager->GetSkillByID(b)->combinesLevel; ++i) {
      for (int id : Take(b)) got.push_back(id);
    }
    EXPECT_EQ(got, (std::vector<int>{combined})) << a << " then " << b;
    EXPECT_TRUE(owned.count(combined));
  }
}

// The upper bound of Range is exclusive, so this covers 116 to 121.
INSTANTIATE_TEST_SUITE_P(Combined, Reachable, ::testing::Range(116, 122));

TEST_F(Catalogue, SwordRainReservesTheSwordsWhileTheyAreBelowLevelThree) {
  // -1 means the hero does not own the swords at all.
  for (int swords : {-1, 1, 2, 3}) {
    for (int run = 0; run < 10; ++run) {
      Random::InitState(run);
      StartRun(2);
      owned.erase(100);
      if (swords > 0) Own(100, swords);
      manager->combineTarget = {121};
      const std::vector<int> offer = IDs(manager->GetSkills());
      ASSERT_EQ(offer.size(), 3u);
      EXPECT_TRUE(Distinct(offer));
      // Level 3 is far enough for 100, so the crit skill is the ingredient left.
      EXPECT_TRUE(Has(offer, swords < 3 ? 100 : 112)) << swords;
      if (swords >= 3) {
        EXPECT_FALSE(Has(offer, 100)) << "100 left the rotation as an ingredient";
      }
    }
  }
}

TEST_F(Catalogue, ARecommendationWithEveryIngredientFarEnoughIsDropped) {
  StartRun(2);
  Own(104, 3);
  Own(105, 3);
  manager->combineTarget = {116, 118};
  const std::vector<int> offer = IDs(manager->GetSkills());
  // 116 is dropped because 104 and 105 are both at level 3. 118 moves up but gets no reserved
  // place in this offer; it stays queued for a later one.
  EXPECT_EQ(manager->combineTarget, (std::vector<int>{118}));
  // Three regular places from the start list without 104 and 105.
  EXPECT_EQ(offer, (std::vector<int>{100, 101, 102}));
  EXPECT_EQ(manager->ids, (std::vector<int>{100, 101, 102, 103, 106, 122}));
}

TEST_F(Catalogue, ChosedReturnsTheIngredientsAndQueuesCombinedSkillsForTheAnimation) {
  StartRun(2);
  EXPECT_TRUE(manager->chosed(101).empty());
  EXPECT_TRUE(manager->tempList.empty());
  // For a combined skill chosed returns its two ingredients, takes it out of the recommendations
  // and adds it to tempList in the order of the calls. An ordinary skill such as 101 does none of
  // this.
  EXPECT_EQ(manager->chosed(120), (std::vector<int>{101, 103}));
  EXPECT_EQ(manager->chosed(117), (std::vector<int>{109, 110}));
  EXPECT_EQ(manager->tempList, (std::vector<int>{120, 117}));
  EXPECT_FALSE(Has(manager->combineTarget, 120));
  EXPECT_FALSE(Has(manager->combineTarget, 117));
  // Six were queued at level 2, and two have gone.
  EXPECT_EQ(manager->combineTarget.size(), 4u);
  EXPECT_FALSE(Has(manager->removedID, 108));
  manager->chosed(116);
  EXPECT_TRUE(Has(manager->removedID, 108));
}

TEST_F(Catalogue, IngredientsTakenOutAfterTheCountCheckNeverRepeatACard) {
  StartRun(2);
  // Three IDs pass the count check; the recommendation then takes two of them out.
  manager->ids = {101, 103, 122};
  manager->combineTarget = {120};
  manager->skillindex = 0;
  const std::vector<int> offer = IDs(manager->GetSkills());
  ASSERT_EQ(offer.size(), 3u);
  EXPECT_TRUE(Distinct(offer)) << offer[0] << " " << offer[1] << " " << offer[2];
  EXPECT_TRUE(Has(offer, 101) || Has(offer, 103));
  // With 101 and 103 taken out, 122 alone cannot fill two regular places, so the list was replaced
  // by the fallback cards.
  EXPECT_EQ(Sorted(manager->ids), (std::vector<int>{113, 114, 200}));
}

// Two regular cards left for the two regular places of a recommended offer are a full offer:
// no fallback, and the rotation keeps them.
TEST_F(Catalogue, TwoCardsLeftFillTheTwoRegularPlacesOfARecommendation) {
  StartRun(2);
  manager->ids = {100, 101, 104};
  manager->combineTarget = {116};
  manager->skillindex = 0;
  // Both ingredients of 116 have higher IDs than 100 and 101, so sorting puts the reserved card
  // last.
  const std::vector<int> offer = Sorted(IDs(manager->GetSkills()));
  ASSERT_EQ(offer.size(), 3u);
  EXPECT_EQ(offer[0], 100);
  EXPECT_EQ(offer[1], 101);
  EXPECT_TRUE(offer[2] == 104 || offer[2] == 105) << offer[2];  // an ingredient of 116
  // 104 left as an ingredient, and the two regular cards stay although they have just been
  // offered.
  EXPECT_EQ(Sorted(manager->ids), (std::vector<int>{100, 101}));
}

TEST_F(Catalogue, TooFewIdsFallBackToHealingLifeAndCoins) {
  StartRun(1);
  manager->combineTarget.clear();
  // Of the eight IDs only 122 is not removed, too few for three places.
  manager->removedID = {100, 101, 102, 103, 104, 105, 106};
  manager->ids = {100, 101, 102, 103, 104, 105, 106, 122};
  EXPECT_EQ(IDs(manager->GetSkills()), (std::vector<int>{113, 114, 200}));
}

// Whole runs with random choices, levels, life and run levels: every offer is three distinct
// records.
TEST_F(Catalogue, NoOfferEverHoldsASkillTwice) {
  PlayerController* hero = Hero(800, 800);
  GameManager* run = RunController(0);
  // A generator of its own makes the choices, so they draw nothing from the shared one. Range
  // excludes its upper end: levels run from 0 to 3 and life from 1 to 800.
  RandomGenerator dice(99);
  for (int game = 0; game < 40; ++game) {
    Random::InitState(1000 + game);
    StartRun(dice.Range(0, 4));
    run->level = 0;
    for (int pick = 0; pick < 80; ++pick) {
      hero->curryHp = dice.Range(1, 801);
      const std::vector<int> offer = IDs(manager->GetSkills());
      ASSERT_EQ(offer.size(), 3u) << game << "/" << pick;
      ASSERT_TRUE(Distinct(offer))
          << game << "/" << pick << ": " << offer[0] << " " << offer[1] << " " << offer[2];
      Take(offer[static_cast<std::size_t>(dice.Range(0, 3))]);
      // The run level climbs past 4, so a game covers both the fixed start list and the rebuilt
      // ones.
      run->level += 1;
    }
  }
}

TEST_F(Catalogue, HeroMagicSkillsRaiseTheLevelOfAnOfferedRecord) {
  StartRun(1);
  manager->combineTarget.clear();
  SkillMsg2 extra = *manager->GetSkillByID(101);
  // Two entries with ID 101 raise the record by two levels. They are copies, so they must be
  // matched by ID and not by address.
  magicSkills = {&extra, &extra};
  manager->GetSkills();  // 100, 101, 102
  EXPECT_EQ(manager->GetSkillByID(101)->level, 2);
  EXPECT_EQ(manager->GetSkillByID(100)->level, 0);
}

TEST_F(Catalogue, ShuffleSwapsEachPlaceWithADrawnOneFromItsOwnSeededGenerator) {
  const std::vector<int> items = {1, 2, 3, 4, 5, 6, 7};
  // A fixed seed makes two shuffles of the same list equal and lets the test replay the draws
  // below.
  SkillManager::seedSource = [] { return 42; };
  const std::vector<int> a = manager->DisorderItems(items);
  EXPECT_EQ(a, manager->DisorderItems(items));
  EXPECT_EQ(Sorted(a), items);
  std::vector<int> expected = items;
  RandomGenerator g(42);
  // One draw per place, in order and over the whole list. A place may draw itself, and drawing
  // from the remaining places instead would give another order.
  for (int i = 0; i < 7; ++i)
    std::swap(expected[static_cast<std::size_t>(i)],
              expected[static_cast<std::size_t>(g.Range(0, 7))]);
  EXPECT_EQ(a, expected);
  EXPECT_TRUE(manager->DisorderItems({}).empty());

  const Random::State shared = Random::state();
  manager->DisorderItems(items);
  EXPECT_EQ(Random::state(), shared) << "the shared generator is left alone";
}

TEST_F(Catalogue, TrialSkillsGoToTheHeroAndTheKeyAGrantsTheTestSkill) {
  StartRun(0);
  std::vector<std::pair<SkillMsg2*, float>> granted;
  // Stands in for the hero and records each grant. It refers to a local list, so it must not be
  // called after this test.
  SkillManager::addMagicTempSource = [&](SkillMsg2* r, float t) { granted.emplace_back(r, t); };
  manager->AddTempSkill(999, 5.0f);
  // An ID outside the catalogue grants nothing.
  EXPECT_TRUE(granted.empty());
  manager->AddTempSkill(118, 12.0f);
  ASSERT_EQ(granted.size(), 1u);
  EXPECT_EQ(granted[0].first, manager->GetSkillByID(118));
  EXPECT_EQ(granted[0].second, 12.0f);

  manager->testID = 119;
  Input::QueueKey(KeyCode::A, true);
  Frames(1);
  Input::QueueKey(KeyCode::A, false);
  // The frames after the release show that one press grants the skill just once, not in each
  // frame.
  Frames(2);
  ASSERT_EQ(granted.size(), 2u);
  EXPECT_EQ(granted[1].first, manager->GetSkillByID(119));
  EXPECT_EQ(granted[1].second, 20.0f);
}

}  // namespace
}  // namespace swarm
