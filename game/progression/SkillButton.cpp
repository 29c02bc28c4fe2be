/*
 * Charges a button from frame time and lets a press spend the full charge. Update passes timer /
 * CoolTime to SetFill, which derives the mask, the pressable state and the ready effect from that
 * one number. A press goes through a handle to ReleaseSkill, which empties the charge before
 * playing the skill. The status subscription made in Awake is dropped by OnDestroy or the
 * destructor, whichever runs first.
 */
#include "game/progression/SkillButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/frame/GameManager.h"
#include "game/player/PlayerController.h"
#include "game/progression/ShowTemp.h"
#include "game/skills/SkillFX.h"

namespace swarm {

void SkillButton::Awake() {
  Handle<SkillButton> self(this);
  if (button_skill)
    button_skill->onClick.Add([self] {
      if (SkillButton* b = self.get()) b->ReleaseSkill();
    });
  if (test) {
    if (button_skill) button_skill->interactable(true);
    return;
  }
  // The test branch has returned by now, so a test button holds no subscription and Unsubscribe
  // has nothing to remove.
  if (GameManager* gm = GameManager::instance) {
    gm->OnStatusChanged.Add(
        [self](GameStatus previous, GameStatus current) {
          if (SkillButton* b = self.get()) b->OnStatusChanged(previous, current);
        },
        this);
    subscribed_ = true;
  }
  if (button_skill) button_skill->interactable(false);
  ShowFx(false);
}

void SkillButton::OnEnable() {
  if (test) return;
  const GameManager* gm = GameManager::instance;
  max = gm ? gm->maxSkillExp : 0;
  // The timer is left alone, so a full charge turns the button back on at the next SetFill.
  if (curry < max) {
    if (button_skill) button_skill->interactable(false);
    ShowFx(false);
  }
}

void SkillButton::Update() {
  if (test) return;
  const PlayerController* player = PlayerController::instance;
  if (player && player->skillFX && player->skillFX->animing) return;
  timer += Time::deltaTime();
  // The ratio is not clamped: with CoolTime 30, 45 s gives 1.5, which still counts as full. A
  // CoolTime of 0 or less skips the division and is full at once.
  SetFill(CoolTime > 0.0f ? timer / CoolTime : 1.0f);
}

void SkillButton::Unsubscribe() {
  if (!subscribed_) return;
  subscribed_ = false;
  if (GameManager* gm = GameManager::instance) gm->OnStatusChanged.RemoveOwner(this);
}

void SkillButton::OnDestroy() {
  Unsubscribe();
}

SkillButton::~SkillButton() {
  Unsubscribe();
}

void SkillButton::ShowFx(bool show) {
  if (const GameManager* gm = GameManager::instance)
    if (GameObject* fx = gm->skillButtonFx.get()) fx->SetActive(show);
}

void SkillButton::SetFill(float f) {
  fill = f;
  if (mask) mask->fillAmount(f);
  const bool full = f >= 1.0f;
  if (button_skill) button_skill->interactable(full);
  ShowFx(full);
}

void SkillButton::ResetCharge() {
  timer = 0.0f;
  SetFill(0.0f);
  const GameManager* gm = GameManager::instance;
  max = gm ? gm->maxSkillExp : 0;
  curry = 0;
  if (button_skill) button_skill->interactable(false);
}

void SkillButton::ReleaseSkill() {
  if (test) {
    if (ShowTemp::instance) ShowTemp::instance->ShowSkill();
    return;
  }
  // A second press after the reset below stops here, because fill is already 0.
  if (fill < 1.0f) return;
  ResetCharge();
  if (PlayerController* player = PlayerController::instance)
    player->PlaySkill(transform(), nullptr);
  ShowFx(false);
}

void SkillButton::OnStatusChanged(GameStatus previous, GameStatus current) {
  // An inactive button ignores the change and keeps its charge.
  if (test || !gameObject()->activeInHierarchy()) return;
  if (previous == GameStatus::idle && current == GameStatus::playing) ResetCharge();
}

}  // namespace swarm
