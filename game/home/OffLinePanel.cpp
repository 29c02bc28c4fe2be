/*
 * Shows the offline earnings and pays them out once or doubled. OnEnter fills in the amount, and
 * UpdateUI follows the manager's ticks while the panel is visible. Each payout goes through
 * OffLineManager::Clam, which resets the earnings and passes the amount to AddCoin or
 * AddDoubleCoin; these bank it and close the panel. The video route has two halves: ShowVideo only
 * requests the video, and the coins wait for RewardVideoComplete.
 */
#include "game/home/OffLinePanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/frame/UIManager.h"
#include "game/home/OffLineManager.h"
#include "game/persist/SetInfo.h"
#include "game/services/AdJustEventEnum.h"
#include "game/services/AdManager.h"
#include "game/services/AdjustManager.h"
#include "game/services/UploadTool.h"

namespace swarm {
namespace {

// The panel is also passed as the listener's owner, since the lambda itself holds only a raw
// pointer. The click sound is skipped when there is no SoundManager.
void Wire(Button* button, OffLinePanel* panel, void (OffLinePanel::*action)()) {
  if (button == nullptr) return;
  button->onClick.Add(
      [panel, action] {
        if (SoundManager::_instance) SoundManager::_instance->ClickButton();
        (panel->*action)();
      },
      panel);
}

std::string AdText() {
  return "0," + VideoAdName(VideoAdEnum::DOUBLE_OFFLINE);
}

}  // namespace

void OffLinePanel::Awake() {
  BasePanel::Awake();
  // Registered with the panel as owner, the key by which OnDestroy removes it again.
  if (OffLineManager* offline = OffLineManager::_instance)
    offline->OnEarningsChanged.Add([this](int t, int c) { UpdateUI(t, c); }, this);
  Wire(button_Clim, this, &OffLinePanel::CliamCoin);
  Wire(button_Double, this, &OffLinePanel::ShowVideo);
  Wire(button_Gem, this, &OffLinePanel::OnGemClicked);
  if (AdManager* ads = AdManager::_instance) ads->SubscribeRewarded(this);
  subscribed_ = true;
}

void OffLinePanel::OnDestroy() {
  // Set at the end of Awake, so a panel that never woke has nothing to undo, and a second call
  // does nothing.
  if (!subscribed_) return;
  subscribed_ = false;
  if (OffLineManager* offline = OffLineManager::_instance)
    offline->OnEarningsChanged.RemoveOwner(this);
  if (AdManager* ads = AdManager::_instance) ads->UnsubscribeRewarded(this);
}

void OffLinePanel::OnEnter() {
  BasePanel::OnEnter();
  const OffLineManager* offline = OffLineManager::_instance;
  if (text_Num != nullptr)
    text_Num->text("x" + std::to_string(offline != nullptr ? offline->GetCurry() : 0));
  // Buyer always reads false, so the video doubles and the gem claim stays hidden.
  const bool buyer = SetInfo::Buyer();
  if (button_Gem != nullptr) button_Gem->gameObject()->SetActive(buyer);
  if (button_Double != nullptr) button_Double->gameObject()->SetActive(!buyer);
  const AdManager* ads = AdManager::_instance;
  // The button's display is reported only when a rewarded video is ready to play.
  if (ads != nullptr && ads->IsRewardedAdReady())
    UploadTool::UploadNivoADEvent(VideoAdEnum::DOUBLE_OFFLINE, NivoEventType::广告模块_展示按钮,
                                  AdText());
}

void OffLinePanel::UpdateUI(int /*tim*/, int coin) {
  // The listener stays registered while the panel is closed; those ticks are skipped, and OnEnter
  // reads the current amount on reopening.
  if (gameObject()->activeInHierarchy() && text_Num != nullptr)
    text_Num->text(std::to_string(coin));
}

void OffLinePanel::CliamCoin() {
  // Clam runs the lambda before it returns, so capturing this is enough. Without a manager nothing
  // is paid and the panel stays open.
  if (OffLineManager* offline = OffLineManager::_instance)
    offline->Clam([this](int coin) { AddCoin(coin); });
}

void OffLinePanel::AddCoin(int coin) {
  SetInfo::Coin_Count(SetInfo::Coin_Count() + coin);
  UIManager::Instance().PopPanel();
}

void OffLinePanel::AddDoubleCoin(int coin) {
  // Held earnings of 120 add 240 coins.
  SetInfo::Coin_Count(SetInfo::Coin_Count() + 2 * coin);
  UIManager::Instance().PopPanel();
}

// Touches no coins: the click events go out whether or not a video starts, and the earnings keep
// accruing meanwhile.
void OffLinePanel::ShowVideo() {
  if (AdManager* ads = AdManager::_instance) ads->ShowRewardVideo(VideoAdEnum::DOUBLE_OFFLINE);
  UploadTool::UploadNivoADEvent(VideoAdEnum::DOUBLE_OFFLINE, NivoEventType::广告模块_点击按钮,
                                AdText());
  AdjustManager::Send(AdJustEventEnum::_2_click_doubleprofit_act);
  AdjustManager::Send(AdJustEventEnum::_2_show_click_doubleprofit_act);
}

void OffLinePanel::OnGemClicked() {
  // Holding exactly kGemPrice is enough and leaves 0 gems. With fewer, the shop opens and the
  // earnings stay unclaimed.
  if (SetInfo::Gem_Count() < kGemPrice) {
    UIManager::Instance().PushPanel(UIPanelType::ShopPanel);
    return;
  }
  SetInfo::Gem_Count(SetInfo::Gem_Count() - kGemPrice);
  if (OffLineManager* offline = OffLineManager::_instance)
    offline->Clam([this](int coin) { AddDoubleCoin(coin); });
}

void OffLinePanel::RewardVideoComplete(int purpose) {
  // A video watched for another purpose, or one that ends after the panel has closed, must not
  // claim the earnings. The amount doubled is that of the last tick before completion, not the one
  // shown at the tap.
  if (!gameObject()->activeInHierarchy() || purpose != adEnum) return;
  if (OffLineManager* offline = OffLineManager::_instance)
    offline->Clam([this](int coin) { AddDoubleCoin(coin); });
  AdjustManager::Send(AdJustEventEnum::_2_click_play_doubleprofit_video_act);
}

// A failed video claims nothing, so the earnings stay with OffLineManager and can still be
// collected.
void OffLinePanel::RewardVideoFail(int /*purpose*/) {}

void OffLinePanel::RewardVideoFailedDisplayed(int /*purpose*/) {}

void OffLinePanel::RewardVideoDiaplayed(int /*purpose*/) {}

}  // namespace swarm
