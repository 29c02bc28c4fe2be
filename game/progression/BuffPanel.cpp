/*
 * Presents one capsule's buff and pays it out in a big or a small form. OnEnter copies the
 * spawner's buffItem into mtype, and from then on the texts, the icon, the reward and the reported
 * events all depend on whether mtype lies in the unique-skill range. The video button only asks
 * for an ad, and the grant waits for RewardVideoComplete with the same purpose. Continue grants
 * the small form at once, provided OnEnter set free_. Both grants leave through Close, and OnExit
 * hands control back to the run.
 */
#include "game/progression/BuffPanel.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/enemies/EnemySpwan.h"
#include "game/frame/GameManager.h"
#include "game/frame/UIManager.h"
#include "game/persist/LanguageKey.h"
#include "game/persist/LanguageManager.h"
#include "game/persist/SetInfo.h"
#include "game/player/Joystick.h"
#include "game/progression/BuffManager.h"
#include "game/progression/CombineIconsTool.h"
#include "game/progression/NewLevelUpPanel.h"
#include "game/progression/SkillMsgUI.h"
#include "game/services/AdJustEventEnum.h"
#include "game/services/AdManager.h"
#include "game/services/AdjustManager.h"
#include "game/services/EventType.h"
#include "game/services/UploadTool.h"
#include "game/services/UploadType.h"
#include "game/services/VideoAdEnum.h"
#include "game/skills/SkillManager.h"
#include "game/skills/SkillMessage.h"
#include "game/skills/SkillMsg2.h"

