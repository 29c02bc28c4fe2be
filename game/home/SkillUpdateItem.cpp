/*
 * Drives one upgrade row from the level kept in SetInfo. UpdateLevel turns the stored level into
 * the row's texts, price and button state, and runs on enable, on every coin change and after each
 * raise. A coin purchase, a finished video and the guide all meet in AddCount, which reports the
 * upgrade and reaches RaiseLevel, through the UpLevel routine when the row is visible. RaiseLevel
 * writes the new level and then reads it back. The row is subscribed from Awake until OnDestroy or
 * its destructor.
 */
#include "game/home/SkillUpdateItem.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/NumberText.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/home/CoinRecord.h"
#include "game/home/SkillUpdateType.h"
#include "game/persist/SetInfo.h"
#include "game/services/AdManager.h"
#include "game/services/AdjustManager.h"
#include "game/services/UploadTool.h"
#include "game/skills/PlayerMessage.h"

namespace swarm {
namespace {

// VideoAdEnum values of the five kinds (UPDATE_SKILL_Power, _Spweed, _Range, _Life, _Offline).
constexpr int kVideoTypes[5] = {3, 4, 27, 10, 28};
constexpr float kRise = 300.0f;

void SetText(Text* text, const std::string& value) {
  if (text != nullptr) text->text(value);
}

// "a -> <color=#00FF5D>b</color>", the separator as the kind shows it.
std::string Arrow(const std::string& from, const std::string& to, bool wide) {
  return from + (wide ? " ->  <color=#00FF5D>" : " -> <color=#00FF5D>") + to + "</color>";
}

}  // namespace

void SkillUpdateItem::Awake() {
  if (upLevel != nullptr) {
    def = upLevel->color();
    // Same colour with zero alpha, so the label fades without changing hue.
    end = def;
    end.a = 0.0f;
  }
  // The buttons hold a handle instead of a raw pointer, so a tap after the row is gone finds null
  // and does nothing.
  Handle<SkillUpdateItem> self(this);
  if (button_Video != nullptr)
    button_Video->onClick.Add([self] {
      if (SkillUpdateItem* row = self.get()) row->OnVideoClicked();
    });
  if (button_Coin != nullptr)
    button_Coin->onClick.Add([self] {
      if (SkillUpdateItem* row = self.get()) row->OnCoinClidked();
    });
  if (AdManager* ads = AdManager::_instance) ads->SubscribeRewarded(this);
  // The row is passed as owner because Unsubscribe removes this listener by owner.
  SetInfo::OnCoinChanged.Add([this](int o, int n) { ChangedCoin(o, n); }, this);
  subscribed_ = true;
  if (type >= 0 && type < 5) videoType = kVideoTypes[type];
  if (button_Video != nullptr) button_Video->gameObject()->SetActive(false);
}

void SkillUpdateItem::OnEnable() {
  if (upLevel != nullptr) upLevel->enabled(false);
  if (button_Coin != nullptr) button_Coin->interactable(SetInfo::Coin_Count() >= needCoin);
  UpdateLevel();
}

void SkillUpdateItem::OnDestroy() {
  Unsubscribe();
}

// Covers a row that goes away without OnDestroy; after a normal OnDestroy the subscribed_ flag
// makes this call do nothing.
SkillUpdateItem::~SkillUpdateItem() {
  Unsubscribe();
}

void SkillUpdateItem::Unsubscribe() {
  if (!subscribed_) return;
  // The store's and the ad wrapper's notifications outlive the row.
  SetInfo::OnCoinChanged.RemoveOwner(this);
  if (AdManager* ads = AdManager::_instance) ads->UnsubscribeRewarded(this);
  subscribed_ = false;
}

int SkillUpdateItem::StoredLevel() const {
  switch (static_cast<SkillUpdateType>(type)) {
    case SkillUpdateType::attack:
      return SetInfo::Skill_Power_Level();
    case SkillUpdateType::speed:
      return SetInfo::Skill_Speed_Level();
    case SkillUpdateType::range:
      return SetInfo::Skill_PickRange_Level();
    case SkillUpdateType::life:
      return SetInfo::Skill_Life_Level();
    case SkillUpdateType::offline:
      return SetInfo::Skill_Offline_Level();
  }
  // For an unknown type the row's own level stands in for the stored one, so SaveData sees no
  // difference and writes nothing.
  return curryLevel;
}

void SkillUpdateItem::StoreLevel(int level) const {
  switch (static_cast<SkillUpdateType>(type)) {
    case SkillUpdateType::attack:
      SetInfo::Skill_Power_Level(level);
      break;
    case SkillUpdateType::speed:
      SetInfo::Skill_Speed_Level(level);
      break;
    case SkillUpdateType::range:
      SetInfo::Skill_PickRange_Level(level);
      break;
    case SkillUpdateType::life:
      SetInfo::Skill_Life_Level(level);
      break;
    case SkillUpdateType::offline:
      SetInfo::Skill_Offline_Level(level);
      break;
  }
}

int SkillUpdateItem::MaxLevel() const {
  switch (static_cast<SkillUpdateType>(type)) {
    case SkillUpdateType::attack:
      return attack_MaxLevel;
    case SkillUpdateType::speed:
      return speed_MaxLevel;
    default:
      // Range, life and offline share this one limit.
      return count_MaxLevel;
  }
}

int SkillUpdateItem::GetCoinExpend(int level, int /*plan*/) const {
  // Level 0 costs 600, level 1 2400, level 2 4200. At the default maximum of 1000000 the result is
  // 1800000600, which still fits a 32-bit int.
  return 1800 * level + 600;
}

int SkillUpdateItem::GetNeedCoin() {
  // UpdateLevel leaves a positive price below the maximum; zero means the maximum, or that
  // UpdateLevel has not run yet.
  if (needCoin > 0) return needCoin;
  if (type < 0 || type > 4) return GetCoinExpend(curryLevel, 0);
  // The price past the maximum, read without taking the stored level as the row's own: the row
  // keeps curryLevel one below it, so a purchase there stores nothing new.
  return GetCoinExpend(StoredLevel(), 0);
}

void SkillUpdateItem::UpdateLevel() {
  const int level = StoredLevel();
  if (level < MaxLevel()) {
    curryLevel = level;
    needCoin = GetCoinExpend(level, 0);
  } else {
    // Keeping one below the stored level makes a further raise land on the level already stored,
    // and keeps the label steady: with a maximum of 10, stored levels 9 and 10 both show "Lv.10".
    curryLevel = level - 1;
    needCoin = 0;
  }
  std::string line;
  // Current values come from PlayerMessage, but the steps added for the next level (10, 0.05, 0.1
  // and 50) are written here, so a change to the growth per level must be made here as well.
  switch (static_cast<SkillUpdateType>(type)) {
    case SkillUpdateType::attack: {
      const float now = PlayerMessage::Default_Attack();
      line = Arrow(NumberText::Fixed(now, 0), NumberText::Fixed(now + 10.0f, 0), false);
      break;
    }
    case SkillUpdateType::speed: {
      const float now = PlayerMessage::Default_MoveSpeed();
      line = Arrow(NumberText::Fixed(now, 2), NumberText::Fixed(now + 0.05f, 2), false);
      break;
    }
    case SkillUpdateType::range: {
      const float now = PlayerMessage::PickRange();
      line = Arrow(NumberText::Fixed(now, 1), NumberText::Fixed(now + 0.1f, 1), true);
      break;
    }
    case SkillUpdateType::life: {
      const int now = PlayerMessage::Default_HP();
      line = Arrow(std::to_string(now), std::to_string(now + 50), false);
      break;
    }
    case SkillUpdateType::offline:
      // Computed from the stored level alone: level 0 shows 25 -> 50, level 2 shows 75 -> 100.
      line = Arrow(std::to_string(25 + 25 * level), std::to_string(50 + 25 * level), false);
      break;
  }
  SetText(text_Msg, line);
  SetText(text_Price, std::to_string(needCoin));
  SetText(text_Level, "Lv." + std::to_string(curryLevel + 1));
  const bool affordable = SetInfo::Coin_Count() >= needCoin;
  if (button_Coin != nullptr) button_Coin->interactable(affordable);
  if (GameObject* dot = point.get()) dot->SetActive(affordable);
}

void SkillUpdateItem::SaveData() {
  if (StoredLevel() != curryLevel) StoreLevel(curryLevel);
}

// Charges first, then raises the level. The balance is not tested here; the method relies on
// button_Coin being interactable only while the coins cover needCoin. With 3000 coins at stored
// level 1 the price is 2400, 600 remain, and the next price of 4200 turns the button off.
void SkillUpdateItem::OnCoinClidked() {
  if (AdjustManager* adjust = AdjustManager::Instance) adjust->LevelUpProperty();
  // Price and balance are read once, so the report, the spent total and the new balance agree even
  // if a coin change refreshes needCoin on the way.
  const int price = needCoin;
  const int before = SetInfo::Coin_Count();
  UploadTool::UploadNivoEvent(NivoEventType::资源模块_资源变化,
                              CoinRecord("消耗", price, before, before - price, "属性升级"));
  SetInfo::MinusCoins(SetInfo::MinusCoins() + price);
  SetInfo::Coin_Count(before - price);
  if (button_Coin != nullptr) button_Coin->interactable(SetInfo::Coin_Count() >= needCoin);
  AddCount();
}

void SkillUpdateItem::OnVideoClicked() {
  if (AdManager* ads = AdManager::_instance) ads->ShowRewardVideo(videoType);
  UploadTool::Upload(UploadType::video_start, ReportType());
}

EventType SkillUpdateItem::ReportType() const {
  switch (static_cast<SkillUpdateType>(type)) {
    case SkillUpdateType::speed:
      return EventType::home_skill_speed;
    case SkillUpdateType::range:
      return EventType::home_skill_range;
    case SkillUpdateType::life:
      return EventType::home_skill_life;
    case SkillUpdateType::offline:
      return EventType::home_skill_offline;
    // Attack, like any unknown type, reports as home_skill_attack.
    default:
      return EventType::home_skill_attack;
  }
}

// Reports before raising, so curryLevel + 1 is the level being reached. No coins are taken here,
// which is why videos and the guide can use it for free levels.
void SkillUpdateItem::AddCount() {
  UploadTool::UploadNivoEvent(NivoEventType::属性升级_升级属性,
                              "主页入口," + (text_Title ? text_Title->text() : std::string()) +
                                  "," + std::to_string(curryLevel + 1) + ",false");
  // A hidden row cannot run a routine; the level still comes (a video may pay it while the
  // list is closed), only the rising label is left out.
  if (!gameObject()->activeInHierarchy()) {
    RaiseLevel();
    return;
  }
  // A purchase during the rise of the last one starts the label over instead of leaving two
  // routines moving it.
  if (upLevelRoutine_) StopCoroutine(upLevelRoutine_);
  upLevelRoutine_ = StartCoroutine(UpLevel());
}

// The order matters: SaveData has to write before UpdateLevel reads, or the old level would come
// back and undo the raise. From stored level 4, curryLevel becomes 5, 5 is stored, and UpdateLevel
// sets the price to 9600. At the maximum nothing is written and UpdateLevel sets curryLevel one
// lower again.
void SkillUpdateItem::RaiseLevel() {
  curryLevel += 1;
  needCoin = GetCoinExpend(curryLevel, 0);
  SetText(text_Price, std::to_string(needCoin));
  SaveData();
  UpdateLevel();
}

Routine SkillUpdateItem::UpLevel() {
  // Done before the first wait, so stopping the routine in mid-rise cuts only the label short; the
  // level is already stored.
  RaiseLevel();
  if (upLevel == nullptr) co_return;
  Transform* label = upLevel->transform();
  label->localPosition(Vector3::zero());
  upLevel->color(def);
  upLevel->enabled(true);
  float t = 0.0f;
  while (true) {
    co_await NextFrame();
    // Runs from 0 to 1 in half a second of game time; at 0.25 s the label is at 150 of its 300
    // units.
    t += 2.0f * Time::deltaTime();
    label->localPosition(Vector3(0.0f, kRise * std::min(t, 1.0f), 0.0f));
    upLevel->color(Color::Lerp(def, end, t));
    if (t >= 1.0f) break;
  }
  // The last step can carry t past 1, so the final colour is set exactly here.
  upLevel->color(end);
  upLevel->enabled(false);
}

void SkillUpdateItem::UpdateGuide() {
  AddCount();
}

void SkillUpdateItem::ChangedCoin(int /*oldValue*/, int /*curry*/) {
  UpdateLevel();
}

void SkillUpdateItem::RewardVideoComplete(int purpose) {
  // The purpose is what ties a finished video to this row; results for other purposes are ignored.
  if (purpose != videoType) return;
  AddCount();
  UploadTool::Upload(UploadType::video_success, ReportType());
}

void SkillUpdateItem::RewardVideoFail(int /*purpose*/) {}

void SkillUpdateItem::RewardVideoFailedDisplayed(int /*purpose*/) {}

void SkillUpdateItem::RewardVideoDiaplayed(int /*purpose*/) {}

}  // namespace swarm
