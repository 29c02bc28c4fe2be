/*
 * Offers a set of skill cards for each level gained and grants the chosen one, or all of them
 * after a video. RandomSkill fills `msg2s` and the cards by the same index, and a click or ad
 * reward turns that index or list into AddMagic calls. Continue then either runs OnEnter again for
 * the next pending level or closes the panel. `showAnim` outlives these rounds and is used up in
 * OnExit. The helpers at the top and the three static text methods build the card texts, which
 * DropSkillPanel also draws on.
 */
#include "game/progression/NewLevelUpPanel.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/NumberText.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle_ui/GamePanel.h"
#include "game/frame/GameManager.h"
#include "game/frame/UIManager.h"
#include "game/home/GuideTool.h"
#include "game/persist/LanguageKey.h"
#include "game/persist/LanguageManager.h"
#include "game/persist/SetInfo.h"
#include "game/player/Joystick.h"
#include "game/player/PlayerController.h"
#include "game/services/AdJustEventEnum.h"
#include "game/services/AdManager.h"
#include "game/services/AdjustManager.h"
#include "game/services/RevivewTool.h"
#include "game/services/UploadTool.h"
#include "game/skills/SkillItem.h"
#include "game/skills/SkillManager.h"
#include "game/skills/SkillMessage.h"
#include "game/skills/SkillMsg2.h"

