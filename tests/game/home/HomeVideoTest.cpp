/*
 * Checks what the home page pays, charges and reports for its box claims, upgrade purchases and
 * rewarded videos. Each test starts from 3000 coins, loads a video if it needs one, taps the
 * button and runs long enough for the video to end. It then compares the balance with the records
 * and events in SentLog. The log is cleared right before the action whose reports are compared, so
 * that boot and pop-up reports do not count.
 */
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "game/home/SkillUpdateItem.h"
#include "game/persist/SetInfo.h"
#include "game/scene/HomePanel.h"
#include "game/services/VideoAdEnum.h"
#include "tests/game/services/ServicesFixture.h"

namespace swarm::test {
namespace {

constexpr const char* kHomePage = "Canvas/HomePanel(Clone)";

// The home screen's rewarded videos and reports, with the local ad stand-in.
class HomeVideos : public ServicesTest {
 protected:
  void SetUp() override {
    // The store has to be filled before Boot; the balances expected below all start from this
    // 3000.
    h.store().Put("Torvane_Coin_Count", PrefValue::Int(3000));
    Boot();
    Run(0.3f);
    home = static_cast<HomePanel*>(UIManager::Instance().panelDict[UIPanelType::HomePanel].get());
    ASSERT_NE(home, nullptr);
  }
  // Opens the level-box pop-up and waits for its claim buttons.
  void OpenBox() {
    home->OpenBox();
    Run(1.0f);
  }
  // Row 0 is the attack upgrade, the one the power video raises.
  SkillUpdateItem* Row(int i) const {
    return h.Find(std::string(kHomePage) + "/skillPanel/skills_" + std::to_string(i))
        ->GetComponent<SkillUpdateItem>();
  }
  HomePanel* home = nullptr;
};

TEST_F(HomeVideos, ThePlainBoxClaimPays10000WithItsRecordAndEvent) {
  OpenBox();
  SentLog::Clear();
  ASSERT_TRUE(h.Tap(std::string(kHomePage) + "/boxPanel/button_Clam_Coin"));
  EXPECT_EQ(SetInfo::Coin_Count(), 13000);
  EXPECT_FALSE(home->boxPanel->activeSelf());
  // The record carries the amount and the balance before and after it: 10000, 3000 and 13000.
  // Comparing the whole list also rules out a second payment.
  EXPECT_EQ(SentLog::Texts("resource_change"),
            std::vector<std::string>{"0,金币,获取,10000,3000,13000,关卡宝箱,0"});
  EXPECT_EQ(SentLog::Count(AdJustEventEnum::_2_click_clearance_treasure_ads_click), 1);
}

TEST_F(HomeVideos, AWatchedVideoPays20000InsteadOfThePlainClaim) {
  LoadRewarded();
  OpenBox();
  SentLog::Clear();
  ASSERT_TRUE(h.Tap(std::string(kHomePage) + "/boxPanel/button_Double_Coin"));
  EXPECT_TRUE(home->boxPanel->activeSelf());  // open until the video has paid
  EXPECT_EQ(SentLog::Count(AdJustEventEnum::_2_click_clearance_doubletreasure_ads_click), 1);
  // Lets the video play to its end; the 20000 is paid then and not at the tap.
  Run(3.0f);
  EXPECT_EQ(SetInfo::Coin_Count(), 23000);
  EXPECT_FALSE(home->boxPanel->activeSelf());
  EXPECT_EQ(SentLog::Texts("resource_change"),
            std::vector<std::string>{"0,金币,获取,20000,3000,23000,关卡宝箱,0"});
  // The click event was already counted at the tap; this one belongs to the video having played.
  EXPECT_EQ(SentLog::Count(AdJustEventEnum::_2_play_clearance_doubletreasure_ads_click), 1);
}

TEST_F(HomeVideos, AFailedOrMissingVideoLeavesThePopUpOpenForThePlainClaim) {
  OpenBox();
  ASSERT_TRUE(h.Tap(std::string(kHomePage) + "/boxPanel/button_Double_Coin"));  // none loaded
  Run(1.0f);
  EXPECT_TRUE(home->boxPanel->activeSelf());
  // A video closed after half a second ends without a reward, so the coins stay at 3000 and the
  // plain claim is still to be had.
  LoadRewarded(AdScript{AdOutcome::ClosedEarly, 0.5f});
  ASSERT_TRUE(h.Tap(std::string(kHomePage) + "/boxPanel/button_Double_Coin"));
  Run(3.0f);
  EXPECT_TRUE(home->boxPanel->activeSelf());
  EXPECT_EQ(SetInfo::Coin_Count(), 3000);
  ASSERT_TRUE(h.Tap(std::string(kHomePage) + "/boxPanel/button_Clam_Coin"));
  EXPECT_EQ(SetInfo::Coin_Count(), 13000);
}

TEST_F(HomeVideos, AnAttackVideoFromAnywhereRaisesTheHiddenRowAndABuyIsReported) {
  ASSERT_FALSE(Row(0)->gameObject()->activeInHierarchy());
  LoadRewarded();
  // Called on the ad service directly, with the row inside the closed list, so the reward must not
  // depend on the row being active.
  ads->ShowRewardVideo(VideoAdEnum::UPDATE_SKILL_Power);
  Run(3.0f);
  EXPECT_EQ(SetInfo::Skill_Power_Level(), 1);
  // The video takes the place of the price, so no coins are spent.
  EXPECT_EQ(SetInfo::Coin_Count(), 3000);

  SentLog::Clear();
  ASSERT_TRUE(h.Tap(std::string(kHomePage) + "/PlayerParam/button_Update"));
  Run(0.1f);
  ASSERT_TRUE(h.Tap(std::string(kHomePage) + "/skillPanel/skills_0/button_Coin"));
  EXPECT_EQ(SetInfo::Skill_Power_Level(), 2);
  // The step from level 1 to 2 costs 2400, leaving 3000 - 2400 = 600.
  EXPECT_EQ(SetInfo::Coin_Count(), 600);
  EXPECT_EQ(SentLog::Texts("resource_change"),
            std::vector<std::string>{"0,金币,消耗,2400,3000,600,属性升级,0"});
  EXPECT_EQ(SentLog::Texts("upgrade_attribute"),
            std::vector<std::string>{"主页入口,Attack,2,false"});
  EXPECT_EQ(SentLog::Count(AdJustEventEnum::_1_user_level1_upgrade_skillattribute_act), 1);
}

TEST_F(HomeVideos, TheHeroPanelsVideoBuysRankProgress) {
  LoadRewarded();
  ASSERT_TRUE(h.Tap(std::string(kHomePage) + "/PlayerParam/button_VideoRank"));
  Run(3.0f);
  EXPECT_EQ(SetInfo::HeroLevel(), 1);
  // One video completes the first rank, so the level rises and no progress is left over toward the
  // next.
  EXPECT_EQ(SetInfo::HeroLevel_Plan(), 0);
}

}  // namespace
}  // namespace swarm::test
