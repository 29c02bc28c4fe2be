/*
 * Decides when the random box's side button can be seen and when its two tutorial steps appear.
 * ChangeStatus starts a chain of timed calls in which Hide and Show schedule each other, while
 * AdLoaded turns show, hide and the video state into the button's scale. Separately, ChangeLevel
 * starts TutorialWait, whose guide callback is End; End starts MagnetWait, whose callback
 * MagnetEnd stores the tutorial as done. Closing the box page joins the same path through
 * VideoFinished.
 */
#include "game/home/RandomBoxButton.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/SoundManager.h"
#include "game/frame/GameManager.h"
#include "game/frame/UIManager.h"
#include "game/home/GuideTool.h"
#include "game/progression/BuffManager.h"
#include "game/services/AdManager.h"

namespace swarm {

RandomBoxButton* RandomBoxButton::instance = nullptr;

void RandomBoxButton::Awake() {
  instance = this;
}

void RandomBoxButton::Start() {
  if (GameManager* gm = GameManager::instance) {
    gm->OnStatusChanged.Add([this](GameStatus o, GameStatus c) { ChangeStatus(o, c); }, this);
    gm->OnlevelUp.Add([this](int level) { ChangeLevel(level); }, this);
  }
  if (AdManager* ads = AdManager::_instance)
    ads->RewardedLoadedEvent.Add([this] { AdLoaded(); }, this);
  subscribed_ = true;
  if (button_Show != nullptr)
    button_Show->onClick.Add(
        [this] {
          if (SoundManager::_instance) SoundManager::_instance->ClickButton();
          ShowBoxPanel();
        },
        this);
  // Until the tutorial is stored, the button stays at scale zero; End is what sets show before
  // that.
  show = PlayerPrefs::GetInt(GuideTool::kRandomBoxKey, 0) > 0;
  // A run may already be under way when the scene's first frame starts this component.
  ChangeStatus(GameStatus::idle, Playing() ? GameStatus::playing : GameStatus::idle);
}

void RandomBoxButton::OnDestroy() {
  if (instance == this) instance = nullptr;
  if (!subscribed_) return;
  subscribed_ = false;
  if (GameManager* gm = GameManager::instance) {
    gm->OnStatusChanged.RemoveOwner(this);
    gm->OnlevelUp.RemoveOwner(this);
  }
  if (AdManager* ads = AdManager::_instance) ads->RewardedLoadedEvent.RemoveOwner(this);
}

bool RandomBoxButton::Playing() {
  const GameManager* gm = GameManager::instance;
  return gm != nullptr && gm->mStatus == GameStatus::playing;
}

void RandomBoxButton::ShowButton(bool active) {
  if (button_Show != nullptr) button_Show->gameObject()->SetActive(active);
}

void RandomBoxButton::ShowBoxPanel() {
  UIManager::Instance().PushPanel(UIPanelType::RandomBoxPanel);
}

void RandomBoxButton::AdLoaded() {
  if (button_Show == nullptr) return;
  const AdManager* ads = AdManager::_instance;
  // A video loaded during the hidden phase waits for the phase to end.
  const bool visible = show && !hide && ads != nullptr && ads->IsRewardedAdReady();
  // Scale zero hides the button but leaves its object active; the object itself is switched by
  // ShowButton when the run's status changes.
  button_Show->transform()->localScale(visible ? Vector3::one() : Vector3::zero());
}

void RandomBoxButton::ChangeStatus(GameStatus /*old*/, GameStatus curry) {
  // Drops the pending Hide or Show so that two chains never run side by side. Each change to
  // playing therefore begins a fresh 60 s phase.
  CancelInvoke();
  if (curry != GameStatus::playing) {
    ShowButton(false);
    return;
  }
  hide = false;
  ShowButton(true);
  Invoke("Hide", kShownSeconds, [this] { Hide(); });
  MLog::Log(std::string("显示宝箱====》") + GameStatusName(curry));
  AdLoaded();
}

void RandomBoxButton::Hide() {
  hide = true;
  if (button_Show != nullptr) button_Show->transform()->localScale(Vector3::zero());
  // Counted from the start of the phase in ChangeStatus, Hide comes at 60 s, Show at 90 s and the
  // next Hide at 150 s.
  Invoke("Show", kHiddenSeconds, [this] { Show(); });
}

void RandomBoxButton::Show() {
  hide = false;
  AdLoaded();
  Invoke("Hide", kShownSeconds, [this] { Hide(); });
}

void RandomBoxButton::ChangeLevel(int /*level*/) {
  const GameManager* gm = GameManager::instance;
  if (gm == nullptr) return;
  if (gm->level == 1) {
    wait_ = kFirstWait;
    // A wait left over from an earlier run is stopped here, so just one TutorialWait is under way.
    StopCoroutine(tutorial_);
    tutorial_ = StartCoroutine(TutorialWait());
  } else if (wait_ >= 0) {
    // TutorialWait reads wait_ afresh on each pass, so this lengthens a wait already running: two
    // more level-ups make 30 + 15 + 15 = 60 s.
    wait_ += kLaterWait;
  }
}

Routine RandomBoxButton::TutorialWait() {
  float played = 0.0f;
  while (played < static_cast<float>(wait_)) {
    co_await NextFrame();
    if (Playing() && Time::timeScale() >= 1.0f) played += Time::deltaTime();
  }
  // The routine is about to end, so its handle is cleared and a later ChangeLevel has no finished
  // routine to stop.
  tutorial_ = Coroutine{};
  if (GuideTool* guide = GuideTool::_instance)
    guide->ShowGuide(
        6, button_Show != nullptr ? RectTransform::Of(button_Show->gameObject()) : nullptr,
        [this] { End(); });
}

void RandomBoxButton::End() {
  MLog::Log("视频完成后？");
  // The guide or a closed box page can end at any point of the rhythm, so the pending call goes
  // before the new hidden phase is scheduled.
  CancelInvoke();
  hide = true;
  if (button_Show != nullptr) button_Show->transform()->localScale(Vector3::zero());
  Invoke("Show", kHiddenSeconds, [this] { Show(); });
  StartCoroutine(MagnetWait());
  // No AdLoaded is needed here: hide keeps the button back until Show runs 30 s later and applies
  // both flags.
  show = true;
}

Routine RandomBoxButton::MagnetWait() {
  // Once the tutorial is stored, further calls of End bring no second magnet step.
  if (PlayerPrefs::GetInt(GuideTool::kRandomBoxKey, 0) > 0) co_return;
  // The first loop adds up scaled frame time while the run is playing; the second holds the guide
  // back until a playing frame at full speed.
  float played = 0.0f;
  while (played < kMagnetWait) {
    co_await NextFrame();
    if (Playing()) played += Time::deltaTime();
  }
  while (!Playing() || Time::timeScale() < 1.0f) co_await NextFrame();
  if (GuideTool* guide = GuideTool::_instance)
    guide->ShowGuide(
        7, button_Show != nullptr ? RectTransform::Of(button_Show->gameObject()) : nullptr,
        [this] { MagnetEnd(); });
}

void RandomBoxButton::MagnetEnd() {
  if (BuffManager* buffs = BuffManager::instance) buffs->Magnet(true);
  PlayerPrefs::SetInt(GuideTool::kRandomBoxKey, 1);
}

void RandomBoxButton::VideoFinished() {
  // Outside a playing run the timers are left alone, because ChangeStatus starts them when play
  // begins.
  if (Playing()) End();
}

}  // namespace swarm