namespace swarm {
namespace {

constexpr float kCardGap = 220.0f;

// Row of the skill text table that names each of the skills 100..115.
constexpr int kTextRow[16] = {3, 7, 8, 9, 10, 15, 19, 18, 16, 0, 1, 2, 4, 5, 6, 17};

// Tries the player's language first and falls back to the first column when that one is missing or
// empty. A row outside the table reads "Coin"; a row without texts gives an empty string.
std::string DescribeText(int row) {
  const auto& datas = SkillMessage::datas;
  if (row < 0 || row >= static_cast<int>(datas.size())) return "Coin";
  const auto& describe = datas[static_cast<std::size_t>(row)].describe;
  const int column = LanguageManager::index;
  if (column >= 0 && column < static_cast<int>(describe.size()) &&
      !describe[static_cast<std::size_t>(column)].empty())
    return describe[static_cast<std::size_t>(column)];
  return describe.empty() ? std::string() : describe.front();
}

// The second text of a row in the player's language, the amount in for the first "&".
std::string EffectText(int row, const std::string& amount) {
  const auto& datas = SkillMessage::datas;
  if (row < 0 || row >= static_cast<int>(datas.size())) return "";
  const auto& texts = datas[static_cast<std::size_t>(row)].describe2;
  const int column = LanguageManager::index;
  std::string text = column >= 0 && column < static_cast<int>(texts.size())
                         ? texts[static_cast<std::size_t>(column)]
                         : std::string();
  // An empty text here means the language has no column or nothing in it; the first column stands
  // in.
  if (text.empty() && !texts.empty()) text = texts.front();
  const std::size_t mark = text.find('&');
  // Only the first mark is replaced. An empty amount just removes it, and a text without a mark is
  // returned unchanged.
  if (mark != std::string::npos) text.replace(mark, 1, amount);
  return text;
}

void SwitchJoystick(bool on) {
  if (Joystick* joystick = Joystick::instance) joystick->ActiveJoystick(on);
}

// Sets interactable as well as visibility, because ClickedAll disables the buttons and showing
// them alone would leave them dead in the next round.
void ShowButton(Button* button, bool show) {
  if (!button) return;
  button->gameObject()->SetActive(show);
  button->interactable(show);
}

}  // namespace

std::string NewLevelUpPanel::GetSkillMsg(int id, int /*level*/) {
  if (id >= 100 && id <= 114) {
    const std::string text = DescribeText(kTextRow[id - 100]);
    // Keeps what stands before the first "&": "A&B" gives "A". Without a mark, find returns npos
    // and substr keeps the whole text.
    return text.substr(0, text.find('&'));
  }
  if (id == 115) return DescribeText(kTextRow[15]);
  // Left unset on purpose of the switch: each case assigns it and the default returns, so the
  // lookup below always has a key. A new case must assign it too.
  LanguageKey key;
  switch (id) {
    case 116:
      key = LanguageKey::技能名_1;
      break;
    case 117:
      key = LanguageKey::技能名_4;
      break;
    case 118:
      key = LanguageKey::技能名_5;
      break;
    case 119:
      key = LanguageKey::技能名_2;
      break;
    case 120:
      key = LanguageKey::技能名_3;
      break;
    case 121:
      key = LanguageKey::技能名_0;
      break;
    case 122:
      key = LanguageKey::技能名_7;
      break;
    case 123:
      key = LanguageKey::技能名_8;
      break;
    case 200:
      key = LanguageKey::技能名_6;
      break;
    default:
      return "Coin";
  }
  return LanguageManager::GetTextByKey(key);
}

// `level` is the level the hero has now, counted from 0, with a negative value for a skill not
// owned. The fixed-amount skills ignore it.
std::string NewLevelUpPanel::LevelLine(int id, int level) {
  switch (id) {
    case 113:
      return "+20%";
    case 114:
      return "+10%";
    case 200:
      return "+200";
    case 123:
      if (level <= 0) return "+1%/s";
      if (level == 1) return "+1.5%/s";
      if (level == 2) return "+2%/s";
      if (level == 3) return "+2.5%/s";
      if (level == 4) return "+3%/s";
      // From level 5 on there is no rate text, so the general form below applies: level 5 gives
      // "Lv.6".
      break;
    default:
      break;
  }
  return level < 0 ? "Lv.1" : "Lv." + std::to_string(level + 1);
}

std::string NewLevelUpPanel::EffectLine(int id) {
  // The amounts the releaser's buffs grant per take (SkillReleaser::AddBuff), in per cent.
  switch (id) {
    case 100:
    case 107:
      return EffectText(kTextRow[id - 100], "");
    case 109:
    case 110:
    case 111:
    case 112:
    case 114:
      return EffectText(kTextRow[id - 100], "10");
    case 113:
      return EffectText(kTextRow[id - 100], "20");
    default:
      break;
  }
  // The remaining ids are described by their ingredients: the names of the first two entries of
  // termID joined by " + ". A skill with no record or fewer than two entries gets an empty line.
  const SkillMsg2* record = SkillMessage::GetMagicBuyID(id);
  if (record == nullptr || record->termID.size() < 2) return "";
  return GetSkillMsg(record->termID[0]) + " + " + GetSkillMsg(record->termID[1]);
}

void NewLevelUpPanel::Awake() {
  BasePanel::Awake();
  Handle<NewLevelUpPanel> self(this);
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    if (!buttons[i]) continue;
    // Copied per button, so each handler keeps its own card index after the loop has moved on.
    const int index = static_cast<int>(i);
    buttons[i]->onClick.Add([self, index] {
      if (NewLevelUpPanel* p = self.get()) p->OnItemClicked(index);
    });
  }
  if (button_All)
    button_All->onClick.Add([self] {
      if (NewLevelUpPanel* p = self.get()) p->OnAllClicked();
    });
  if (button_ReLoad)
    button_ReLoad->onClick.Add([self] {
      if (NewLevelUpPanel* p = self.get()) p->OnReLoadClicked();
    });

  // Failures and displays are heard and ignored: the panel simply keeps waiting.
  if (AdManager* ads = AdManager::_instance) {
    // This handler captures the bare pointer, unlike the click handlers. The owner argument is
    // what RemoveOwner later matches, so Unsubscribe has to run before the panel is gone.
    ads->RewardVideoComplete.Add([this](int purpose) { RewardVideoComplete(purpose); }, this);
    ads->RewardVideoFail.Add([](int) {}, this);
    ads->RewardVideoFailedDisplayed.Add([](int) {}, this);
    ads->RewardVideoDiaplayed.Add([](int) {}, this);
    adsSubscribed_ = true;
  }

