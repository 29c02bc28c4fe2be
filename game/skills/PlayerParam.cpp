/*
 * Turns the stored hero upgrades, coins, gems and rank points into the home panel's texts, and
 * exchanges gems or a completed video for rank points. Both purchases meet in AddExp, which adds
 * minusCount and may raise the rank; currency changes, purchases and closing the list all end in
 * UpdateMsg, which rereads the store. Start subscribes to the store and the ad manager and the
 * destructor undoes that, so a hidden panel still receives notifications.
 */
#include "game/skills/PlayerParam.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/NumberText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frame/UIManager.h"
#include "game/frame/UIPanelType.h"
#include "game/home/GuideTool.h"
#include "game/home/PressButton.h"
#include "game/home/SkillUpdateItem.h"
#include "game/persist/LanguageKey.h"
#include "game/persist/LanguageManager.h"
#include "game/persist/SetInfo.h"
#include "game/progression/ShowTemp.h"
#include "game/services/AdJustEventEnum.h"
#include "game/services/AdManager.h"
#include "game/services/AdjustManager.h"
#include "game/services/UploadTool.h"
#include "game/skills/PlayerMessage.h"

namespace swarm {
namespace {

constexpr int kGemPrice = 30;

void SetText(Text* text, const std::string& value) {
  if (text != nullptr) text->text(value);
}

void Show(const Handle<GameObject>& go, bool show) {
  if (GameObject* g = go.get()) g->SetActive(show);
}

}  // namespace

void PlayerParam::OnEnable() {
  UpdateMsg();
  // The first enabling is the scene's own set-up, before the player has opened the panel.
  if (isint && button_Update != nullptr)
    if (GuideTool* guide = GuideTool::_instance)
      guide->ShowGuide(4, RectTransform::Of(button_Update->gameObject()), [this] { GuideEnd(); });
  Show(skillPanel, false);
}

void PlayerParam::Start() {
  if (AdManager* ads = AdManager::_instance) {
    ads->RewardVideoComplete.Add([this](int purpose) { RewardVideoComplete(purpose); }, this);
    ads->RewardVideoFail.Add([](int) {}, this);
    ads->RewardVideoFailedDisplayed.Add([](int) {}, this);
    ads->RewardVideoDiaplayed.Add([](int) {}, this);
  }
  if (pressButton != nullptr) pressButton->onClick.Add([this] { ClickUpdateByCoin(); }, this);
  if (button_CloseSkill != nullptr) {
    button_CloseSkill->onClick.Add([this] { CloseSkilPanel(); }, this);
  }
  // Both currencies share one handler, since it ignores the values passed and has UpdateMsg read
  // everything afresh.
  SetInfo::OnCoinChanged.Add([this](int o, int n) { OnCoinChanged(o, n); }, this);
  SetInfo::OnGemChanged.Add([this](int o, int n) { OnCoinChanged(o, n); }, this);
  subscribed_ = true;
  // The list lies over the page it opens on. Its rows come before this panel among the page's
  // children, so that they wake before this panel's first enabling hides the list.
  if (GameObject* list = skillPanel.get()) list->transform()->SetAsLastSibling();
  minusCount = std::max(200, static_cast<int>(std::floor(0.2 * GetMaxProgress())));
  SetText(priceText, std::to_string(minusCount));
  isint = true;
}

PlayerParam::~PlayerParam() {
  Unsubscribe();
}

void PlayerParam::Unsubscribe() {
  // A panel destroyed before its Start has subscribed to nothing, so there is nothing to remove.
  if (!subscribed_) return;
  // The subscriptions last as long as the panel; the store's notifications outlive it.
  SetInfo::OnCoinChanged.RemoveOwner(this);
  SetInfo::OnGemChanged.RemoveOwner(this);
  if (AdManager* ads = AdManager::_instance) ads->UnsubscribeRewarded(this);
  subscribed_ = false;
}

void PlayerParam::UpdateByGem() {
  // Exactly 30 gems are enough, leaving 0.
  if (SetInfo::Gem_Count() < kGemPrice) {
    UIManager::Instance().PushPanel(UIPanelType::ShopPanel);
    return;
  }
  SetInfo::Gem_Count(SetInfo::Gem_Count() - kGemPrice);
  AddExp();
}

void PlayerParam::UpdateByVideo() {
  if (AdManager* ads = AdManager::_instance) ads->ShowRewardVideo(adEnum);
  UploadTool::Upload(UploadType::video_start, EventType::home_uplevel);
  AdjustManager::Send(AdJustEventEnum::_2_upgrade_video_button_click);
}

void PlayerParam::RewardVideoComplete(int purpose) {
  // The subscription outlasts disabling, so a video that completes while the panel is inactive, or
  // with another purpose, arrives here too and must not add points.
  if (!gameObject()->activeInHierarchy() || purpose != adEnum) return;
  AddExp();
  UploadTool::Upload(UploadType::video_success, EventType::home_uplevel);
  AdjustManager::Send(AdJustEventEnum::_2_play_upgrade_video_button_click);
}

void PlayerParam::ClickUpdateByCoin() {
  Show(skillPanel, true);
  UploadTool::UploadNivoEvent(NivoEventType::属性升级_打开界面, "");
}

void PlayerParam::CloseSkilPanel() {
  Show(skillPanel, false);
  UpdateMsg();
}

void PlayerParam::OnCoinChanged(int /*oldValue*/, int /*newValue*/) {
  UpdateMsg();
}

void PlayerParam::UpdateMsg() {
  // The five upgrade levels plus one: a player without upgrades is shown level 1.
  const int levels = SetInfo::Skill_Speed_Level() + SetInfo::Skill_Power_Level() +
                     SetInfo::Skill_Life_Level() + SetInfo::Skill_Offline_Level() +
                     SetInfo::Skill_PickRange_Level() + 1;
  SetText(text_level,
          LanguageManager::GetTextByKey(LanguageKey::主页_17) + ":" + std::to_string(levels));
  SetText(text_life, std::to_string(PlayerMessage::Default_HP()));
  SetText(text_attack, NumberText::Fixed(PlayerMessage::Default_Attack(), 0));
  const float speed = PlayerMessage::Default_MoveSpeed();
  SetText(text_movespeed, NumberText::Float(speed) + (speed >= 9.0f ? "(Max)" : ""));
  SetText(text_critHurt, NumberText::Fixed(PlayerMessage::PickRange(), 1));
  // Level 0 shows 25, level 3 shows 100.
  SetText(text_offline, std::to_string(25 * SetInfo::Skill_Offline_Level() + 25));
  // At HeroLevel 1 the need is 2000 and a purchase adds 400; at level 0 the need is 200, a fifth
  // of it is 40, and the minimum of 200 applies.
  minusCount = std::max(200, static_cast<int>(std::floor(0.2 * GetMaxProgress())));
  SetText(priceText, std::to_string(minusCount));
  const int need = GetMaxProgress();
  // The casts keep the fraction: 300 of 2000 fills 0.15, where integer division would give 0.
  if (rankBar != nullptr)
    rankBar->fillAmount(static_cast<float>(SetInfo::HeroLevel_Plan()) / static_cast<float>(need));
  SetText(text_rank, std::to_string(SetInfo::HeroLevel_Plan()) + "/" + std::to_string(need));
  Show(redPoint, false);
  const int coins = SetInfo::Coin_Count();
  for (SkillUpdateItem* row : skills) {
    if (row == nullptr) continue;
    const int price = row->GetNeedCoin();
    // A row priced 0 or less is passed over, since even a player without coins would otherwise see
    // the dot for it.
    if (price > 0 && coins >= price) {
      Show(redPoint, true);
      break;
    }
  }
}

void PlayerParam::AddExp() {
  // The amount comes from the last refresh, so it belongs to the rank held before this purchase.
  SetInfo::HeroLevel_Plan(SetInfo::HeroLevel_Plan() + minusCount);
  if (SetInfo::HeroLevel_Plan() >= GetMaxProgress()) {
    // The points are taken off before AddLevel, because GetMaxProgress grows with the rank. At
    // HeroLevel 1 with 1900 points, adding 400 gives 2300; taking off 2000 leaves 300 towards the
    // 3800 of level 2.
    SetInfo::HeroLevel_Plan(SetInfo::HeroLevel_Plan() - GetMaxProgress());
    AddLevel();
  }
  UpdateMsg();
}

void PlayerParam::AddLevel() {
  if (ShowTemp::instance) ShowTemp::instance->ShowLevelUp();
  SetInfo::HeroLevel(SetInfo::HeroLevel() + 1);
}

int PlayerParam::GetMaxProgress() const {
  return 1800 * SetInfo::HeroLevel() + 200;
}

void PlayerParam::GuideEnd() {
  // The list is opened first, as the next guide step points at a row inside it.
  Show(skillPanel, true);
  if (GuideTool* guide = GuideTool::_instance)
    if (!skills.empty() && skills.front() != nullptr)
      guide->ShowGuide(5, RectTransform::Of(skills.front()->gameObject()),
                       [this] { GuideSkillEnd(); });
}

void PlayerParam::GuideSkillEnd() {
  if (!skills.empty() && skills.front() != nullptr) skills.front()->UpdateGuide();
}

}  // namespace swarm
