/*
 * Exercises the shop page and the remove-ads page against a store whose prices the tests set by
 * hand and whose purchases never complete. Prices go from ShopManager's list to the labels, and
 * the cover over each pack lifts once its price is known. Free gems take another path: a tap plays
 * a rewarded video, which pays out and uses up one of the day's allowance.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/home/ShopBtMask.h"
#include "game/home/ShopManager.h"
#include "game/home/ShopPanel.h"
#include "game/persist/SetInfo.h"
#include "game/services/AdButton.h"
#include "game/services/VideoAdEnum.h"
#include "tests/game/services/ServicesFixture.h"

namespace swarm::test {
namespace {

constexpr const char* kShop = "Canvas/ShopPanel(Clone)";

class Shop : public ServicesTest {
 protected:
  void SetUp() override {
    Boot();
    Run(0.5f);  // the menu bar shows its first page
  }
  ShopPanel* Open() {
    // EXPECT is used because the fatal ASSERT form cannot appear in a function that returns a
    // value. The cast below relies on the shop being the top panel after the push.
    EXPECT_TRUE(UIManager::Instance().PushPanel(UIPanelType::ShopPanel));
    return static_cast<ShopPanel*>(UIManager::Instance().TopPanel());
  }
  std::string TextOf(const std::string& path) {
    GameObject* go = h.Find(std::string(kShop) + "/" + path);
    return go != nullptr && go->GetComponent<Text>() ? go->GetComponent<Text>()->text() : "<none>";
  }
  bool MaskOn(int pack) {
    return h.Find(std::string(kShop) + "/button_Shop_" + std::to_string(pack) + "/mask")
        ->activeSelf();
  }
};

TEST_F(Shop, PricesReadLoadingAndStayCoveredUntilTheStoreAnswers) {
  ShopPanel* shop = Open();
  ASSERT_EQ(shop->text_Price.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(shop->text_Price[i]->text(), "Loading");
  Run(1.0f);
  EXPECT_TRUE(MaskOn(0));
  // The store answers for the first pack only (entry 0 is the remove-ads price).
  ShopManager::instance->PriceTexts = {"$2.99", "$0.99"};
  // The cover checks for a price once per period, so the wait is slightly longer than one period.
  Run(ShopBtMask::kPeriod + 0.05f);
  EXPECT_FALSE(MaskOn(0));
  EXPECT_TRUE(MaskOn(1));
  // The page is closed and entered again before the labels are read with the new prices.
  UIManager::Instance().PopPanel();
  Open();
  EXPECT_EQ(TextOf("button_Shop_0/priceTag/text_Price"), "$0.99");
  EXPECT_EQ(TextOf("button_Shop_1/priceTag/text_Price"), "Loading");
  // Buying asks the store, which never completes: nothing changes.
  const int gems = SetInfo::Gem_Count();
  ASSERT_TRUE(h.Tap(std::string(kShop) + "/button_Shop_0"));
  EXPECT_EQ(SetInfo::Gem_Count(), gems);
  EXPECT_TRUE(h.Logged("购买按钮==>0"));
}

TEST_F(Shop, FreeGemsPayThirtyAVideoUntilTheDaysAllowanceIsSpent) {
  // Called with a value this sets the count; without one, as further down, it reads it.
  SetInfo::FreeGemCount(2);
  ShopPanel* shop = Open();
  EXPECT_EQ(TextOf("freeGems/freeLabel"), "2/10");
  const int gems = SetInfo::Gem_Count();
  for (int left : {1, 0}) {
    LoadRewarded();
    // Emptied in each round so that every tap is shown to send its events exactly once.
    SentLog::Clear();
    ASSERT_TRUE(h.Tap(std::string(kShop) + "/freeGems/button_gem"));
    Run(3.0f);
    EXPECT_EQ(SetInfo::FreeGemCount(), left);
    EXPECT_EQ(TextOf("freeGems/freeLabel"), std::to_string(left) + "/10");
    EXPECT_EQ(SentLog::Count(AdJustEventEnum::_2_click_30diamond_act), 1);
    EXPECT_EQ(SentLog::Count(AdJustEventEnum::_2_click_play_30diamond_video_act), 1);
  }
  // Two videos at 30 gems each.
  EXPECT_EQ(SetInfo::Gem_Count(), gems + 60);
  // With a video ready, the shut button can only be due to the spent allowance and not to a
  // missing video.
  LoadRewarded();
  EXPECT_FALSE(shop->button_gem->interactable()) << "none left today";
  EXPECT_FALSE(shop->gemAd->enabled());
  // Entered again at zero: still shut. A free-gem video while the shop is closed pays nothing.
  UIManager::Instance().PopPanel();
  ads->ShowRewardVideo(VideoAdEnum::FREE_GEM);
  Run(3.0f);
  EXPECT_EQ(SetInfo::Gem_Count(), gems + 60);
  Open();
  EXPECT_EQ(TextOf("freeGems/freeLabel"), "0/10");
  EXPECT_FALSE(shop->button_gem->interactable());
}

TEST_F(Shop, TheRemoveAdsPageShowsItsPriceAndClosesWithNothingBought) {
  // The remove-ads price is entry 0 of the list, so a single entry is enough here.
  ShopManager::instance->PriceTexts = {"$4.99"};
  ASSERT_TRUE(UIManager::Instance().PushPanel(UIPanelType::RemoveADPanel));
  GameObject* price = h.Find("Canvas/RemoveADPanel(Clone)/frame/text_Price");
  EXPECT_EQ(price->GetComponent<Text>()->text(), "$4.99");
  ASSERT_TRUE(h.Tap("Canvas/RemoveADPanel(Clone)/frame/button_RemoveAd"));
  // The purchase does not complete, so the flag stays unset and the page remains open for the
  // cancel tap.
  EXPECT_FALSE(SetInfo::Shop_RemoveAD());
  ASSERT_TRUE(h.Tap("Canvas/RemoveADPanel(Clone)/frame/button_Cancel"));
  EXPECT_EQ(TopName(), "HomePanel(Clone)");
}

}  // namespace
}  // namespace swarm::test
