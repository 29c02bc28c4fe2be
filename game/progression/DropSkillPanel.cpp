/*
 * Presents one skill from a box and grants it once or twice. OnEnter picks the record into `msg2`,
 * fills the card and runs OpenBox, whose end calls AnimEnd to bring up the buttons. A plain claim
 * or a finished video both go through Take, where `taken_` lets just one of them grant and close.
 * OnExit then looks up combinations for the same `msg2`, so that pointer must stay set until the
 * panel has left.
 */
#include "game/progression/DropSkillPanel.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle_ui/GamePanel.h"
#include "game/enemies/EnemySpwan.h"
#include "game/frame/UIManager.h"
#include "game/player/PlayerController.h"
#include "game/progression/NewLevelUpPanel.h"
#include "game/services/AdJustEventEnum.h"
#include "game/services/AdManager.h"
#include "game/services/AdjustManager.h"
#include "game/services/EventType.h"
#include "game/services/UploadTool.h"
#include "game/services/UploadType.h"
#include "game/services/VideoAdEnum.h"
#include "game/skills/SkillItem.h"
#include "game/skills/SkillManager.h"
#include "game/skills/SkillMsg2.h"

namespace swarm {
namespace {

using A = AdJustEventEnum;
// The ad callback delivers its purpose as a plain int, so the enum value is converted once here
// for the comparison.
constexpr int kDouble = static_cast<int>(VideoAdEnum::DROP_DOUBLE);

void SetText(Text* label, const std::string& text) {
  if (label) label->text(text);
}

// A random one of the catalogue's fresh offers, drawn over the entries it really gave.
SkillMsg2* FreshOffer(SkillManager& catalogue) {
  // Null entries are removed before the draw, so each real offer has the same chance. The result
  // is null when nothing remains; ShowOffer and Take both accept a null `msg2`.
  std::vector<SkillMsg2*> offers = catalogue.GetSkills();
  offers.erase(std::remove(offers.begin(), offers.end(), nullptr), offers.end());
  if (offers.empty()) return nullptr;
  return offers[static_cast<std::size_t>(Random::Range(0, static_cast<int>(offers.size())))];
}

}  // namespace

void DropSkillPanel::Awake() {
  BasePanel::Awake();
  // The click handlers keep a handle and ask it for the panel at each click, so they do not rely
  // on a bare pointer staying valid.
  Handle<DropSkillPanel> self(this);
  for (Button* b : {button_Clam, button_Clam2})
    if (b)
      b->onClick.Add([self] {
        if (DropSkillPanel* p = self.get()) p->ClamSkill();
      });
  if (button_Double)
    button_Double->onClick.Add([self] {
      if (DropSkillPanel* p = self.get()) p->DoubleSkill();
    });
  if (AdManager* ads = AdManager::_instance) {
    ads->SubscribeRewarded(this);
    subscribed_ = true;
  }
}

// Runs from the engine's teardown and again from the destructor. Clearing `subscribed_` makes the
// second call do nothing.
void DropSkillPanel::OnDestroy() {
  if (subscribed_ && AdManager::_instance) AdManager::_instance->UnsubscribeRewarded(this);
  subscribed_ = false;
}

DropSkillPanel::~DropSkillPanel() {
  OnDestroy();
}

// The video button is switched through its parent, so whatever shares that parent appears and
// disappears with it. Null when the button or its parent is missing.
GameObject* DropSkillPanel::DoubleGroup() const {
  if (!button_Double) return nullptr;
  Transform* parent = button_Double->transform()->parent();
  return parent ? parent->gameObject() : nullptr;
}

void DropSkillPanel::OnEnter() {
  BasePanel::OnEnter();
  taken_ = false;
  msg2 = ChooseSkill();
  ShowOffer();
  // The claim buttons stay hidden until AnimEnd, so the card cannot be claimed through them while
  // the box is still opening.
  ShowButtons(false);
  if (item) item->transform()->localScale(Vector3::zero());
  AdjustManager::Send(A::_2_show_random_doubletreasure_ads_click);
  if (GameObject* group = DoubleGroup()) group->SetActive(true);
  StartCoroutine(OpenBox());
}

// The cases are tried in order and the first match wins: first box ever, life box, low life early
// in the run, then a random owned skill. Moving a case up changes which offer a player gets when
// several apply.
SkillMsg2* DropSkillPanel::ChooseSkill() {
  SkillManager* catalogue = SkillManager::_instance;
  if (!catalogue) {
    Debug::LogError("DropSkillPanel: no skill catalogue, nothing to offer");
    return nullptr;
  }
  PlayerController* hero = PlayerController::instance;
  EnemySpwan* spawner = EnemySpwan::instance;
  const std::vector<SkillMsg2*> none;
  const std::vector<SkillMsg2*>& owned = hero ? hero->currySkills : none;
  const int r = Random::Range(0, static_cast<int>(owned.size()));
  if (PlayerPrefs::GetInt(kGuideKey, 0) == 0) {
    // Stored in PlayerPrefs before returning, so the guaranteed first offer is not repeated in
    // later runs.
    PlayerPrefs::SetInt(kGuideKey, 1);
    MLog::Log("第一次，必定魔法飞弹");
    return catalogue->GetMagicBall();
  }
  if (spawner && spawner->DropLife) {
    // The flag is used up here, so one life box yields one life offer and the next box is chosen
    // normally.
    spawner->DropLife = false;
    MLog::Log("精英怪额外掉落的宝箱，生命低于20%");
    return catalogue->GetReLife();
  }
  // Integer form of "below 40 % of the maximum life".
  if (spawner && hero && spawner->GetGameTimeLength() <= kLowLifeSeconds &&
      hero->curryHp * 5 < hero->maxHP * 2) {
    // With maxHP 100, 39 life passes (195 < 200) and 40 does not (200 < 200).
    MLog::Log("前5分钟,生命低于40%");
    return catalogue->GetReLife();
  }
  // With no owned skills the bound check fails for any draw, which gives null instead of reading
  // past the list.
  const SkillMsg2* pick =
      r < static_cast<int>(owned.size()) ? owned[static_cast<std::size_t>(r)] : nullptr;
  SkillMsg2* record = pick ? catalogue->GetSkillByID(pick->SkillID) : nullptr;
  // No owned skill (or a null entry) to draw: the fresh offers stand in.
  if (!record) return FreshOffer(*catalogue);
  MLog::Log("看看技能等级===>" + std::to_string(record->level) + " 最高等级==>" +
            std::to_string(record->maxLevel));
  // Levels count from 0, so the top one is maxLevel - 1. With maxLevel 5, a skill at level 3 can
  // still rise (4 < 5) and one at level 4 cannot.
  if (record->level + 1 < record->maxLevel) return record;
  for (const SkillMsg2* skill : owned) {
    SkillMsg2* other = skill ? catalogue->GetSkillByID(skill->SkillID) : nullptr;
    // The same test as for the random pick, in list order: the first owned skill with room to rise
    // is taken.
    if (other && other->level < other->maxLevel - 1) return other;
  }
  return FreshOffer(*catalogue);
}

void DropSkillPanel::ShowOffer() {
  if (!msg2) return;
  const int id = msg2->SkillID;
  const PlayerController* hero = PlayerController::instance;
  const int level = hero ? hero->GetSkillLevel(id) : -1;
  // True when a single level reaches the top: maxLevel 5 and level 3 give 5 - 3 = 2. The plain
  // button then reads "Lv.Max", and AnimEnd hides the video group because a second level would
  // have no room.
  showMask = msg2->maxLevel - msg2->level == 2;
  std::string line = level < 0 ? "Lv.1" : "Lv." + std::to_string(level + 1);
  SetText(text_Button, "Lv +2");
  SetText(text_Button_L, showMask ? "Lv.Max" : "Lv +1");
  if (id == 114) {
    SetText(text_Button, "+20%");
    SetText(text_Button_L, "+10%");
    line = "+10%";
  } else if (id == 113) {
    SetText(text_Button, "+40%");
    SetText(text_Button_L, "+20%");
    line = "+20%";
  } else if (id == 200) {
    line = "+200";
  }
  if (item) {
    item->Init(msg2->IconName(), NewLevelUpPanel::GetSkillMsg(id), id, line);
    item->ShowGroup(msg2->combines, msg2->combinesLevel, msg2->IconName());
  }
  const AdManager* ads = AdManager::_instance;
  if (ads && ads->IsRewardedAdReady())
    UploadTool::UploadNivoADEvent(VideoAdEnum::DROP_DOUBLE, NivoEventType::广告模块_展示按钮,
                                  "0," + VideoAdName(VideoAdEnum::DROP_DOUBLE));
}

void DropSkillPanel::ShowButtons(bool show) {
  for (Button* b : {button_Clam, button_Clam2})
    if (b) b->gameObject()->SetActive(show);
}

// Spread over frames by co_await. Both loops count unscaled time, since scaled time would stand
// still while the game is paused. Every use of the box and the card is guarded, so with either
// unset the routine still reaches AnimEnd.
Routine DropSkillPanel::OpenBox() {
  opening_ = true;
  Transform* boxT = box ? box->transform() : nullptr;
  if (boxT) {
    box->gameObject()->SetActive(true);
    boxT->localScale(Vector3::one());
  }
  // The closed box shakes and swells...
  for (float t = 0.0f; t < kShakeSeconds; t += Time::unscaledDeltaTime()) {
    if (boxT) {
      const float k = t / kShakeSeconds;
      boxT->localRotation(
          Quaternion::Euler(0.0f, 0.0f, 10.0f * Mathf::Sin(t * 40.0f) * (1.0f - k)));
      // k runs from 0 towards 1 over 0.45 s: the swing fades from 10 degrees to none while the box
      // grows from 1 to 1.2 of its size.
      boxT->localScale(Vector3::one() * (1.0f + 0.2f * k));
    }
    co_await NextFrame();
  }
  // ...then bursts open, and the card grows out of it.
  if (boxT) box->gameObject()->SetActive(false);
  Transform* card = item ? item->transform() : nullptr;
  for (float t = 0.0f; t < kOpenSeconds; t += Time::unscaledDeltaTime()) {
    const float k = t / kOpenSeconds;
    // Ease out with a small overshoot.
    const float u = k - 1.0f;
    // u runs from -1 to 0, so s starts at 1 - 1.2 + 0.2 = 0 and ends at 1. Halfway, u = -0.5 gives
    // 1 - 0.15 + 0.05 = 0.9.
    const float s = 1.0f + 1.2f * u * u * u + 0.2f * u * u;
    if (card) card->localScale(Vector3::one() * std::max(0.0f, s));
    co_await NextFrame();
  }
  // The loop stops before k reaches 1, so the exact final size is set here.
  if (card) card->localScale(Vector3::one());
  opening_ = false;
  AnimEnd();
}

void DropSkillPanel::AnimEnd() {
  ShowButtons(true);
  if (GameObject* group = DoubleGroup()) group->SetActive(!showMask);
  // The tutorial's step 3 is offered here; it never shows.
}

void DropSkillPanel::Take(int times) {
  if (taken_) return;
  // Set before granting and popping, so no second claim or late video reward can grant again
  // during this visit.
  taken_ = true;
  if (PlayerController* hero = PlayerController::instance)
    if (msg2)
      for (int i = 0; i < times; ++i) hero->AddMagic(msg2);
  UIManager& ui = UIManager::Instance();
  if (ui.TopPanel() == this) ui.PopPanel();
}

void DropSkillPanel::ClamSkill() {
  if (taken_ || !gameObject()->activeInHierarchy()) return;
  Take(1);
  if (AdjustManager* adjust = AdjustManager::Instance) adjust->OpenBox();
}

// Only asks for the video; the two levels are granted in RewardVideoComplete. The click is
// reported even if no video can be shown.
void DropSkillPanel::DoubleSkill() {
  if (AdManager* ads = AdManager::_instance) ads->ShowRewardVideo(VideoAdEnum::DROP_DOUBLE);
  UploadTool::UploadNivoADEvent(VideoAdEnum::DROP_DOUBLE, NivoEventType::广告模块_点击按钮,
                                "0," + VideoAdName(VideoAdEnum::DROP_DOUBLE));
  AdjustManager::Send(A::_2_click_random_doubletreasure_ads_click);
}

void DropSkillPanel::RewardVideoComplete(int purpose) {
  // Other panels ask for videos through the same ad manager, so a foreign purpose is ignored, as
  // is a reward that comes when the panel is hidden or the skill already taken.
  if (purpose != kDouble || !gameObject()->activeInHierarchy() || taken_) return;
  Take(2);
  UploadTool::Upload(UploadType::video_success, EventType::levelup_double);
  AdjustManager::Send(A::_2_click_play_doublelv_video_act);
  AdjustManager::Send(A::_2_play_random_doubletreasure_ads_click);
}

void DropSkillPanel::OnExit() {
  BasePanel::OnExit();
  // Leaving may cut OpenBox short before it clears the flag itself.
  opening_ = false;
  SkillManager* catalogue = SkillManager::_instance;
  if (!catalogue || !msg2) return;
  // Asked here, after Take has added the levels, so one lookup serves both the single and the
  // double claim.
  const auto combined = catalogue->CombineSkill(msg2->SkillID);
  if (!combined || combined->empty()) return;
  PlayerController* hero = PlayerController::instance;
  for (SkillMsg2* c : *combined) {
    if (hero && c) hero->AddMagic(c);
    MLog::Log("添加合成技能到玩家");
  }
  GamePanel::ShowAnim();
}

}  // namespace swarm
