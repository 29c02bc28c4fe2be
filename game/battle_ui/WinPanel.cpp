/*
 * Settles a finished run: it shows the result, offers the run's coins once or tripled for a video,
 * pays them and goes home. OnEnter copies the outcome and the coins into `iswin`, `minCoin` and
 * `maxCoin`, which the later steps use. The no-thanks button and a completed video both end in
 * Payout, where `paid` lets only the first one through. Payout stores the coins and schedules
 * Close, while the stored-coin event drives the counter from `shownCoins_` to the new total.
 */
#include "game/battle_ui/WinPanel.h"

#include <algorithm>
#include <climits>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle_ui/CoinUIDrop.h"
#include "game/battle_ui/GamePanel.h"
#include "game/frame/GameManager.h"
#include "game/frame/UIManager.h"
#include "game/persist/LanguageManager.h"
#include "game/persist/SetInfo.h"
#include "game/player/PlayerController.h"
#include "game/services/AdJustEventEnum.h"
#include "game/services/AdManager.h"
#include "game/services/AdjustManager.h"
#include "game/services/EventType.h"
#include "game/services/NivoEventType.h"
#include "game/services/UploadTool.h"
#include "game/services/UploadType.h"

namespace swarm {
namespace {

// The results of wins and losses have separate video purposes; both are kept as ints because the
// ad events pass ints.
constexpr int kDoubleCoin = static_cast<int>(VideoAdEnum::DOUBLE_COIN);
constexpr int kDoubleCoinLost = static_cast<int>(VideoAdEnum::DOUBLE_COINLost);

void Show(const Handle<GameObject>& go, bool show) {
  if (GameObject* g = go.get()) g->SetActive(show);
}

void ShowButton(Button* button, bool show) {
  if (button == nullptr) return;
  button->gameObject()->SetActive(show);
  // Set together with the visibility, because OnVideoClicked switches it off: a button shown again
  // must also accept presses again.
  button->interactable(show);
}

// Stored coins plus `add` without wrapping past the largest count.
int AddCoins(int stored, int add) {
  // The sum is taken in 64 bits and then cut to the int range: 2147483640 + 100 becomes
  // 2147483647, and a sum below 0 becomes 0.
  const long long sum = static_cast<long long>(stored) + add;
  return static_cast<int>(std::clamp<long long>(sum, 0, INT_MAX));
}

}  // namespace

void WinPanel::Awake() {
  BasePanel::Awake();
  Handle<WinPanel> self(this);
  if (button_Video)
    button_Video->onClick.Add([self] {
      if (WinPanel* p = self.get()) p->OnVideoClicked();
    });
  if (button_Nothanks)
    button_Nothanks->onClick.Add([self] {
      if (WinPanel* p = self.get()) p->OnNoClicked();
    });
  // The callbacks below capture the raw `this`, and OnDestroy removes them by owner. The button
  // callbacks above use the handle instead.
  SetInfo::OnCoinChanged.Add([this](int count, int) { OnCoinChanged(count); }, this);
  if (AdManager* ads = AdManager::_instance) {
    ads->RewardVideoComplete.Add([this](int purpose) { OnVideoComplete(purpose); }, this);
    ads->RewardVideoFail.Add([this](int purpose) { OnVideoFailed(purpose); }, this);
    ads->RewardVideoFailedDisplayed.Add([this](int purpose) { OnVideoFailed(purpose); }, this);
    ads->RewardVideoDiaplayed.Add([this](int purpose) { OnVideoDisplayed(purpose); }, this);
  }
  subscribed_ = true;
}

void WinPanel::OnDestroy() {
  if (!subscribed_) return;
  subscribed_ = false;
  SetInfo::OnCoinChanged.RemoveOwner(this);
  if (AdManager* ads = AdManager::_instance) {
    ads->RewardVideoComplete.RemoveOwner(this);
    ads->RewardVideoFail.RemoveOwner(this);
    ads->RewardVideoFailedDisplayed.RemoveOwner(this);
    ads->RewardVideoDiaplayed.RemoveOwner(this);
  }
}

VideoAdEnum WinPanel::Purpose() const {
  return iswin ? VideoAdEnum::DOUBLE_COIN : VideoAdEnum::DOUBLE_COINLost;
}

int WinPanel::TitleLevel(int levelIndex, int gameLevel) {
  // When both values are equal the title goes one level back: 4 and 4 name index 3, just as 3 and
  // 4 do.
  return levelIndex == gameLevel ? levelIndex - 1 : levelIndex;
}

void WinPanel::OnEnter() {
  BasePanel::OnEnter();
  // The coin count runs on Time::deltaTime and would stand still at a time scale of 0, which the
  // pause leaves behind.
  Time::timeScale(1.0f);
  StopCoroutine(count_);
  // A Close left over from an earlier showing would pop the panel in the middle of this one.
  CancelInvoke("Close");
  // The start value for the next count; without it the counter would begin from the number of an
  // earlier showing.
  shownCoins_ = SetInfo::Coin_Count();
  if (text_CoinBar) text_CoinBar->text(std::to_string(shownCoins_));
  Show(unlockLv_0, false);
  Show(unlockLv_1, false);
  if (unlockIcon) unlockIcon->gameObject()->SetActive(false);
  if (addText) addText->gameObject()->SetActive(false);
  Show(boxPanel, false);
  if (unlockText) unlockText->text("");
  ShowButton(button_Video, true);
  paid = false;
  showVideo = false;

  GameManager* gm = GameManager::instance;
  const int levelIndex = gm ? gm->levelIndex : 0;
  const int gameLevel = SetInfo::Game_Level();
  if (gm && gm->isWin) {
    iswin = true;
    UploadTool::UploadNivoEvent(NivoEventType::关卡模块_挑战成功, "");
    if (text_Title) text_Title->text(GamePanel::LevelName(TitleLevel(levelIndex, gameLevel)));
    // Holds when the played index is just below the stored level, as with index 1 and level 2.
    // Index 0 with level 2, an older level, shows no unlock.
    if (levelIndex + 1 == gameLevel) ShowUnlock();
    MLog::Log("游戏局数:" + std::to_string(levelIndex) + "/" + std::to_string(gameLevel));
  } else {
    UploadTool::UploadNivoEvent(NivoEventType::关卡模式_挑战失败, "");
    if (AdjustManager* adjust = AdjustManager::Instance) adjust->LevelFail();
    iswin = false;
    if (text_Title) text_Title->text(LanguageManager::GetTextByKey(LanguageKey::游戏界面_4));
  }
  Show(ribbon, iswin);

  // The outcome now lives in `iswin`. The shared flag is cleared so that a later lost run does not
  // read as won.
  if (gm) gm->isWin = false;
  curry_Multiple = 3;
  const PlayerController* hero = PlayerController::instance;
  minCoin = hero ? hero->own_Coin_Count : 0;
  // Multiplied in 64 bits and clamped: 25 coins give 75, while 800000000 would give 2400000000 and
  // is held at 2147483647.
  maxCoin = static_cast<int>(
      std::clamp<long long>(static_cast<long long>(curry_Multiple) * minCoin, INT_MIN, INT_MAX));
  if (pointer) pointer->localRotation(Quaternion::identity());
  if (text_Coin_Mu) text_Coin_Mu->text(" " + std::to_string(maxCoin));
  if (text_Coin_Def) text_Coin_Def->text(" " + std::to_string(minCoin));
  ShowButton(button_Nothanks, true);
  // The layouts are rebuilt after the amounts are written, so that they fit the new texts at once.
  if (coins) LayoutRebuilder::ForceRebuildLayoutImmediate(coins);
  if (center) LayoutRebuilder::ForceRebuildLayoutImmediate(center);
  const AdManager* ads = AdManager::_instance;
  // Purpose depends on `iswin`, so this report has to come after the outcome was taken.
  if (ads && ads->IsRewardedAdReady())
    UploadTool::UploadNivoADEvent(Purpose(), NivoEventType::广告模块_展示按钮,
                                  "0," + VideoAdName(Purpose()));
}

// Each unlock has a stored flag that is set before its object is shown, so the notice appears once
// even if the level is finished again. Levels other than 1 and 2 show nothing.
void WinPanel::ShowUnlock() {
  const int level = SetInfo::Game_Level();
  if (level == 2 && !SetInfo::Unlock2()) {
    SetInfo::Unlock2(true);
    MLog::Log("解锁====>“移动速度”“暴击”“攻击”");
    Show(unlockLv_1, true);
  } else if (level == 1 && !SetInfo::Unlock1()) {
    SetInfo::Unlock1(true);
    MLog::Log("解锁====>“龙卷风”“毒障”“缠绕范围”");
    UploadTool::UploadNivoEvent(NivoEventType::新手引导_完成引导关卡, "");
    Show(unlockLv_0, true);
  }
}

bool WinPanel::IsOwnPurpose(int purpose) const {
  return purpose == kDoubleCoin || purpose == kDoubleCoinLost;
}

void WinPanel::OnVideoClicked() {
  if (paid) return;
  // Blocks a second request while one is under way; OnVideoFailed enables the button again.
  if (button_Video) button_Video->interactable(false);
  UploadTool::Upload(UploadType::video_start, EventType::gameover_double_coin);
  if (AdManager* ads = AdManager::_instance) ads->ShowRewardVideo(Purpose());
  if (iswin) {
    AdjustManager::Send(AdJustEventEnum::_2_victory_triplecoins_video_button_click);
    MLog::Log("胜利三倍");
  } else {
    AdjustManager::Send(AdJustEventEnum::_2_fail_triplecoins_video_button_click);
  }
  UploadTool::UploadNivoADEvent(Purpose(), NivoEventType::广告模块_点击按钮,
                                "0," + VideoAdName(Purpose()));
  if (!iswin) MLog::Log("失败三倍");
}

void WinPanel::OnNoClicked() {
  Payout(false);
}

void WinPanel::OnVideoComplete(int purpose) {
  // Either purpose is accepted, but only while the panel is shown, so that a late outcome cannot
  // pay for a run already settled and closed.
  if (!IsOwnPurpose(purpose) || !gameObject()->activeInHierarchy()) return;
  UploadTool::Upload(UploadType::video_success, EventType::gameover_double_coin);
  AdjustManager::Send(iswin ? AdJustEventEnum::_2_play_victory_triplecoins_video_button_click
                            : AdJustEventEnum::_2_play_fail_triplecoins_video_button_click);
  Payout(true);
}

void WinPanel::OnVideoDisplayed(int purpose) {
  if (!IsOwnPurpose(purpose) || !gameObject()->activeInHierarchy()) return;
  AdjustManager::Send(iswin ? AdJustEventEnum::_2_show_victory_triplecoins_video_button_click
                            : AdJustEventEnum::_2_show_fail_triplecoins_video_button_click);
}

void WinPanel::OnVideoFailed(int /*purpose*/) {
  // The purpose is not looked at: a failure of whichever video makes the button usable again,
  // unless the coins are already paid.
  if (button_Video && !paid) button_Video->interactable(true);
}

void WinPanel::Payout(bool video) {
  // Both a press on no-thanks and a video completion can come in for one run. The first decides
  // the amount and the second stops here.
  if (paid) return;
  paid = true;
  showVideo = video;
  const int amount = video ? maxCoin : minCoin;
  // Read before the store is changed, because the report needs the totals on both sides of the
  // payout.
  const int before = SetInfo::Coin_Count();
  const int after = AddCoins(before, amount);
  const GameManager* gm = GameManager::instance;
  UploadTool::UploadNivoEvent(NivoEventType::资源模块_资源变化,
                              "0,金币,获取," + std::to_string(amount) + "," +
                                  std::to_string(before) + "," + std::to_string(after) +
                                  ",关卡结算," + std::to_string(gm ? gm->levelIndex : 0));
  // The counter on screen is not written here; it follows through OnCoinChanged, so the panel must
  // still be active at this point.
  SetInfo::Coin_Count(after);
  ShowButton(button_Video, false);
  ShowButton(button_Nothanks, false);
  if (coinAnim) {
    // The coins fly from the tripled amount after a video and from the no-thanks button otherwise.
    // When that source is not set, the animation starts from where its object stands.
    const Transform* from = video ? (text_Coin_Mu ? text_Coin_Mu->transform() : nullptr)
                                  : (button_Nothanks ? button_Nothanks->transform() : nullptr);
    if (from) coinAnim->transform()->position(from->position());
    coinAnim->StartAnim(kFlyingCoins);
  }
  // The delay leaves time for the flying coins and the count. The name must match the one OnEnter
  // passes to CancelInvoke.
  Invoke("Close", kCloseDelay, [this] { Close(); });
}

void WinPanel::Close() {
  UIManager::Instance().PopPanel();
  if (GameManager* gm = GameManager::instance) gm->ToHome();
  // A player who has just watched a video for the payout gets no interstitial on top.
  if (!showVideo)
    if (AdManager* ads = AdManager::_instance) ads->ShowInterstitial(0.0f);
}

void WinPanel::OnCoinChanged(int value) {
  if (!gameObject()->activeInHierarchy()) return;
  StopCoroutine(count_);
  // The count starts from the number now on screen, so a change in the middle of a count goes on
  // from there without a jump.
  count_ = StartCoroutine(CountCoins(shownCoins_, value));
}

Routine WinPanel::CountCoins(int from, int to) {
  for (float elapsed = 0.0f; elapsed < kCountSeconds;) {
    elapsed += Time::deltaTime();
    const float k = std::min(elapsed / kCountSeconds, 1.0f);
    // Worked out in double, since the int difference could overflow and a float cannot hold large
    // counts exactly. From 100 to 175, halfway gives 137.5, shown as 137.
    shownCoins_ = static_cast<int>(static_cast<double>(from) +
                                   (static_cast<double>(to) - static_cast<double>(from)) * k);
    if (text_CoinBar) text_CoinBar->text(std::to_string(shownCoins_));
    // Leaves at once when the target is reached, without waiting one more frame.
    if (k >= 1.0f) break;
    co_await NextFrame();
  }
  // Ends on the exact target, whatever the last step was rounded to.
  shownCoins_ = to;
  if (text_CoinBar) text_CoinBar->text(std::to_string(to));
}

}  // namespace swarm
