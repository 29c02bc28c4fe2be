/*
 * Ties two rewarded videos to one drawn skill. A button handler records the purpose in adEnum and
 * requests the video, and the rewarded callbacks carry on from there: the first completion opens
 * the box and AnimEnd grants the skill, the second grants it again directly. opened_ tells a
 * failure which of the two offers to bring back. Leaving through ClosePage also informs
 * RandomBoxButton, which can then begin its hidden phase.
 */
#include "game/home/RandomBoxPanel.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/audio/SoundManager.h"
#include "game/frame/GameManager.h"
#include "game/frame/UIManager.h"
#include "game/home/RandomBoxButton.h"
#include "game/home/RandomBoxDraw.h"
#include "game/persist/SetInfo.h"
#include "game/services/AdJustEventEnum.h"
#include "game/services/AdManager.h"
#include "game/services/AdjustManager.h"
#include "game/services/UploadTool.h"

namespace swarm {
namespace {

void SetActive(Button* b, bool value) {
  if (b != nullptr) b->gameObject()->SetActive(value);
}

void Report(VideoAdEnum purpose, NivoEventType e) {
  UploadTool::UploadNivoADEvent(purpose, e, "0," + VideoAdName(purpose));
}

bool AdReady() {
  const AdManager* ads = AdManager::_instance;
  return ads != nullptr && ads->IsRewardedAdReady();
}

void Request(VideoAdEnum purpose) {
  if (AdManager* ads = AdManager::_instance) ads->ShowRewardVideo(purpose);
  // The tap is reported even when there is no AdManager to take the request.
  Report(purpose, NivoEventType::广告模块_点击按钮);
}

}  // namespace

void RandomBoxPanel::Awake() {
  BasePanel::Awake();
  if (AdManager* ads = AdManager::_instance) ads->SubscribeRewarded(this);
  subscribed_ = true;
  // Gives each button the same listener, the click sound and then its own action; a button that is
  // not set is skipped.
  auto wire = [this](Button* b, void (RandomBoxPanel::*action)()) {
    if (b == nullptr) return;
    b->onClick.Add(
        [this, action] {
          if (SoundManager::_instance) SoundManager::_instance->ClickButton();
          (this->*action)();
        },
        this);
  };
  wire(button_Video, &RandomBoxPanel::ShowVideo);
  wire(button_Clam, &RandomBoxPanel::ClosePage);
  wire(button_CLose, &RandomBoxPanel::ClosePage);
  wire(button_Double, &RandomBoxPanel::DoubleSkill);
}

void RandomBoxPanel::OnDestroy() {
  if (!subscribed_) return;
  subscribed_ = false;
  if (AdManager* ads = AdManager::_instance) ads->UnsubscribeRewarded(this);
}

// button_Clam is left out on purpose of the three: OnEnter hides it and AnimEnd shows it, so it
// stays visible during the second video.
void RandomBoxPanel::Buttons(bool close, bool video, bool twice) {
  SetActive(button_CLose, close);
  SetActive(button_Video, video);
  SetActive(button_Double, twice);
}

// Drops callbacks for a purpose other than the last one requested here, and those that arrive
// while the page is not up.
bool RandomBoxPanel::Mine(int purpose) const {
  return purpose == adEnum && gameObject()->activeInHierarchy();
}

void RandomBoxPanel::OnEnter() {
  BasePanel::OnEnter();
  adEnum = static_cast<int>(VideoAdEnum::BOX_Random);
  opened_ = false;
  skill = RandomBoxDraw::Draw(item, text_Button);
  // With an empty offer only the close button is left, so no video can be requested for a box that
  // holds nothing.
  Buttons(true, skill != nullptr, false);
  // The claim comes with the opened box.
  SetActive(button_Clam, false);
  if (animator != nullptr) animator->localScale(Vector3(0.6f, 0.6f, 0.6f));
  AdjustManager::Send(AdJustEventEnum::_2_click_right_treasure_ads_click);
  // The offer is reported only when a video is ready, although the button is shown either way.
  if (AdReady()) Report(VideoAdEnum::BOX_Random, NivoEventType::广告模块_展示按钮);
}

void RandomBoxPanel::ShowVideo() {
  // Set before the request, because Mine drops callbacks whose purpose differs from adEnum.
  adEnum = static_cast<int>(VideoAdEnum::BOX_Random);
  Request(VideoAdEnum::BOX_Random);
  // Hidden while the video is pending, so neither video can be requested twice. AnimEnd, the
  // second completion or RestoreAfterFailure brings buttons back.
  Buttons(false, false, false);
}

void RandomBoxPanel::DoubleSkill() {
  adEnum = static_cast<int>(VideoAdEnum::BOX_DOUBLE_SKILL);
  Request(VideoAdEnum::BOX_DOUBLE_SKILL);
  Buttons(false, false, false);
  AdjustManager::Send(AdJustEventEnum::_2_click_right_treasure_upgrade_ads_click);
}

void RandomBoxPanel::RewardVideoDiaplayed(int purpose) {
  if (!Mine(purpose)) return;
  if (purpose == static_cast<int>(VideoAdEnum::BOX_Random)) {
    // Counted when the video is displayed, so one that is closed early counts too;
    // ad_total_treasure moves only on completion.
    SetInfo::RandoBoxCount(SetInfo::RandoBoxCount() + 1);
    AdjustManager::Send(AdJustEventEnum::_2_show_right_treasure_ads_act);
  } else if (purpose == static_cast<int>(VideoAdEnum::BOX_DOUBLE_SKILL)) {
    AdjustManager::Send(AdJustEventEnum::_2_play_right_treasure_upgrade_ads_click);
  }
}

void RandomBoxPanel::RewardVideoComplete(int purpose) {
  if (!Mine(purpose)) return;
  if (purpose == static_cast<int>(VideoAdEnum::BOX_Random)) {
    if (GameManager* gm = GameManager::instance) gm->ad_total_treasure += 1;
    // The opening ends 0.45 s later, when the page may be gone; the handle then gives null and
    // AnimEnd is skipped.
    Handle<RandomBoxPanel> self(this);
    RandomBoxDraw::Open(animator, [self] {
      if (RandomBoxPanel* p = self.get()) p->AnimEnd();
    });
    AdjustManager::Send(AdJustEventEnum::_2_play_right_treasure_ads_click);
    AdjustManager::Send(AdJustEventEnum::_2_show_right_treasure_upgrade_ads_act);
  } else if (purpose == static_cast<int>(VideoAdEnum::BOX_DOUBLE_SKILL)) {
    MLog::Log("双倍解锁");
    SetActive(button_Video, false);
    SetActive(button_Double, false);
    SetActive(button_CLose, true);
    // The same skill that AnimEnd granted: one level there and one here make up the "LV +2" on the
    // button.
    RandomBoxDraw::Grant(skill);
  }
}

void RandomBoxPanel::AnimEnd() {
  // From here on a failed video leads back to the double offer; opening the box again would repeat
  // the first grant.
  opened_ = true;
  SetActive(button_Double, true);
  SetActive(button_Clam, true);
  if (AdReady()) Report(VideoAdEnum::BOX_DOUBLE_SKILL, NivoEventType::广告模块_展示按钮);
  RandomBoxDraw::Grant(skill);
}

void RandomBoxPanel::RewardVideoFail(int /*purpose*/) {
  RestoreAfterFailure();
}

void RandomBoxPanel::RewardVideoFailedDisplayed(int /*purpose*/) {
  RestoreAfterFailure();
}

void RandomBoxPanel::RestoreAfterFailure() {
  if (!gameObject()->activeInHierarchy()) return;
  // An opened box is not opened again: its double offer comes back instead.
  Buttons(true, !opened_ && skill != nullptr, opened_);
}

void RandomBoxPanel::ClosePage() {
  // Popped first, because VideoFinished acts only if the run is playing at that moment. The close
  // and claim buttons both come here, so the side button is told whether or not a video was
  // watched.
  UIManager::Instance().PopPanel();
  if (RandomBoxButton* button = RandomBoxButton::instance) button->VideoFinished();
}

}  // namespace swarm
