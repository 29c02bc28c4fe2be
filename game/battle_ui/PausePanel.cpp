/*
 * Runs the pause page: it sizes the skill list and reads the camera zoom on entry, then turns
 * button and slider events into actions. Awake wires the controls once; OnEnter refreshes what may
 * have changed since the last opening. Continue only pops the page, while Home also ends the run.
 */
#include "game/battle_ui/PausePanel.h"

#include "engine/anim/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "game/enemies/EnemySpwan.h"
#include "game/frame/GameManager.h"
#include "game/frame/UIManager.h"
#include "game/player/PlayerController.h"
#include "game/services/NivoEventType.h"
#include "game/services/UploadTool.h"
#include "game/skills/SkillReleaser.h"

namespace swarm {

void PausePanel::Awake() {
  BasePanel::Awake();
  Handle<PausePanel> self(this);
  // Pairs a button with a member function. A button that is not set is skipped, and the handle
  // turns a click after the page is gone into nothing.
  auto wire = [self](Button* button, void (PausePanel::*action)()) {
    if (button)
      button->onClick.Add([self, action] {
        if (PausePanel* p = self.get()) (p->*action)();
      });
  };
  wire(button_Continue, &PausePanel::OnContinueClicked);
  wire(button_Home, &PausePanel::OnHomeClicked);
  wire(bt_ColorTest, &PausePanel::OnColorTest);
  wire(bt_ColorHide, &PausePanel::OnColorHide);
  if (slider_Camera)
    slider_Camera->onValueChanged.Add([self](float v) {
      if (PausePanel* p = self.get()) p->OnCameraChanged(v);
    });
}

float PausePanel::ListHeight(int skills) {
  // Adding kPerRow - 1 rounds up to whole rows: 5 skills give (5 + 3) / 4 = 2 rows, so 400 units,
  // and 4 skills give one row.
  const int rows = skills > 0 ? (skills + kPerRow - 1) / kPerRow : 0;
  return kRowHeight * static_cast<float>(rows);
}

void PausePanel::OnEnter() {
  BasePanel::OnEnter();
  const PlayerController* hero = PlayerController::instance;
  const int skills = hero ? static_cast<int>(hero->GetComponents<SkillReleaser>().size()) : 0;
  if (rect) {
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, ListHeight(skills));
    // The layout is rebuilt at once, so that the scroll position set next applies to the new
    // height. In that position 1 is the top.
    LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
  }
  if (scroll) scroll->verticalNormalizedPosition(1.0f);
  if (slider_Camera)
    if (const Camera* camera = Camera::main()) slider_Camera->value(camera->orthographicSize());
}

void PausePanel::OnContinueClicked() {
  UIManager::Instance().PopPanel();
}

void PausePanel::OnHomeClicked() {
  // The page is popped first, then the spawner stops before the hero ends, and going home comes
  // last. A missing instance skips only its own step.
  UIManager::Instance().PopPanel();
  if (EnemySpwan* spawner = EnemySpwan::instance) spawner->StopCreat();
  if (PlayerController* hero = PlayerController::instance) hero->End();
  if (GameManager* gm = GameManager::instance) gm->ToHome();
  UploadTool::UploadNivoEvent(NivoEventType::关卡模式_退出关卡, "");
}

void PausePanel::OnCameraChanged(float value) {
  if (Camera* camera = Camera::main()) camera->orthographicSize(value);
}

// The two looks exclude each other: this shows `go_Col` in place of `go_Def`, and OnColorHide
// swaps them back.
void PausePanel::OnColorTest() {
  if (GameObject* g = go_Def.get()) g->SetActive(false);
  if (GameObject* g = go_Col.get()) g->SetActive(true);
}

void PausePanel::OnColorHide() {
  if (GameObject* g = go_Def.get()) g->SetActive(true);
  if (GameObject* g = go_Col.get()) g->SetActive(false);
}

}  // namespace swarm
