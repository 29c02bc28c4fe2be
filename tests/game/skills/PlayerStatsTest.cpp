/*
 * Checks how stored upgrade levels become hero stats and how the hero panel shows and changes
 * them. The first tests write levels through SetInfo and read the results from PlayerMessage,
 * without a scene. The panel tests wire up a PlayerParam by hand, write the store, open the panel
 * and then read its texts and the store again. A coin or gem change makes an open panel refresh.
 * The store and the SetInfo statics outlive a single test, so the fixtures reset them before and
 * after.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/home/PressButton.h"
#include "game/persist/LanguageManager.h"
#include "game/persist/SetInfo.h"
#include "game/skills/PlayerMessage.h"
#include "game/skills/PlayerParam.h"
#include "tests/support/SceneFixture.h"

namespace swarm {
namespace {

// One row: stored upgrade levels, the saved base attack, and the stats they must give. The power
// levels add to storedAttack.
struct StatCase {
  int power, speed, life, pick;
  float storedAttack;
  int hp;
  float attack, moveSpeed, pickRange;
};

class DerivedStats : public ::testing::TestWithParam<StatCase> {
 protected:
  void SetUp() override {
    PlayerPrefs::UseMemory();
    SetInfo::ResetStatics();
  }
  void TearDown() override { PlayerPrefs::UseMemory(); }
};

// The rows follow linear rules: HP is 800 plus 50 per life level, attack is the stored attack plus
// 10 per power level, move speed is 6.25 plus 0.05 per level and pick range is 3.5 plus 0.1 per
// level.
TEST_P(DerivedStats, FollowTheHeroUpgradeLevelsWithTheirCaps) {
  const StatCase& c = GetParam();
  SetInfo::Skill_Power_Level(c.power);
  SetInfo::Skill_Speed_Level(c.speed);
  SetInfo::Skill_Life_Level(c.life);
  SetInfo::Skill_PickRange_Level(c.pick);
  SetInfo::PlayerAttack(c.storedAttack);
  EXPECT_EQ(PlayerMessage::Default_HP(), c.hp);
  EXPECT_FLOAT_EQ(PlayerMessage::Default_Attack(), c.attack);
  EXPECT_FLOAT_EQ(PlayerMessage::AttackCompute(), c.attack);
  EXPECT_FLOAT_EQ(PlayerMessage::Default_MoveSpeed(), c.moveSpeed);
  EXPECT_FLOAT_EQ(PlayerMessage::PickRange(), c.pickRange);
}

// Second row: 130 + 3 × 10 = 160 attack, 800 + 2 × 50 = 900 HP, 6.25 + 10 × 0.05 = 6.75 speed.
// Speed level 55 lands exactly on 9.0 and pick level 45 on 8.0, so the row with 60 and 50 shows
// that both stop there instead of reaching 9.25 and 8.5.
INSTANTIATE_TEST_SUITE_P(Levels, DerivedStats,
                         ::testing::Values(StatCase{0, 0, 0, 0, 100.0f, 800, 100.0f, 6.25f, 3.5f},
                                           StatCase{3, 10, 2, 5, 130.0f, 900, 160.0f, 6.75f, 4.0f},
                                           StatCase{0, 55, 0, 45, 100.0f, 800, 100.0f, 9.0f, 8.0f},
                                           StatCase{0, 60, 0, 50, 100.0f, 800, 100.0f, 9.0f, 8.0f},
                                           StatCase{4, 0, 10, 0, 130.0f, 1300, 170.0f, 6.25f,
                                                    3.5f}));

TEST(PlayerMessageDefaults, FixedValues) {
  PlayerPrefs::UseMemory();
  EXPECT_FLOAT_EQ(PlayerMessage::Default_Crit, 0.2f);
  EXPECT_FLOAT_EQ(PlayerMessage::Default_CritHurt(), 1.5f);
  // 2 is the answer while no count is stored; a stored count replaces it and is not added to it.
  EXPECT_EQ(PlayerMessage::SwordCount(), 2);
  SetInfo::SwordsCount(4);
  EXPECT_EQ(PlayerMessage::SwordCount(), 4);
  PlayerPrefs::UseMemory();
}

// The hero panel built the way the scene sets it: texts, buttons and the upgrade list.
class HeroPanel : public test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    // Tests rely on an empty store: some expect hero rank 0 without writing it.
    PlayerPrefs::UseMemory();
    SetInfo::ResetStatics();
    LanguageManager::ResetStatics();
    // The position in the value list is the language number: 0 gives the first text, 1 the second.
    LanguageManager::Init(R"({"Speech": [{"key": 17, "value": ["Level", "等级"]}]})", "l.json");
    GameObject* go = GameObject::Create("PlayerParam");
    // The object must be inactive before the component is added. The panel subscribes and fills
    // its texts once it is activated, and by then the fields below have to be set.
    go->SetActive(false);
    panel = go->AddComponent<PlayerParam>();
    auto text = [go](const char* name) {
      GameObject* t = GameObject::Create(name);
      t->transform()->SetParent(go->transform());
      return t->AddComponent<Text>();
    };
    auto child = [go](const char* name) {
      GameObject* b = GameObject::Create(name);
      b->transform()->SetParent(go->transform());
      return b;
    };
    panel->text_level = text("text_level");
    panel->text_life = text("text_life");
    panel->text_attack = text("text_attack");
    panel->text_movespeed = text("text_movespeed");
    panel->text_critHurt = text("text_critHurt");
    panel->text_offline = text("text_offline");
    panel->priceText = text("priceText");
    panel->pressButton = child("pressButton")->AddComponent<PressButton>();
    panel->button_CloseSkill = child("button_CloseSkill")->AddComponent<Button>();
    GameObject* list = GameObject::Create("skillPanel");
    list->transform()->SetParent(go->transform());
    panel->skillPanel = list;
    GameObject* dot = GameObject::Create("redPoint");
    dot->transform()->SetParent(go->transform());
    panel->redPoint = dot;
    // Number of the reward video this panel answers to; other numbers are ignored.
    panel->adEnum = 7;
  }
  void TearDown() override {
    SceneFixture::TearDown();
    LanguageManager::ResetStatics();
    SetInfo::ResetStatics();
    PlayerPrefs::UseMemory();
  }
  // Call this after writing the store, since the texts are checked right after it.
  void Open() {
    panel->gameObject()->SetActive(true);
    Frames(1);
  }

  PlayerParam* panel = nullptr;
};

// The levels add up to 60 + 50 + 2 + 1 + 3 = 116, and one more gives 117. The text_critHurt field
// shows 8.0, which is the capped pick range and not the crit hurt of 1.5.
TEST_F(HeroPanel, ShowsTheDerivedStatsAndMarksTheSpeedCap) {
  SetInfo::Skill_Speed_Level(60);
  SetInfo::Skill_PickRange_Level(50);
  SetInfo::Skill_Life_Level(2);
  SetInfo::Skill_Power_Level(1);
  SetInfo::Skill_Offline_Level(3);
  Open();
  // Five upgrade levels plus one.
  EXPECT_EQ(panel->text_level->text(), "Level:117");
  EXPECT_EQ(panel->text_life->text(), "900");
  EXPECT_EQ(panel->text_attack->text(), "110");
  EXPECT_EQ(panel->text_movespeed->text(), "9(Max)");
  EXPECT_EQ(panel->text_critHurt->text(), "8.0");
  EXPECT_EQ(panel->text_offline->text(), "100");
  EXPECT_EQ(panel->priceText->text(), "200");
  EXPECT_FALSE(panel->redPoint->activeSelf());

  // 6.25 + 3 × 0.05 = 6.4 is below the cap, so the mark must disappear too.
  SetInfo::Skill_Speed_Level(3);
  SetInfo::Coin_Count(5);  // any coin change refreshes the panel
  EXPECT_EQ(panel->text_movespeed->text(), "6.4");
  SetInfo::language = 1;
  LanguageManager::OnLanguageChanged(1);
  SetInfo::Gem_Count(1);
  // substr counts bytes: two characters of three UTF-8 bytes each make 6.
  EXPECT_EQ(panel->text_level->text().substr(0, 6), "等级");
}

// heroLevel and plan are the state before one purchase and minus is the progress it adds. The
// other fields are the state afterwards, with nextMinus as the step of the following purchase.
struct RankCase {
  int heroLevel;
  int plan;
  int minus;
  int rankAfter;
  int planAfter;
  int nextMinus;
};

// HeroPanel already brings the gtest base class, so just the parameter interface is added;
// TestWithParam would bring in a second one.
class HeroRank : public HeroPanel, public ::testing::WithParamInterface<RankCase> {};

TEST_P(HeroRank, APurchaseAddsAFifthOfTheNeedAtLeast200AndRaisesOneRankAtMost) {
  const RankCase& c = GetParam();
  SetInfo::HeroLevel(c.heroLevel);
  SetInfo::HeroLevel_Plan(c.plan);
  SetInfo::Gem_Count(100);
  Open();
  EXPECT_EQ(panel->minusCount, c.minus);
  panel->UpdateByGem();
  // A purchase costs 30 gems. minusCount is the progress gained, although priceText shows it.
  EXPECT_EQ(SetInfo::Gem_Count(), 70);
  EXPECT_EQ(SetInfo::HeroLevel(), c.rankAfter);
  EXPECT_EQ(SetInfo::HeroLevel_Plan(), c.planAfter);
  EXPECT_EQ(panel->minusCount, c.nextMinus);
  EXPECT_EQ(panel->priceText->text(), std::to_string(c.nextMinus));
}

// Second row: rank 1 needs 2000, a fifth is 400, and 1900 + 400 = 2300 raises the rank and carries
// 300 over. In the first row the need is 200, its fifth of 40 is lifted to 200, and reaching the
// need exactly is enough.
INSTANTIATE_TEST_SUITE_P(Ranks, HeroRank,
                         ::testing::Values(RankCase{0, 0, 200, 1, 0, 400},
                                           RankCase{1, 1900, 400, 2, 300, 760},
                                           RankCase{1, 0, 400, 1, 400, 400},
                                           RankCase{2, 3799, 760, 3, 759, 1120}));

TEST_F(HeroPanel, TooFewGemsChangeNothing) {
  // One gem short of the price of 30.
  SetInfo::Gem_Count(29);
  SetInfo::HeroLevel_Plan(50);
  Open();
  panel->UpdateByGem();
  EXPECT_EQ(SetInfo::Gem_Count(), 29);
  EXPECT_EQ(SetInfo::HeroLevel_Plan(), 50);
  EXPECT_EQ(SetInfo::HeroLevel(), 0);
}

TEST_F(HeroPanel, OnlyItsOwnVideoWhileActiveBuysProgress) {
  Open();
  panel->RewardVideoComplete(3);
  EXPECT_EQ(SetInfo::HeroLevel_Plan(), 0);
  EXPECT_EQ(SetInfo::HeroLevel(), 0);
  panel->gameObject()->SetActive(false);
  panel->RewardVideoComplete(7);
  EXPECT_EQ(SetInfo::HeroLevel(), 0);
  panel->gameObject()->SetActive(true);
  // Now both conditions hold, and the 200 progress added is just what rank 0 needs.
  panel->RewardVideoComplete(7);
  EXPECT_EQ(SetInfo::HeroLevel(), 1);
}

TEST_F(HeroPanel, TheUpgradeListOpensAndClosesAndEveryEnablingHidesIt) {
  Open();
  EXPECT_TRUE(panel->isint);
  EXPECT_FALSE(panel->skillPanel->activeSelf());
  panel->pressButton->TouchUp();  // a tap: the click comes in the next frame
  Frames(1);
  EXPECT_TRUE(panel->skillPanel->activeSelf());
  // Life level 4 means 800 + 4 × 50 = 1000, which must be on show once the list is closed.
  SetInfo::Skill_Life_Level(4);
  panel->button_CloseSkill->Press();
  EXPECT_FALSE(panel->skillPanel->activeSelf());
  EXPECT_EQ(panel->text_life->text(), "1000");
  panel->ClickUpdateByCoin();
  panel->gameObject()->SetActive(false);
  panel->gameObject()->SetActive(true);
  EXPECT_FALSE(panel->skillPanel->activeSelf());
}

TEST_F(HeroPanel, ADestroyedPanelNoLongerFollowsTheStore) {
  // Taken before opening and compared as differences, so handlers of other objects do not matter.
  const std::size_t coins = SetInfo::OnCoinChanged.count();
  const std::size_t gems = SetInfo::OnGemChanged.count();
  Open();
  EXPECT_EQ(SetInfo::OnCoinChanged.count(), coins + 1);
  EXPECT_EQ(SetInfo::OnGemChanged.count(), gems + 1);
  Destroy(panel->gameObject());
  // Destruction is deferred, so a frame has to pass before the counts are read.
  Frames(1);
  EXPECT_EQ(SetInfo::OnCoinChanged.count(), coins);
  EXPECT_EQ(SetInfo::OnGemChanged.count(), gems);
  SetInfo::Coin_Count(10);  // would reach the freed panel if it were still subscribed
}

}  // namespace
}  // namespace swarm
