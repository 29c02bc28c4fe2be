#include "game/battle_ui/GamePanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/frame/GameManager.h"
#include "game/frame/UIManager.h"
#include "game/player/CameraFllow.h"
#include "game/player/PlayerController.h"
#include "game/progression/CombinePanel.h"
#include "game/services/AdManager.h"

namespace swarm {

Handle<CombinePanel> GamePanel::combinePanel;

namespace {

bool HeroDead() {
  const PlayerController* player = PlayerController::instance;
  return player != nullptr && player->isdie;
}

void ShowBuffBar(bool show) {
  // The buff bar is the run controller's scene object until the buff manager takes it over.
  if (const GameManager* gm = GameManager::instance)
    if (GameObject* bar = gm->buffPanel.get()) bar->SetActive(show);
}

}  // namespace

void GamePanel::Awake() {
  BasePanel::Awake();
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
  combinePanel = nullptr;
  if (Transform* child = transform()->Find("CombinePanel"))
    combinePanel = child->gameObject()->GetComponent<CombinePanel>();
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
  if (!push || HelpShown()) return;
  if (CombineAnimating()) {
    ShowHint(false);
    return;
  }
  ShowHint(true);
  if (Input::GetMouseButtonDown(0)) {
    push = false;
    ShowHint(false);
    Time::timeScale(1.0f);
    if (CombinePanel* combine = combinePanel.get()) combine->gameObject()->SetActive(false);
  }
}

void GamePanel::OnEnter() {
  push = true;
  ShowHint(false);
  Time::timeScale(0.0f);
  BasePanel::OnEnter();
  // The level name, the coin and gem counters and the buff bar belong to the battle HUD, which
  // fills them in here once it exists.
  if (AdManager* ads = AdManager::_instance) ads->ShowBanner();
}

void GamePanel::OnPause() {
  BasePanel::OnPause();
  push = false;
  Time::timeScale(0.0f);
  isback = true;
  ShowHint(false);
}

void GamePanel::OnResume() {
  ShowHint(true);
  push = true;
  isback = false;
  BasePanel::OnResume();
  if (CameraFllow* camera = CameraFllow::instance) camera->SetCameraPlaying2();
}

void GamePanel::OnExit() {
  BasePanel::OnExit();
  push = false;
  isback = false;
}

void GamePanel::OnApplicationPause(bool paused) {
  if (paused) {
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
