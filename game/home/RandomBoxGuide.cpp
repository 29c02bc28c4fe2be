/*
 * Runs the free box as a fixed sequence: OnEnter draws the skill and resets the page, OpenBox
 * starts the opening, and AnimEnd grants the skill and offers the way out. The skill stays in its
 * member from entry to AnimEnd, so the card and the grant match. Drawing, opening and granting
 * themselves are done by RandomBoxDraw.
 */
#include "game/home/RandomBoxGuide.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/SoundManager.h"
#include "game/frame/UIManager.h"
#include "game/home/RandomBoxDraw.h"

namespace swarm {
namespace {

void SetActive(const Handle<GameObject>& go, bool value) {
  if (GameObject* g = go.get()) g->SetActive(value);
}

void SetActive(Button* b, bool value) {
  if (b != nullptr) b->gameObject()->SetActive(value);
}

void Click() {
  if (SoundManager::_instance) SoundManager::_instance->ClickButton();
}

}  // namespace

void RandomBoxGuide::Awake() {
  BasePanel::Awake();
  if (button_Video != nullptr)
    button_Video->onClick.Add(
        [this] {
          Click();
          OpenBox();
        },
        this);
  if (button_Clam != nullptr)
    button_Clam->onClick.Add(
        [] {
          Click();
          UIManager::Instance().PopPanel();
        },
        this);
  if (button_start != nullptr)
    button_start->onClick.Add(
        [this] {
          Click();
          SetActive(page_1, true);
          SetActive(page_0, false);
        },
        this);
}

void RandomBoxGuide::OnEnter() {
  BasePanel::OnEnter();
  skill = RandomBoxDraw::Draw(item, text_Button);
  // Undoes what OpenBox, AnimEnd and the start button changed, so a page entered again begins with
  // a closed box on page 0.
  SetActive(button_Video, true);
  SetActive(button_Clam, false);
  SetActive(button_Double, false);
  SetActive(bg, true);
  SetActive(page_0, true);
  SetActive(page_1, false);
  if (hand != nullptr) hand->gameObject()->SetActive(true);
  // The scale at which RandomBoxDraw::Open starts, so the box does not jump when it opens.
  if (animator != nullptr) animator->localScale(Vector3(0.6f, 0.6f, 0.6f));
}

void RandomBoxGuide::OpenBox() {
  if (hand != nullptr) hand->gameObject()->SetActive(false);
  // Hidden during the opening, so a second tap cannot restart it.
  SetActive(button_Video, false);
  SetActive(button_Double, false);
  SetActive(bg, false);
  // The page may be gone when the tween ends; the handle then gives null and AnimEnd is skipped.
  Handle<RandomBoxGuide> self(this);
  RandomBoxDraw::Open(animator, [self] {
    if (RandomBoxGuide* p = self.get()) p->AnimEnd();
  });
}

void RandomBoxGuide::AnimEnd() {
  SetActive(button_Double, true);
  SetActive(bg, true);
  SetActive(button_Clam, true);
  RandomBoxDraw::Grant(skill);
  // With the claim button at (0, -300, 0) the hand lands at (63, -500, 0).
  if (hand != nullptr && button_Clam != nullptr) {
    // The hand and the claim button share a parent.
    hand->localPosition(button_Clam->transform()->localPosition() + Vector3(63.0f, -200.0f, 0.0f));
    hand->gameObject()->SetActive(true);
  }
}

}  // namespace swarm
