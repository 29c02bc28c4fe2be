/*
 * Offers a revive during a countdown and ends the run when the offer lapses. OnEnter resets the
 * state and starts the Countdown routine, which advances only while `run` is set and no video is
 * pending. A finished video or enough gems lead to Revive; running out leads to OnHomeClicked, at
 * once with coins or through the home button without. Video outcomes arrive as ad manager events
 * that are filtered by purpose.
 */
#include "game/battle_ui/RevivePanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/GameManager.h"
#include "game/frame/UIManager.h"
#include "game/persist/SetInfo.h"
#include "game/player/PlayerController.h"
#include "game/services/AdJustEventEnum.h"
#include "game/services/AdManager.h"
#include "game/services/AdjustManager.h"
#include "game/services/EventType.h"
#include "game/services/NivoEventType.h"
#include "game/services/UploadTool.h"
#include "game/services/UploadType.h"
#include "game/services/VideoAdEnum.h"

namespace swarm {
namespace {

// The ad events carry their purpose as an int, so the enum value is converted once for the
// comparisons.
constexpr int kRevival = static_cast<int>(VideoAdEnum::REVIVAL);

void ShowObject(Button* button, bool show) {
  if (button) button->gameObject()->SetActive(show);
}

}  // namespace

void RevivePanel::Awake() {
  BasePanel::Awake();
  Handle<RevivePanel> self(this);
  auto wire = [self](Button* button, void (RevivePanel::*action)()) {
    if (button)
      button->onClick.Add([self, action] {
        if (RevivePanel* p = self.get()) (p->*action)();
      });
  };
  wire(button_Video, &RevivePanel::OnVideoClicked);
  wire(button_Home, &RevivePanel::OnHomeClicked);
  wire(button_Gem, &RevivePanel::GemRelife);
  wire(button_Shop, &RevivePanel::OpenShop);
  SetInfo::OnGemChanged.Add([this](int, int) { OnGemChanged(); }, this);
  if (AdManager* ads = AdManager::_instance) {
    ads->RewardVideoComplete.Add([this](int purpose) { OnVideoComplete(purpose); }, this);
    ads->RewardVideoFail.Add([this](int purpose) { OnVideoFailed(purpose); }, this);
    // Both failure events share one handler, since either one ends the wait for the video.
    ads->RewardVideoFailedDisplayed.Add([this](int purpose) { OnVideoFailed(purpose); }, this);
  }
  subscribed_ = true;
}

void RevivePanel::OnDestroy() {
  if (!subscribed_) return;
  subscribed_ = false;
  SetInfo::OnGemChanged.RemoveOwner(this);
  if (AdManager* ads = AdManager::_instance) {
    ads->RewardVideoComplete.RemoveOwner(this);
    ads->RewardVideoFail.RemoveOwner(this);
    ads->RewardVideoFailedDisplayed.RemoveOwner(this);
  }
}

int RevivePanel::RunCoins() {
  const PlayerController* hero = PlayerController::instance;
  return hero ? hero->own_Coin_Count : 0;
}

void RevivePanel::OnEnter() {
  BasePanel::OnEnter();
  if (text_Coin) text_Coin->text(std::to_string(RunCoins()));
  if (text_Gem) text_Gem->text(std::to_string(SetInfo::Gem_Count()));
  if (slider) slider->fillAmount(1.0f);
  timer = kSeconds;
  t = 0.0f;
  // Written here because the routine first waits a frame before it touches the text.
  if (text_timer) text_timer->text("8");
  // Home stays hidden while the offer runs; Countdown brings it back only when there are no coins.
  ShowObject(button_Home, false);
  ShowObject(button_Video, true);
  ShowObject(button_Gem, true);
  videoPending = false;
  run = true;
  // A routine left from an earlier opening would add to `t` as well and make the time run twice as
  // fast.
  StopCoroutine(countdown_);
  countdown_ = StartCoroutine(Countdown());
  AdjustManager::Send(AdJustEventEnum::_2_show_revive_page_video_button_click);
  const AdManager* ads = AdManager::_instance;
  if (ads && ads->IsRewardedAdReady())
    UploadTool::UploadNivoADEvent(VideoAdEnum::REVIVAL, NivoEventType::广告模块_展示按钮,
                                  "0," + VideoAdName(VideoAdEnum::REVIVAL));
}

void RevivePanel::OnPause() {
  BasePanel::OnPause();
  run = false;
}

void RevivePanel::OnResume() {
  BasePanel::OnResume();
  run = true;
}

Routine RevivePanel::Countdown() {
  while (timer > 0.0f) {
    co_await NextFrame();
    // The wait for the next frame comes before this test, so a held countdown still yields each
    // frame instead of spinning.
    if (!run || videoPending) continue;
    t += Time::unscaledDeltaTime();
    // The time left is always worked out from `t`. That is why GemRelife restarts the countdown by
    // setting `t` alone to 0.
    timer = kSeconds - t;
    // 0.125 is 1 / kSeconds: 2 s gone gives 6 × 0.125 = 0.75. A change of kSeconds must change
    // this factor and the "8" in OnEnter too.
    if (slider) slider->fillAmount((kSeconds - t) * 0.125f);
    if (text_timer && timer > 0.0f)
      text_timer->text(std::to_string(static_cast<int>(timer + 1.0f)));
  }
  if (text_timer) text_timer->text("0");
  if (slider) slider->fillAmount(0.0f);
  ShowObject(button_Video, false);
  ShowObject(button_Gem, false);
  if (RunCoins() <= 0) {
    ShowObject(button_Home, true);
  } else {
    // OnHomeClicked stops `countdown_`, which is this very routine, so nothing but the return
    // follows.
    OnHomeClicked();
    co_return;
  }
  // Real time again, so the 0 stays for 0.6 s whatever the time scale is.
  co_await WaitForSecondsRealtime(0.6f);
  if (text_timer) text_timer->text("");
}

void RevivePanel::OnVideoClicked() {
  if (timer <= 0.0f || videoPending) return;
  if (AdManager* ads = AdManager::_instance) {
    // A request without a video ready brings no outcome at all (a load starts): only a video
    // that will end holds the countdown.
    videoPending = ads->IsRewardedAdReady();
    ads->ShowRewardVideo(VideoAdEnum::REVIVAL);
  }
  UploadTool::UploadNivoADEvent(VideoAdEnum::REVIVAL, NivoEventType::广告模块_点击按钮,
                                "0," + VideoAdName(VideoAdEnum::REVIVAL));
  UploadTool::Upload(UploadType::video_start, EventType::lost_revive);
  AdjustManager::Send(AdJustEventEnum::_2_revive_page_video_button_click);
}

void RevivePanel::OnVideoComplete(int purpose) {
  if (purpose != kRevival) return;
  // Cleared before the visibility test, so that an outcome for a hidden panel does not leave the
  // flag set.
  videoPending = false;
  if (!gameObject()->activeInHierarchy()) return;
  AdjustManager::Send(AdJustEventEnum::_2_play_revive_page_video_button_click);
  Revive();
}

void RevivePanel::OnVideoFailed(int purpose) {
  if (purpose != kRevival) return;
  videoPending = false;
  // With time left nothing more is needed: the cleared flag lets Countdown go on from where it
  // stood.
  if (gameObject()->activeInHierarchy() && timer <= 0.0f) OnHomeClicked();
}

void RevivePanel::Revive() {
  // Stopped before the pop; a countdown still running could reach 0 and end the run that was just
  // revived.
  StopCoroutine(countdown_);
  UIManager::Instance().PopPanel();
  if (GameManager* gm = GameManager::instance) gm->ReLife();
  UploadTool::Upload(UploadType::video_success, EventType::lost_revive);
  if (AdjustManager* adjust = AdjustManager::Instance) adjust->Relife();
}

void RevivePanel::OnHomeClicked() {
  StopCoroutine(countdown_);
  UIManager& ui = UIManager::Instance();
  // Nothing is stored on this path: the win panel pays the run's coins, and storing them here too
  // would pay them twice. This panel is popped first, so that the other takes its place instead of
  // lying over it.
  if (RunCoins() > 0) {
    ui.PopPanel();
    ui.PushPanel(UIPanelType::WinPanel);
    return;
  }
  // The run's coins (none) go to the store as any payout does.
  SetInfo::Coin_Count(SetInfo::Coin_Count() + RunCoins());
  if (AdManager* ads = AdManager::_instance) ads->ShowInterstitial(0.0f);
  ui.PopPanel();
  if (GameManager* gm = GameManager::instance) gm->ToHome();
}

void RevivePanel::GemRelife() {
  if (timer <= 0.0f) return;
  const int gems = SetInfo::Gem_Count();
  if (gems >= kGemPrice) {
    // The price is taken before the revive: 35 gems leave 5 and exactly 30 leave 0, while 29 spend
    // nothing and open the shop.
    SetInfo::Gem_Count(gems - kGemPrice);
    Revive();
    return;
  }
  OpenShop();
  t = 0.0f;
  ShowObject(button_Home, false);
}

void RevivePanel::OpenShop() {
  UIManager::Instance().PushPanel(UIPanelType::ShopPanel);
}

void RevivePanel::OnGemChanged() {
  // A hidden panel needs no update, as OnEnter reads the gems again.
  if (!gameObject()->activeInHierarchy()) return;
  if (text_Gem) text_Gem->text(std::to_string(SetInfo::Gem_Count()));
}

}  // namespace swarm
