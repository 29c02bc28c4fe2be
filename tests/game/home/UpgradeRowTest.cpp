/*
 * Opens the home scene's upgrade list and hero panel, acts on them by taps or by writing SetInfo,
 * and reads back labels, button states and stored values. Rows are found by their path in the
 * scene, and OpenList must run before a test taps one. Starting currency is put in the store
 * before Boot, while later changes go through SetInfo, whose coin writes also refresh the rows and
 * the hero panel's dot.
 */
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/home/PressButton.h"
#include "game/home/SkillUpdateItem.h"
#include "game/persist/SetInfo.h"
#include "game/skills/PlayerParam.h"
#include "tests/game/home/HomeFixture.h"

namespace swarm::test {
namespace {

const std::string kHero = std::string(kHome) + "/PlayerParam";
const std::string kList = std::string(kHome) + "/skillPanel";

std::string Row(int i) {
  return kList + "/skills_" + std::to_string(i);
}

class UpgradeRows : public HomeTest {
 protected:
  // Opens the upgrade list with the hero panel's upgrade button (its click comes the frame
  // after the release).
  void OpenList() {
    ASSERT_TRUE(h.Tap(kHero + "/button_Update"));
    h.Frames(1);
    ASSERT_TRUE(Find(kList)->activeSelf());
  }
  // Also works while the list is closed, as some tests take a row before they call OpenList.
  SkillUpdateItem* Item(int i) const { return Find(Row(i))->GetComponent<SkillUpdateItem>(); }
  PlayerParam* Hero() const { return Find(kHero)->GetComponent<PlayerParam>(); }
};

TEST_F(UpgradeRows, BuyingAttackAtLevel0Costs600AndRaisesTheRowToLv2) {
  Put("Torvane_Coin_Count", 3000);
  Boot();
  OpenList();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(TextAt(Row(i) + "/button_Coin/text_Price"), "600") << i;
  const int minus = SetInfo::MinusCoins();
  ASSERT_TRUE(h.Tap(Row(0) + "/button_Coin"));
  // 3000 - 600 leaves 2400, and the count of spent coins grows by the same 600. The label shows
  // the stored level plus one, so level 1 reads "Lv.2". The next price is 1800 * 1 + 600 = 2400.
  EXPECT_EQ(SetInfo::Coin_Count(), 2400);
  EXPECT_EQ(SetInfo::MinusCoins(), minus + 600);
  EXPECT_EQ(SetInfo::Skill_Power_Level(), 1);
  EXPECT_EQ(TextAt(Row(0) + "/text_Level"), "Lv.2");
  EXPECT_EQ(TextAt(Row(0) + "/button_Coin/text_Price"), "2400");
  // Every row follows the coin change: 2400 still buys one 600 level elsewhere.
  EXPECT_EQ(TextAt(Row(1) + "/button_Coin/text_Price"), "600");
  // The level label rises 300 units and is gone after half a second.
  Image* up = Item(0)->upLevel;
  h.Frames(10);
  EXPECT_TRUE(up->enabled());
  EXPECT_GT(up->transform()->localPosition().y, 0.0f);
  h.Seconds(0.5f);
  EXPECT_FALSE(up->enabled());
  EXPECT_FLOAT_EQ(up->transform()->localPosition().y, 300.0f);
}

TEST_F(UpgradeRows, TheButtonAndTheRedDotComeExactlyWhenTheCoinsReachThePrice) {
  Boot();
  OpenList();
  SkillUpdateItem* attack = Item(0);
  struct Case {
    int coins;
    bool affordable;
  };
  // The amounts cross the price in both directions, so a state that switches on but not off again
  // would fail at 0.
  for (const Case c : {Case{599, false}, Case{600, true}, Case{0, false}, Case{601, true}}) {
    SetInfo::Coin_Count(c.coins);
    EXPECT_EQ(attack->button_Coin->interactable(), c.affordable) << c.coins;
    EXPECT_EQ(attack->point->activeSelf(), c.affordable) << c.coins;
    // The hero panel's dot says the same for the whole list.
    EXPECT_EQ(Hero()->redPoint->activeSelf(), c.affordable) << c.coins;
  }
}

TEST_F(UpgradeRows, EffectLinesShowEachKindInItsOwnFormat) {
  Boot();
  OpenList();
  // The texts are compared exactly, down to the two spaces after the arrow in the third row.
  EXPECT_EQ(Item(0)->text_Msg->text(), "100 -> <color=#00FF5D>110</color>");
  EXPECT_EQ(Item(1)->text_Msg->text(), "6.25 -> <color=#00FF5D>6.30</color>");
  EXPECT_EQ(Item(2)->text_Msg->text(), "3.5 ->  <color=#00FF5D>3.6</color>");
  EXPECT_EQ(Item(3)->text_Msg->text(), "800 -> <color=#00FF5D>850</color>");
  EXPECT_EQ(Item(4)->text_Msg->text(), "25 -> <color=#00FF5D>50</color>");
  // At level 3 the offline row reads 25 * (3 + 1) = 100 and costs 1800 * 3 + 600 = 6000. At level
  // 5 the speed row reads 6.25 + 5 * 0.05 = 6.50.
  SetInfo::Skill_Offline_Level(3);
  SetInfo::Skill_Speed_Level(5);
  SetInfo::Coin_Count(1);  // any coin change refreshes the rows
  EXPECT_EQ(Item(4)->text_Msg->text(), "100 -> <color=#00FF5D>125</color>");
  EXPECT_EQ(Item(1)->text_Msg->text(), "6.50 -> <color=#00FF5D>6.55</color>");
  EXPECT_EQ(Item(4)->text_Level->text(), "Lv.4");
  EXPECT_EQ(Item(4)->text_Price->text(), "6000");
}

TEST_F(UpgradeRows, AFreeLevelReachesAHiddenRowAndTheTutorialGivesTheFirstRowOne) {
  Boot();
  SkillUpdateItem* attack = Item(0);
  // The list has not been opened, so the row is inactive here and the reward must reach it all the
  // same.
  ASSERT_FALSE(attack->gameObject()->activeInHierarchy());
  attack->RewardVideoComplete(3);  // UPDATE_SKILL_Power, asked for by anyone
  EXPECT_EQ(SetInfo::Skill_Power_Level(), 1);
  Item(1)->RewardVideoComplete(3);  // another row's purpose
  EXPECT_EQ(SetInfo::Skill_Speed_Level(), 0);
  // The tutorial's level is free too: the row goes from 1 to 2 with no coins to pay for it.
  Hero()->GuideSkillEnd();
  EXPECT_EQ(SetInfo::Skill_Power_Level(), 2);
  EXPECT_EQ(SetInfo::Coin_Count(), 0);
}

TEST_F(UpgradeRows, AtTheMaximumTheRowCostsNothingAndStoresNothingNew) {
  Boot();
  SkillUpdateItem* life = Item(3);
  // The limit is lowered before the list opens, so the stored level 2 already counts as the
  // maximum when the row is drawn.
  life->count_MaxLevel = 2;
  SetInfo::Skill_Life_Level(2);
  OpenList();
  EXPECT_EQ(life->text_Price->text(), "0");
  // At the maximum the label shows the stored level itself, not one more.
  EXPECT_EQ(life->text_Level->text(), "Lv.2");
  // The price is 0, so the button stays pressable even without coins; the tap below must then
  // change neither the level nor the coins.
  EXPECT_TRUE(life->button_Coin->interactable());
  EXPECT_EQ(life->GetNeedCoin(), 1800 * 2 + 600);  // what the hero panel's dot asks
  ASSERT_TRUE(h.Tap(Row(3) + "/button_Coin"));
  EXPECT_EQ(SetInfo::Skill_Life_Level(), 2);
  EXPECT_EQ(SetInfo::Coin_Count(), 0);
}

TEST_F(UpgradeRows, TheHeroPanelBuysRankProgressForGemsAndSendsThePoorToTheShop) {
  Put("Torvane_Gem_Count", 40);
  Boot();
  EXPECT_EQ(TextAt(kHero + "/priceText"), "200");
  EXPECT_EQ(TextAt(kHero + "/rankBar_bg/text_rank"), "0/200");
  ASSERT_TRUE(h.Tap(kHero + "/button_Gem"));
  // The purchase takes 30 of the 40 gems and fills the 200-point bar, so the hero level rises and
  // progress starts again from 0 of 2000.
  EXPECT_EQ(SetInfo::Gem_Count(), 10);
  EXPECT_EQ(SetInfo::HeroLevel(), 1);
  EXPECT_EQ(TextAt(kHero + "/rankBar_bg/text_rank"), "0/2000");
  EXPECT_EQ(TextAt(kHero + "/priceText"), "400");
  // The 10 gems left do not cover another purchase, so they stay untouched and the shop opens
  // instead.
  ASSERT_TRUE(h.Tap(kHero + "/button_Gem"));
  EXPECT_EQ(SetInfo::Gem_Count(), 10);
  EXPECT_EQ(TopPanel(), "ShopPanel");
}

TEST_F(UpgradeRows, TheUpgradeListClosesWithItsButtonAndHidesOnEveryReturn) {
  Boot();
  OpenList();
  ASSERT_TRUE(h.Tap(kList + "/button_CloseSkill"));
  EXPECT_FALSE(Find(kList)->activeSelf());
  OpenList();
  // The list is left open when its panel goes, so coming back is what has to hide it.
  UIManager::Instance().PopPanel();
  UIManager::Instance().PushPanel(UIPanelType::HomePanel);
  EXPECT_FALSE(Find(kList)->activeSelf());
}

}  // namespace
}  // namespace swarm::test
