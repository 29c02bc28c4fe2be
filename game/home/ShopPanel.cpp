/*
 * Runs the shop page: Awake wires the buttons and subscribes to rewarded-video results, OnEnter
 * refreshes the prices and the free-gem counter. A tap on the free-gem button only asks AdManager
 * for a video; the gems are paid later, when RewardVideoComplete is called with the matching
 * purpose. The remaining count lives in SetInfo, and ShowFreeGems redraws from it.
 */
#include "game/home/ShopPanel.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/frame/UIManager.h"
#include "game/home/ShopManager.h"
#include "game/persist/SetInfo.h"
#include "game/services/AdButton.h"
#include "game/services/AdJustEventEnum.h"
#include "game/services/AdManager.h"
#include "game/services/AdjustManager.h"
#include "game/services/VideoAdEnum.h"

namespace swarm {
namespace {

// Puts the click sound in front of every button's action and skips buttons the scene left null.
// The action is copied into the listener because it outlives this call.
template <class F>
void Wire(Button* button, ShopPanel* panel, F action) {
  if (button == nullptr) return;
  button->onClick.Add(
      [action] {
        if (SoundManager::_instance) SoundManager::_instance->ClickButton();
        action();
      },
      panel);
}

}  // namespace

void ShopPanel::Awake() {
  BasePanel::Awake();
  Wire(button_close, this, [this] { ClosePage(); });
  Wire(button_close_2, this, [this] { ClosePage(); });
  Wire(button_gem, this, [this] { OnGemClicked(); });
  // The index is captured by value, so each button keeps its own pack number after the loop ends.
  for (std::size_t i = 0; i < button_Shop.size(); ++i)
    Wire(button_Shop[i], this, [this, i] { BuyGem(static_cast<int>(i)); });
  if (AdManager* ads = AdManager::_instance) ads->SubscribeRewarded(this);
  subscribed_ = true;
}

void ShopPanel::OnDestroy() {
  // Cleared on the first pass, so a second call does not unsubscribe again.
  if (!subscribed_) return;
  subscribed_ = false;
  if (AdManager* ads = AdManager::_instance) ads->UnsubscribeRewarded(this);
}

void ShopPanel::OnEnter() {
  BasePanel::OnEnter();
  const ShopManager* shop = ShopManager::instance;
  for (std::size_t i = 0; i < text_Price.size(); ++i) {
    // Entry 0 of the price list belongs to the remove-ads offer, hence the shift: label 0 shows
    // entry 1, label 1 entry 2.
    const std::string price = shop != nullptr ? shop->PriceText(static_cast<int>(i) + 1) : "";
    if (text_Price[i] != nullptr) text_Price[i]->text(price.empty() ? "Loading" : price);
  }
  ShowFreeGems();
}

void ShopPanel::ShowFreeGems() {
  const int left = SetInfo::FreeGemCount();
  const bool open = left > 0;
  if (gemAd != nullptr) gemAd->enabled(open);
  if (button_gem != nullptr) button_gem->interactable(open);
  if (freeLabel != nullptr)
    freeLabel->text(std::to_string(left) + "/" + std::to_string(kFreePerDay));
}

void ShopPanel::OnGemClicked() {
  if (AdManager* ads = AdManager::_instance) ads->ShowRewardVideo(VideoAdEnum::FREE_GEM);
}

void ShopPanel::BuyGem(int id) {
  MLog::Log("购买按钮==>" + std::to_string(id));
}

void ShopPanel::ClosePage() {
  UIManager::Instance().PopPanel();
}

void ShopPanel::RewardVideoComplete(int purpose) {
  // Results of videos asked for elsewhere arrive here too, and a hidden page pays nothing.
  if (purpose != static_cast<int>(VideoAdEnum::FREE_GEM) || !gameObject()->activeInHierarchy())
    return;
  SetInfo::Gem_Count(SetInfo::Gem_Count() + kFreeGems);
  // With 10 left, one video adds 30 gems and stores 9; ShowFreeGems below then reads that back and
  // shows "9/10", so it has to come after this write.
  SetInfo::FreeGemCount(SetInfo::FreeGemCount() - 1);
  AdjustManager::Send(AdJustEventEnum::_2_click_30diamond_act);
  AdjustManager::Send(AdJustEventEnum::_2_click_play_30diamond_video_act);
  ShowFreeGems();
}

void ShopPanel::RewardVideoFail(int /*purpose*/) {}

void ShopPanel::RewardVideoFailedDisplayed(int /*purpose*/) {}

void ShopPanel::RewardVideoDiaplayed(int /*purpose*/) {}

}  // namespace swarm
