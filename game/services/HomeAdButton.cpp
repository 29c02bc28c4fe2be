/*
 * Runs a repeating coin offer as one coroutine, Offer, that lives from OnEnable to OnDisable. The
 * other methods steer it through two fields: a tap sets timer to 0 to end the countdown and clears
 * startTimer to hold the next round, and the ad manager's callbacks set startTimer again. The
 * callbacks carry the purpose of the video, so each first asks Mine. The amount is worked out when
 * the panel opens, kept in coinCount and paid by AddCoin.
 */
#include "game/services/HomeAdButton.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/persist/SetInfo.h"
#include "game/services/AdJustEventEnum.h"
#include "game/services/AdManager.h"
#include "game/services/AdjustManager.h"

namespace swarm {
namespace {

constexpr int kMinimumOffer = 200;

void Show(const Handle<GameObject>& go, bool show) {
  if (GameObject* g = go.get()) g->SetActive(show);
}

}  // namespace

void HomeAdButton::Awake() {
  if (button) button->onClick.Add([this] { OnBtClicked(); }, this);
  Show(panel, false);
  if (text_Coin) text_Coin->text("");
}

void HomeAdButton::Start() {
  AdManager* ads = AdManager::_instance;
  // Without an ad manager nothing is subscribed and subscribed_ stays false, so OnDestroy has
  // nothing to undo.
  if (ads == nullptr) return;
  ads->RewardVideoComplete.Add([this](int p) { RewardVideoComplete(p); }, this);
  ads->RewardVideoFail.Add([this](int p) { RewardVideoFail(p); }, this);
  ads->RewardVideoFailedDisplayed.Add([this](int p) { RewardVideoFailedDisplayed(p); }, this);
  ads->RewardVideoDiaplayed.Add([this](int p) { RewardVideoDiaplayed(p); }, this);
  subscribed_ = true;
}

void HomeAdButton::OnEnable() {
  offer_ = StartCoroutine(Offer());
  // A tap before the last disable may have left this false, which would hold the new coroutine at
  // its first wait.
  startTimer = true;
}

void HomeAdButton::OnDisable() {
  StopCoroutine(offer_);
  offer_ = Coroutine{};
  // The stopped coroutine can no longer reach its own hiding step.
  Show(panel, false);
}

void HomeAdButton::OnDestroy() {
  if (!subscribed_) return;
  subscribed_ = false;
  // The callbacks capture this object, so they have to go before it does; the manager itself may
  // already be gone.
  if (AdManager* ads = AdManager::_instance) {
    ads->RewardVideoComplete.RemoveOwner(this);
    ads->RewardVideoFail.RemoveOwner(this);
    ads->RewardVideoFailedDisplayed.RemoveOwner(this);
    ads->RewardVideoDiaplayed.RemoveOwner(this);
  }
}

Routine HomeAdButton::Offer() {
  while (gameObject()->activeInHierarchy()) {
    MLog::Log("开始计时");
    while (!startTimer) co_await NextFrame();
    co_await WaitForSecondsRealtime(waitTimer);
    while (AdManager::_instance == nullptr || !AdManager::_instance->IsRewardedAdReady())
      co_await NextFrame();
    coinCount = GetCoinCount();
    if (text_Coin) text_Coin->text(std::to_string(coinCount));
    Show(panel, true);
    AdjustManager::Send(AdJustEventEnum::_2_show_interface_coin_ads_act);
    timer = showTimer;
    if (image_bar) image_bar->fillAmount(1.0f);
    while (timer > 0.0f) {
      co_await NextFrame();
      timer -= Time::deltaTime();
      // With 2.5 of 5 seconds left the bar stands at 0.5. The last step can take timer below 0,
      // which is shown as empty.
      if (image_bar) image_bar->fillAmount(timer > 0.0f ? timer / showTimer : 0.0f);
    }
    Show(panel, false);
  }
}

void HomeAdButton::OnBtClicked() {
  if (AdManager* ads = AdManager::_instance) ads->ShowRewardVideo(VideoAdEnum::HOME_COIN);
  AdjustManager::Send(AdJustEventEnum::_2_click_interface_coin_ads_click);
  timer = 0.0f;
  startTimer = false;
}

void HomeAdButton::AddCoin() {
  SetInfo::Coin_Count(SetInfo::Coin_Count() + coinCount);
  AdjustManager::Send(AdJustEventEnum::_2_play_interface_coin_ads_click);
}

int HomeAdButton::GetCoinCount() {
  const int level = SetInfo::Skill_Speed_Level() + SetInfo::Skill_Power_Level() +
                    SetInfo::Skill_Life_Level() + SetInfo::Skill_Offline_Level() +
                    SetInfo::Skill_PickRange_Level();
  // A summed level of 0 gives 600 * 0.2 = 120, raised to 200; a level of 1 gives 2400 * 0.2 = 480.
  const int offer = static_cast<int>((1800.0 * level + 600.0) * 0.2);
  return offer < kMinimumOffer ? kMinimumOffer : offer;
}

bool HomeAdButton::Mine(int purpose) const {
  // A callback that arrives while the button is hidden or disabled changes nothing.
  return purpose == static_cast<int>(VideoAdEnum::HOME_COIN) && gameObject()->activeInHierarchy() &&
         enabled();
}

void HomeAdButton::RewardVideoComplete(int purpose) {
  if (!Mine(purpose)) return;
  AddCoin();
  startTimer = true;
}

void HomeAdButton::RewardVideoFail(int purpose) {
  if (Mine(purpose)) startTimer = true;
}

void HomeAdButton::RewardVideoFailedDisplayed(int purpose) {
  if (Mine(purpose)) startTimer = true;
}

void HomeAdButton::RewardVideoDiaplayed(int purpose) {
  if (Mine(purpose)) startTimer = true;
}

}  // namespace swarm