  SetInfo::OnGemChanged.Add(
      [self](int oldCount, int newCount) {
        if (NewLevelUpPanel* p = self.get()) p->ChangeGem(oldCount, newCount);
      },
      this);
  gemSubscribed_ = true;
  // The run status notification carries nothing this panel acts on.
}

// Called from both OnDestroy and the destructor. Each flag is cleared as its subscriptions are
// removed, so the second call finds nothing to do.
void NewLevelUpPanel::Unsubscribe() {
  if (adsSubscribed_) {
    adsSubscribed_ = false;
    if (AdManager* ads = AdManager::_instance) {
      ads->RewardVideoComplete.RemoveOwner(this);
      ads->RewardVideoFail.RemoveOwner(this);
      ads->RewardVideoFailedDisplayed.RemoveOwner(this);
      ads->RewardVideoDiaplayed.RemoveOwner(this);
    }
  }
  if (!gemSubscribed_) return;
  gemSubscribed_ = false;
  SetInfo::OnGemChanged.RemoveOwner(this);
}

void NewLevelUpPanel::OnDestroy() {
  Unsubscribe();
}

NewLevelUpPanel::~NewLevelUpPanel() {
  Unsubscribe();
}

// Runs when the panel is pushed and again from Continue while levels are pending. It therefore has
// to restore everything a previous round changed: buttons, cards, positions and the two
// sub-panels.
void NewLevelUpPanel::OnEnter() {
  BasePanel::OnEnter();
  // Each round uses up one pending level. With 2 pending, the first entry leaves 1, Continue
  // enters again and leaves 0, and the next Continue closes the panel.
  if (GameManager* gm = GameManager::instance) gm->needToUpdateLevel -= 1;
  RandomSkill();
  ShowButton(button_All, true);
  ShowButton(button_ReLoad, true);
  AdjustManager::Send(AdJustEventEnum::_2_show_all_award_video_button_click);
  SetCardsInteractable(true);
  SwitchJoystick(false);
  // The gem event reports changes only, so the current count is written on entry.
  if (text_Gem) text_Gem->text(std::to_string(SetInfo::Gem_Count()));
  if (GameObject* g = skillPanel.get()) g->SetActive(true);
  if (GameObject* g = doublePanel.get()) g->SetActive(false);
  for (std::size_t i = 0; i < items.size(); ++i) {
    SkillItem* card = items[i];
    if (!card) continue;
    Transform* t = card->transform();
    t->localScale(Vector3::one());
    card->gameObject()->SetActive(true);
    const Vector3 at = t->localPosition();
    // Three cards land at x = -220, 0 and 220; y and z are kept as they were.
    t->localPosition(Vector3(-kCardGap + kCardGap * static_cast<float>(i), at.y, at.z));
  }
  // A first-time player takes the first card without the video buttons, and on a later
  // level-up is shown the take-all button once, for free.
  if (GuideTool* guide = GuideTool::_instance) {
    Handle<NewLevelUpPanel> self(this);
    SkillItem* first = items.empty() ? nullptr : items.front();
    // The result decides the branch: while step 1 is shown the video buttons are hidden and step 2
    // is not tried, so the two guides never start in the same round.
    if (guide->ShowGuide(1, first ? RectTransform::Of(first->gameObject()) : nullptr, [self] {
          if (NewLevelUpPanel* p = self.get()) p->GuideSkillEnd();
        })) {
      ShowButton(button_All, false);
      ShowButton(button_ReLoad, false);
    } else if (button_All != nullptr) {
      guide->ShowGuide(2, RectTransform::Of(button_All->gameObject()), [self] {
        if (NewLevelUpPanel* p = self.get()) p->GuideAllEnd();
      });
    }
  }
  const AdManager* ads = AdManager::_instance;
  if (ads && ads->IsRewardedAdReady()) {
    for (VideoAdEnum purpose : {VideoAdEnum::RELOAD_SKILL, VideoAdEnum::TAKEALL_SKILL})
      UploadTool::UploadNivoADEvent(purpose, NivoEventType::广告模块_展示按钮,
                                    "0," + VideoAdName(purpose));
  }
}

