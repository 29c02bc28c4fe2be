/*
 * Shows a buff and hands it out either for free or after a rewarded video. OnEnter copies the
 * purpose and free state from the buff manager, and these two fields steer everything until the
 * panel closes. The free path goes straight to Claim; the paid path runs from OnVideo through the
 * ad manager to RewardVideoComplete, which switches the buff on itself and then uses Claim to
 * close. The static helpers hold no state and also serve the tutorial's panel.
 */
#include "game/progression/ShowBuffPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/UIManager.h"
#include "game/persist/LanguageKey.h"
#include "game/persist/LanguageManager.h"
#include "game/progression/BuffManager.h"
#include "game/services/AdJustEventEnum.h"
#include "game/services/AdManager.h"
#include "game/services/AdjustManager.h"
#include "game/services/EventType.h"
#include "game/services/UploadTool.h"
#include "game/services/UploadType.h"
#include "game/services/VideoAdEnum.h"

namespace swarm {
namespace {

std::string Lang(int key) {
  return LanguageManager::GetTextByKey(static_cast<LanguageKey>(key));
}

void Show(Button* button, bool show) {
  if (button) button->gameObject()->SetActive(show);
}

}  // namespace

void ShowBuffPanel::ShowBuff(int purpose, swarm::Text* name, swarm::Text* msg, Image* icon,
                             const std::vector<std::string>& sprites) {
  int nameKey = 0;
  int msgKey = 0;
  std::size_t sprite = 0;
  switch (static_cast<VideoAdEnum>(purpose)) {
    case VideoAdEnum::BUFF_Magnet:
      nameKey = 139;
      msgKey = 138;
      sprite = 0;
      break;
    case VideoAdEnum::BUFF_Coin:
      nameKey = 117;
      msgKey = 137;
      sprite = 1;
      break;
    case VideoAdEnum::BUFF_Attack:
      // msgKey stays 0 here, which blanks the description below instead of leaving the text of the
      // buff shown before.
      nameKey = 116;
      sprite = 2;
      break;
    default:
      // An unknown purpose leaves name, text and icon as they were.
      return;
  }
  if (name) name->text(Lang(nameKey));
  if (msg) msg->text(msgKey ? Lang(msgKey) : std::string());
  // With only two sprites set, index 2 is skipped and the icon keeps its picture.
  if (icon && sprite < sprites.size()) icon->sprite(sprites[sprite]);
}

void ShowBuffPanel::SwitchOn(int purpose) {
  BuffManager* manager = BuffManager::instance;
  if (!manager) return;
  if (purpose == static_cast<int>(VideoAdEnum::BUFF_Coin)) manager->Coin(true);
  if (purpose == static_cast<int>(VideoAdEnum::BUFF_Magnet)) manager->Magnet(true);
}

void ShowBuffPanel::PopIfTop(const BasePanel* panel) {
  UIManager& ui = UIManager::Instance();
  // PopPanel takes no panel, so without this test a late call could close another panel lying on
  // top.
  if (ui.TopPanel() == panel) ui.PopPanel();
}

void ShowBuffPanel::Awake() {
  BasePanel::Awake();
  Handle<ShowBuffPanel> self(this);
  for (Button* b : {button_Clam, button_Clam_2, button_Close})
    if (b)
      b->onClick.Add([self] {
        if (ShowBuffPanel* p = self.get()) p->Claim();
      });
  if (button_Video)
    button_Video->onClick.Add([self] {
      if (ShowBuffPanel* p = self.get()) p->OnVideo();
    });
  if (AdManager* ads = AdManager::_instance) {
    ads->SubscribeRewarded(this);
    subscribed_ = true;
  }
}

void ShowBuffPanel::OnDestroy() {
  if (subscribed_ && AdManager::_instance) AdManager::_instance->UnsubscribeRewarded(this);
  // Clearing the flag makes a second call harmless, as the destructor runs OnDestroy again.
  subscribed_ = false;
}

ShowBuffPanel::~ShowBuffPanel() {
  OnDestroy();
}

void ShowBuffPanel::OnEnter() {
  BasePanel::OnEnter();
  // Without a manager the fields keep their last values, at first purpose 0 and not free.
  if (const BuffManager* manager = BuffManager::instance) {
    adEnum = manager->adEnum;
    isFree = manager->Free;
  }
  ShowBuff(adEnum, text_Name, text_Msg, image_Icon, sprites);
  const AdManager* ads = AdManager::_instance;
  if (ads && ads->IsRewardedAdReady())
    UploadTool::UploadNivoADEvent(static_cast<VideoAdEnum>(adEnum),
                                  NivoEventType::广告模块_展示按钮, "0," + VideoAdName(adEnum));
  Show(button_Video, !isFree);
  Show(button_Clam, isFree);
  // The second claim button is only disabled, not hidden, until the buff is free or its video has
  // completed.
  if (button_Clam_2) button_Clam_2->interactable(isFree);
}

void ShowBuffPanel::OnVideo() {
  if (AdManager* ads = AdManager::_instance) ads->ShowRewardVideo(adEnum);
  UploadTool::UploadNivoADEvent(static_cast<VideoAdEnum>(adEnum), NivoEventType::广告模块_点击按钮,
                                "0," + VideoAdName(adEnum));
}

void ShowBuffPanel::RewardVideoComplete(int purpose) {
  // Completions for other purposes, or arriving while the panel is hidden, are ignored.
  if (purpose != adEnum || !gameObject()->activeInHierarchy()) return;
  Show(button_Video, false);
  if (button_Clam_2) button_Clam_2->interactable(true);
  if (purpose == static_cast<int>(VideoAdEnum::BUFF_Coin)) {
    UploadTool::Upload(UploadType::video_success, EventType::buff_coin);
    AdjustManager::Send(AdJustEventEnum::_2_click_play_doublecoin_video_act);
  } else if (purpose == static_cast<int>(VideoAdEnum::BUFF_Magnet)) {
    UploadTool::Upload(UploadType::video_success, EventType::buff_magnet);
    AdjustManager::Send(AdJustEventEnum::_2_click_play_magnet_video_act);
  } else {
    // Double attack stops here: the second claim button is now enabled and the player closes the
    // panel with it.
    return;
  }
  SwitchOn(purpose);
  Claim();
}

void ShowBuffPanel::Claim() {
  // The close button lands here too, so closing in the free state also switches the buff on, while
  // otherwise it just closes.
  if (isFree) SwitchOn(adEnum);
  // A claim after the video has switched the buff on already; the free state is spent.
  isFree = false;
  PopIfTop(this);
}

}  // namespace swarm
