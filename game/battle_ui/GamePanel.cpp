/*
 * Runs the battle HUD and the freeze-and-resume cycle of a run. OnEnter, OnPause and the help
 * button set the time scale to 0; in this code only Update sets it back to 1, on a press while
 * `push` is set. `push` says that a press is awaited, `isback` that play is covered, and `backing`
 * that the app's move to the background caused the pause. Subscriptions made in Awake and dropped
 * in OnDestroy keep the coin and gem labels current, while OnEnter reads both afresh.
 */
#include "game/battle_ui/GamePanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/devtools/TestManager.h"
#include "game/frame/GameManager.h"
#include "game/frame/UIManager.h"
#include "game/persist/LanguageManager.h"
#include "game/persist/SetInfo.h"
#include "game/player/CameraFllow.h"
#include "game/player/PlayerController.h"
#include "game/progression/BuffManager.h"
#include "game/progression/CombinePanel.h"
#include "game/services/AdManager.h"

namespace swarm {

Handle<CombinePanel> GamePanel::combinePanel;

namespace {

// With no player instance the hero counts as not dead, so the pause and help buttons still
// respond.
bool HeroDead() {
  const PlayerController* player = PlayerController::instance;
  return player != nullptr && player->isdie;
}

void ShowBuffBar(bool show) {
  // The buff bar is the buff manager's object, which the run controller holds as buffPanel.
  if (const GameManager* gm = GameManager::instance)
    if (GameObject* bar = gm->buffPanel.get()) bar->SetActive(show);
}

}  // namespace

void GamePanel::Awake() {
  BasePanel::Awake();
  // The button callbacks hold a handle rather than `this`, so a click that comes after the panel
  // is gone finds null and does nothing.
  Handle<GamePanel> self(this);
  if (button_Push)
    button_Push->onClick.Add([self] {
      if (GamePanel* p = self.get()) p->OnPushClicked();
    });
  if (button_Help)
    button_Help->onClick.Add([self] {
      if (GamePanel* p = self.get()) p->OnHelpClicked();
    });
  if (button_Help_Close)
    button_Help_Close->onClick.Add([self] {
      if (GamePanel* p = self.get()) p->OnHelpCloseClicked();
    });
  if (GameObject* help = help_Panel.get()) help->SetActive(false);
  ShowHint(false);
  // The handle is static and outlives a panel. It is cleared before the lookup, so that a panel
  // without the child does not keep one found by an earlier panel.
  combinePanel = nullptr;
  if (Transform* child = transform()->Find("CombinePanel"))
    combinePanel = child->gameObject()->GetComponent<CombinePanel>();
  Subscribe();
}

void GamePanel::OnDestroy() {
  Unsubscribe();
}

void GamePanel::Subscribe() {
  // Guards against a second subscription, which would handle each event twice.
  if (subscribed_) return;
  subscribed_ = true;
  if (PlayerController* player = PlayerController::instance)
    player->OnCoinChanged.Add([this](int value) { OnCoinChanged(value); }, this);
  // These callbacks capture the raw `this`. The owner passed as the second argument is what
  // RemoveOwner matches, so Unsubscribe must run before the panel goes away.
  SetInfo::OnGemChanged.Add([this](int, int) { OnGemChanged(); }, this);
  TestManager::HideUI_Event.Add([this](bool show) { HideUI_Event(show); }, this);
}

void GamePanel::Unsubscribe() {
  if (!subscribed_) return;
  subscribed_ = false;
  if (PlayerController* player = PlayerController::instance)
    player->OnCoinChanged.RemoveOwner(this);
  SetInfo::OnGemChanged.RemoveOwner(this);
  TestManager::HideUI_Event.RemoveOwner(this);
}

std::string GamePanel::LevelName(int levelIndex) {
  // The double remainder keeps the stage at 1 or 2 even for a negative index: 3 gives 1 + 1 = 2,
  // and -1 gives (-1 + 2) % 2 + 1 = 2.
  const int stage = (levelIndex % 2 + 2) % 2 + 1;
  return LanguageManager::GetTextByKey(LanguageManager::ChapterKey(levelIndex)) + " " +
         std::to_string(stage);
}

void GamePanel::OnCoinChanged(int value) {
  // A change that arrives while the panel is hidden is dropped here; OnEnter reads the hero's
  // coins itself.
  if (!gameObject()->activeInHierarchy()) return;
  if (coinText) coinText->text(std::to_string(value));
  // The running pulse is stopped first, or two routines would write the same scale in turn.
  StopCoroutine(pulse_);
  pulse_ = StartCoroutine(CoinPulse());
}

Routine GamePanel::CoinPulse() {
  if (CoinBar == nullptr) co_return;
  // Up to 1.3 quickly, back down more slowly, and then exactly 1.
  for (float t = 0.0f; t < 1.0f;) {
    // At 8 per second the rise takes about 0.125 s; the fall below, at 3 per second, takes about
    // 0.33 s.
    t += 8.0f * Time::deltaTime();
    CoinBar->localScale(Vector3::one() * Mathf::Lerp(1.0f, 1.3f, t));
    co_await NextFrame();
  }
  for (float t = 0.0f; t < 1.0f;) {
    t += 3.0f * Time::deltaTime();
    CoinBar->localScale(Vector3::one() * Mathf::Lerp(1.3f, 1.0f, t));
    co_await NextFrame();
  }
  CoinBar->localScale(Vector3::one());
}

void GamePanel::OnGemChanged() {
  if (!gameObject()->activeInHierarchy()) return;
  if (gemLabel) gemLabel->text(std::to_string(SetInfo::Gem_Count()));
}

void GamePanel::HideUI_Event(bool show) {
  // Only the image is switched; the button's object stays active.
  if (button_Push)
    if (auto* image = button_Push->GetComponent<Image>()) image->enabled(show);
  if (game_Level) game_Level->gameObject()->SetActive(show);
  if (CoinBar)
    if (Transform* parent = CoinBar->parent()) parent->gameObject()->SetActive(show);
  if (button_Help)
    if (auto* image = button_Help->GetComponent<Image>())
      image->color(show ? Color::white() : Color::clear());
}

void GamePanel::ShowHint(bool show) {
  if (GameObject* hint = go.get()) hint->SetActive(show);
}

bool GamePanel::CombineAnimating() {
  const CombinePanel* combine = combinePanel.get();
  return combine != nullptr && combine->animing;
}

bool GamePanel::HelpShown() const {
  const GameObject* help = help_Panel.get();
  return help != nullptr && help->activeSelf();
}

void GamePanel::Update() {
  // The help page is tested before the input, so the press that closes it or lands on it cannot
  // resume the run while it is shown.
  if (!push || HelpShown()) return;
  if (CombineAnimating()) {
    ShowHint(false);
    return;
  }
  ShowHint(true);
  if (Input::GetMouseButtonDown(0)) {
    // Cleared on the resuming press, so later presses during play return at the top of Update.
    push = false;
    ShowHint(false);
    Time::timeScale(1.0f);
    if (CombinePanel* combine = combinePanel.get()) combine->gameObject()->SetActive(false);
  }
}

void GamePanel::OnEnter() {
  push = true;
  const PlayerController* player = PlayerController::instance;
  if (coinText) coinText->text(std::to_string(player ? player->own_Coin_Count : 0));
  ShowHint(false);
  // Play stays frozen until Update sees a press; `push` was set above for that.
  Time::timeScale(0.0f);
  BasePanel::OnEnter();
  const GameManager* gm = GameManager::instance;
  if (game_Level) game_Level->text(LevelName(gm ? gm->levelIndex : 0));
  if (BuffManager* buffs = BuffManager::instance) buffs->Show();
  if (AdManager* ads = AdManager::_instance) ads->ShowBanner();
  if (gemLabel) gemLabel->text(std::to_string(SetInfo::Gem_Count()));
}

void GamePanel::OnPause() {
  BasePanel::OnPause();
  // With `push` off Update returns at once, so presses meant for the covering panel cannot restart
  // the run.
  push = false;
  Time::timeScale(0.0f);
  isback = true;
  ShowHint(false);
}

void GamePanel::OnResume() {
  ShowHint(true);
  // The time scale is left alone here: the run stays at 0 until the press that Update waits for.
  push = true;
  isback = false;
  BasePanel::OnResume();
  if (CameraFllow* camera = CameraFllow::instance) camera->SetCameraPlaying2();
}

void GamePanel::OnExit() {
  BasePanel::OnExit();
  if (BuffManager* buffs = BuffManager::instance) buffs->Hide();
  push = false;
  isback = false;
}

void GamePanel::OnApplicationPause(bool paused) {
  if (paused) {
    // When something already covers the run, `backing` stays false and the return to the front
    // does not call OnResume beneath the covering panel.
    if (!isback) {
      backing = true;
      OnPause();
    }
  } else if (backing) {
    backing = false;
    OnResume();
  }
}

void GamePanel::OnPushClicked() {
  if (HeroDead()) return;
  UIManager::Instance().PushPanel(UIPanelType::PausePanel);
}

void GamePanel::OnHelpClicked() {
  if (HeroDead()) return;
  ShowBuffBar(false);
  if (GameObject* help = help_Panel.get()) help->SetActive(true);
  // Set already while the page is open: Update holds back as long as HelpShown is true, then shows
  // the hint and takes the press once the page is closed.
  push = true;
  Time::timeScale(0.0f);
  isback = true;
  ShowHint(false);
}

void GamePanel::OnHelpCloseClicked() {
  ShowBuffBar(true);
  if (GameObject* help = help_Panel.get()) help->SetActive(false);
}

void GamePanel::ShowAnim() {
  if (CombinePanel* combine = combinePanel.get()) combine->OnEnter();
}

}  // namespace swarm