void NewLevelUpPanel::OnExit() {
  BasePanel::OnExit();
  GameManager* gm = GameManager::instance;
  if (gm) gm->Push();
  // The status is read after Push. In any state other than playing or win the joystick stays off.
  if (gm && (gm->mStatus == GameStatus::playing || gm->mStatus == GameStatus::win))
    SwitchJoystick(true);
  MLog::Log("显示合成==>" + NumberText::Bool(showAnim));
  // Set by a card that completed a combination in any round of this visit. The animation waits
  // until the panel leaves and starts once, however many rounds completed one; the flag is then
  // cleared for the next visit.
  if (showAnim) {
    GamePanel::ShowAnim();
    showAnim = false;
  } else if (RevivewTool* review = RevivewTool::_instance) {
    review->StartReviwe();
  }
}

void NewLevelUpPanel::SetCardsInteractable(bool value) {
  for (Button* b : buttons)
    if (b) b->interactable(value);
}

// Also used by the reload reward, where it replaces the offer without touching the pending level
// count.
void NewLevelUpPanel::RandomSkill() {
  SkillManager* catalogue = SkillManager::_instance;
  if (!catalogue) {
    Debug::LogError("NewLevelUpPanel: no skill catalogue, nothing to offer");
    // With an empty list the range check in OnItemClicked rejects clicks, so a stale offer cannot
    // be taken.
    msg2s.clear();
    return;
  }
  msg2s = catalogue->GetSkills();
  // The smaller of the two counts bounds the loop, so neither extra records nor extra cards are
  // read out of range.
  const std::size_t cards = std::min(msg2s.size(), items.size());
  for (std::size_t i = 0; i < cards; ++i) ShowItem(msg2s[i], items[i]);
  for (const SkillMsg2* record : msg2s)
    if (record)
      UploadTool::UploadSkill(static_cast<int>(UploadType::skill_item_show), record->SkillID);
}

void NewLevelUpPanel::ShowItem(const SkillMsg2* record, SkillItem* card) {
  if (!record || !card) return;
  const int id = record->SkillID;
  // -1 stands for a skill not owned, also when there is no hero; LevelLine turns it into the
  // first-level text.
  const int level = PlayerController::instance ? PlayerController::instance->GetSkillLevel(id) : -1;
  card->Init(record->IconName(), GetSkillMsg(id), id, LevelLine(id, level));
  card->ShowGroup(record->combines, record->combinesLevel, record->IconName());
  card->ShowEffect(EffectLine(id));
}

void NewLevelUpPanel::OnItemClicked(int index) {
  // The buttons go non-interactable at the first take; a second tap of the same frame (or a
  // late tutorial callback) must not grant again.
  if (index < 0 || index >= static_cast<int>(msg2s.size())) return;
  if (index < static_cast<int>(buttons.size()) && buttons[static_cast<std::size_t>(index)] &&
      !buttons[static_cast<std::size_t>(index)]->interactable())
    return;
  // Disabled before anything is granted, which is what the check above relies on. OnEnter enables
  // the cards again for the next round.
  SetCardsInteractable(false);
  TempSkill = index;
  SkillMsg2* record = msg2s[static_cast<std::size_t>(index)];
  PlayerController* player = PlayerController::instance;
  if (player) player->AddMagic(record);
  UploadTool::UploadSkill(static_cast<int>(UploadType::skill_item_choose), record->SkillID);
  if (SkillManager* catalogue = SkillManager::_instance) {
    // Looked up after AddMagic, so the level just taken can complete a combination. The combined
    // skills are granted on top of the chosen one.
    const auto combined = catalogue->CombineSkill(record->SkillID);
    if (combined && !combined->empty()) {
      for (SkillMsg2* c : *combined) {
        if (player) player->AddMagic(c);
        MLog::Log("添加合成技能到玩家");
      }
      showAnim = true;
    }
  }
  Continue();
}