namespace swarm {
namespace {

using A = AdJustEventEnum;

// Both ends belong to the range. Skill IDs and event types are reached by offset from the first
// value, so the purposes between these two must stay contiguous and in the same order as the
// skills.
constexpr int kFirstUnique = static_cast<int>(VideoAdEnum::BUFF_UniqueSkill_Thunderbolt);
constexpr int kLastUnique = static_cast<int>(VideoAdEnum::BUFF_UniqueSkill_SwordRain);
constexpr const char* kAdText = "0,BUFF_UniqueSkill";

std::string Lang(int key) {
  return LanguageManager::GetTextByKey(static_cast<LanguageKey>(key));
}

void SetText(swarm::Text* label, const std::string& text) {
  if (label) label->text(text);
}

void Show(Button* button, bool show) {
  if (button) button->gameObject()->SetActive(show);
}

// Maps a purpose to its upload event by offset: purpose 18 is two past the first unique skill, so
// it gives the event two past the Thunderbolt one. This holds only while EventType lists the
// skills in the order of VideoAdEnum. A purpose outside the range reports the life event.
EventType VideoEvent(int mtype) {
  if (mtype < kFirstUnique || mtype > kLastUnique) return EventType::drop_buff_life;
  return static_cast<EventType>(static_cast<int>(EventType::drop_Skill_UniqueSkill_Thunderbolt) +
                                mtype - kFirstUnique);
}

}  // namespace

void BuffPanel::Awake() {
  BasePanel::Awake();
  // The click handlers capture a handle instead of this and test it on each click, so a click that
  // comes after the panel is gone does nothing.
  Handle<BuffPanel> self(this);
  if (button_video)
    button_video->onClick.Add([self] {
      if (BuffPanel* p = self.get()) p->OnVideo();
    });
  if (button_goon)
    button_goon->onClick.Add([self] {
      if (BuffPanel* p = self.get()) p->OnGoOn();
    });
  if (AdManager* ads = AdManager::_instance) {
    ads->SubscribeRewarded(this);
    // Remembered so that OnDestroy removes only a subscription that was really made, since there
    // may be no ad manager at this point.
    subscribed_ = true;
  }
}

// Also called by the destructor. Clearing subscribed_ makes the second pass do nothing, and the
// instance is tested again because the ad manager may be gone before the panel.
void BuffPanel::OnDestroy() {
  if (subscribed_ && AdManager::_instance) AdManager::_instance->UnsubscribeRewarded(this);
  subscribed_ = false;
}

BuffPanel::~BuffPanel() {
  OnDestroy();
}

// Everything outside the unique range counts as the life refill, so an unexpected purpose falls
// back to healing instead of producing a wrong skill ID.
bool BuffPanel::IsLife() const {
  return mtype < kFirstUnique || mtype > kLastUnique;
}

// With mtype 18 this gives 116 + 18 - 16 = 118.
int BuffPanel::SkillId() const {
  return IsLife() ? 0 : EnemySpwan::kFirstUniqueSkill + mtype - kFirstUnique;
}

void BuffPanel::OnEnter() {
  const EnemySpwan* spawner = EnemySpwan::instance;
  // mtype has to be set before anything else here, because IsLife and SkillId work from it.
  // Without a spawner the panel offers the life refill.
  mtype = spawner ? spawner->buffItem : EnemySpwan::kBuffLife;
  Show(button_video, true);
  Show(button_goon, true);
  SetText(timeLabel, Lang(118));
  // Exactly 15 s still counts as the start of the run, and so does a missing spawner. free_ is the
  // opposite, so the small form is offered only later than that.
  isOngameStart = spawner == nullptr || spawner->GetGameTimeLength() <= kStartSeconds;
  free_ = !isOngameStart;
  if (IsLife()) {
    if (image_Icon) {
      image_Icon->sprite(icons.empty() ? std::string() : icons[0]);
      image_Icon->enabled(true);
    }
    SetText(text_msg, Lang(115));
    // The percentages are plain text, separate from kFreeLife and kVideoLife that OnGoOn and
    // RewardVideoComplete pay out. Change the label and the constant together; the "20" of the
    // skill branch is tied to kFreeSkillSeconds in the same way.
    SetText(buttonFreeLabel, free_ ? "+20%" : Lang(124));
    SetText(text_Video, "+50%");
    AdjustManager::Send(A::_2_show_restorehalflife_video_button_click);
  } else {
    if (image_Icon) {
      const SkillMsg2* skill = SkillMessage::GetMagicBuyID(SkillId());
      image_Icon->sprite(skill ? "Skill/" + skill->IconName() : std::string());
      // The trial's icon stays dim: the skill is lent, not owned.
      image_Icon->enabled(false);
    }
    SetText(text_msg, NewLevelUpPanel::GetSkillMsg(SkillId()));
    SetText(buttonFreeLabel, free_ ? "20" + Lang(127) : Lang(124));
    SetText(text_Video, Lang(118));
  }
  BasePanel::OnEnter();
  SetText(gemLabel, std::to_string(SetInfo::Gem_Count()));
  if (iconsTool) iconsTool->SetCombine(mtype);
  // The stick stays off while the offer is open; OnExit turns it on again.
  if (Joystick* joystick = Joystick::instance) joystick->ActiveJoystick(false);
  const AdManager* ads = AdManager::_instance;
  // The display of the ad button is reported only when a rewarded ad is ready to be shown.
  if (ads && ads->IsRewardedAdReady())
    UploadTool::UploadNivoADEvent(static_cast<VideoAdEnum>(mtype), NivoEventType::广告模块_展示按钮,
                                  kAdText);
}

// Grants nothing and leaves the panel open. mtype goes along as the ad's purpose, and
// RewardVideoComplete compares it with the purpose it receives.
void BuffPanel::OnVideo() {
  if (AdManager* ads = AdManager::_instance) ads->ShowRewardVideo(mtype);
  UploadTool::Upload(UploadType::video_start, VideoEvent(mtype));
  if (isOngameStart) {
    AdjustManager::Send(A::_2_starpage_props_video_button_click);
    AdjustManager::Send(A::_2_show_starpage_props_video_button_click);
    MLog::Log("开局buff");
  } else {
    AdjustManager::Send(A::_2_bosspage_award_video_button_click);
    AdjustManager::Send(A::_2_show_bosspage_award_video_button_click);
    MLog::Log("掉落buff");
  }
  UploadTool::UploadNivoADEvent(static_cast<VideoAdEnum>(mtype), NivoEventType::广告模块_点击按钮,
                                kAdText);
}

void BuffPanel::RewardVideoComplete(int purpose) {
  // A finished video for another purpose, or one that ends while this panel is not showing, must
  // not pay out here.
  if (purpose != mtype || !gameObject()->activeInHierarchy()) return;
  if (GameManager* gm = GameManager::instance) gm->total_doubleattack += 2;
  AdjustManager::Send(isOngameStart ? A::_2_play_starpage_props_video_button_click
                                    : A::_2_play_bosspage_award_video_button_click);
  if (IsLife()) {
    UploadTool::Upload(UploadType::video_success, EventType::drop_buff_life);
    if (SkillMsgUI* strip = SkillMsgUI::instance) strip->ShowSkill(Lang(115));
    // The heal travels as an event carrying a fraction of the maximum life, here 0.5. Without a
    // manager nobody is healed, yet the panel still closes.
    if (BuffManager* manager = BuffManager::instance) manager->AddHealth.Invoke(kVideoLife);
    AdjustManager::Send(A::_2_play_restorehalflife_video_button_click);
  } else {
    UploadTool::Upload(UploadType::video_success, VideoEvent(mtype));
    if (SkillManager* catalogue = SkillManager::_instance)
      catalogue->AddTempSkill(SkillId(), kVideoSkillSeconds);
  }
  Close();
}

// When free_ is false this only closes the panel, which is the case for a capsule from the first
// 15 s.
void BuffPanel::OnGoOn() {
  if (free_) {
    if (IsLife()) {
      if (BuffManager* manager = BuffManager::instance) manager->AddHealth.Invoke(kFreeLife);
    } else if (SkillManager* catalogue = SkillManager::_instance) {
      catalogue->AddTempSkill(SkillId(), kFreeSkillSeconds);
    }
  }
  Close();
}

void BuffPanel::Close() {
  // Only our own place: popping under another panel would close that one.
  UIManager& ui = UIManager::Instance();
  if (ui.TopPanel() == this) ui.PopPanel();
}

void BuffPanel::OnExit() {
  BasePanel::OnExit();
  GameManager* gm = GameManager::instance;
  if (!gm) return;
  gm->Push();
  // The stick comes back only if the run is really in play after Push, so leaving the panel in
  // another status keeps it off.
  if (gm->mStatus == GameStatus::playing)
    if (Joystick* joystick = Joystick::instance) joystick->ActiveJoystick(true);
}

}  // namespace swarm