// Grants up to three offered records, fewer when the list is shorter. Both the video reward and
// the free tutorial step end here.
void NewLevelUpPanel::ClickedAll() {
  if (button_All) button_All->interactable(false);
  if (button_ReLoad) button_ReLoad->interactable(false);
  if (PlayerController* player = PlayerController::instance)
    for (std::size_t i = 0; i < msg2s.size() && i < 3; ++i) player->AddMagic(msg2s[i]);
  // Granted while hidden (a reward that arrives after the panel was closed): nothing to close
  // and no offer to present.
  if (gameObject()->activeInHierarchy()) Continue();
}

// Without a GameManager no level can be pending, so the panel closes.
void NewLevelUpPanel::Continue() {
  const GameManager* gm = GameManager::instance;
  if (!gm || gm->needToUpdateLevel <= 0)
    ClosePage();
  else
    OnEnter();
}

void NewLevelUpPanel::ClosePage() {
  // Only our own place: popping while another panel lies over this one would close that one.
  UIManager& ui = UIManager::Instance();
  if (ui.TopPanel() == this) ui.PopPanel();
}

void NewLevelUpPanel::OnAllClicked() {
  // Without a loaded video nothing comes back: the panel keeps waiting for another choice.
  RequestVideo(VideoAdEnum::TAKEALL_SKILL);
  AdjustManager::Send(AdJustEventEnum::_2_all_award_video_button_click);
}

void NewLevelUpPanel::OnReLoadClicked() {
  RequestVideo(VideoAdEnum::RELOAD_SKILL);
  AdjustManager::Send(AdJustEventEnum::_2_click_change_act);
  AdjustManager::Send(AdJustEventEnum::_2_show_click_change_act);
}

// The click is reported whether or not a video starts; the reward itself arrives later through
// RewardVideoComplete.
void NewLevelUpPanel::RequestVideo(VideoAdEnum purpose) {
  if (AdManager* ads = AdManager::_instance) ads->ShowRewardVideo(purpose);
  UploadTool::UploadNivoADEvent(purpose, NivoEventType::广告模块_点击按钮,
                                "0," + VideoAdName(purpose));
}

void NewLevelUpPanel::RewardVideoComplete(int purpose) {
  if (purpose == RELOAD_SKILL) {
    // A new offer makes sense only on a visible panel, so a late reload reward is dropped. The
    // take-all branch has no such test, because ClickedAll grants even when hidden.
    if (!gameObject()->activeInHierarchy()) return;
    RandomSkill();
    // The cards may have been disabled by an earlier take, and the new offer has to be clickable.
    SetCardsInteractable(true);
    UploadTool::Upload(UploadType::video_success, EventType::levelup_change);
    AdjustManager::Send(AdJustEventEnum::_2_click_play_change_video_act);
  } else if (purpose == TAKEALL_SKILL) {
    ClickedAll();
    UploadTool::Upload(UploadType::video_success, EventType::levelup_all);
    AdjustManager::Send(AdJustEventEnum::_2_all_award_screen_video_button_click);
  }
}

void NewLevelUpPanel::ChangeGem(int /*oldCount*/, int newCount) {
  if (text_Gem) text_Gem->text(std::to_string(newCount));
}

void NewLevelUpPanel::GuideSkillEnd() {
  // Takes the same path as a tap on the first card, so the checks against a double grant apply to
  // the tutorial too.
  OnItemClicked(0);
}

void NewLevelUpPanel::GuideAllEnd() {
  ClickedAll();
}

}  // namespace swarm
