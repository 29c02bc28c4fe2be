/*
 * Shows the hero's life, as a fill or as rows of pips depending on `isHero`, and the run's
 * experience as a separate fill. Life is pushed in through UpdateBar, while experience arrives
 * through the event subscribed in Awake. Both fills go through Fraction, which keeps them in
 * range.
 */
#include "game/battle_ui/HeroBar.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/GameManager.h"

namespace swarm {

void HeroBar::Awake() {
  if (extBar == nullptr) return;
  if (GameManager* gm = GameManager::instance) {
    gm->OnExpChanged.Add([this](int experience) { OnExpChanged(experience); }, this);
    subscribed_ = true;
  }
}

void HeroBar::OnDestroy() {
  Unsubscribe();
}

// Repeats the clean-up of OnDestroy; `subscribed_` makes the second call do nothing. The callback
// captures the raw `this`, so it must not outlive the bar.
HeroBar::~HeroBar() {
  Unsubscribe();
}

void HeroBar::Unsubscribe() {
  if (!subscribed_) return;
  subscribed_ = false;
  if (GameManager* gm = GameManager::instance) gm->OnExpChanged.RemoveOwner(this);
}

float HeroBar::Fraction(int part, int whole) {
  if (whole <= 0) return 0.0f;
  // The casts come before the division, which would otherwise drop the fraction: 3 of 4 gives
  // 0.75, 5 of 4 gives 1 and -1 of 4 gives 0.
  return std::clamp(static_cast<float>(part) / static_cast<float>(whole), 0.0f, 1.0f);
}

void HeroBar::OnExpChanged(int experience) {
  if (!gameObject()->activeInHierarchy() || extBar == nullptr) return;
  const GameManager* gm = GameManager::instance;
  extBar->fillAmount(gm != nullptr ? Fraction(experience, gm->GetMaxExp()) : 0.0f);
}

void HeroBar::Init(int count) {
  if (isHero) {
    if (newBar) newBar->fillAmount(1.0f);
  } else {
    for (std::size_t i = 0; i < points.size(); ++i)
      if (GameObject* p = points[i].get()) p->SetActive(static_cast<int>(i) < count);
    for (std::size_t i = 0; i < backs.size(); ++i)
      if (GameObject* b = backs[i].get()) b->SetActive(static_cast<int>(i) < count);
  }
  if (extBar) extBar->fillAmount(0.0f);
  gameObject()->SetActive(true);
}

void HeroBar::UpdateBar(int curry, int max) {
  if (isHero) {
    if (newBar) newBar->fillAmount(Fraction(curry, max));
    if (text) text->text(std::to_string(std::max(0, curry)) + "/" + std::to_string(max));
    return;
  }
  // Pips are compared by index: with a life of 2 and a maximum of 3, points 0 and 1 and backs 0 to
  // 2 are shown.
  for (std::size_t i = 0; i < points.size(); ++i)
    if (GameObject* p = points[i].get()) p->SetActive(static_cast<int>(i) < curry);
  for (std::size_t i = 0; i < backs.size(); ++i)
    if (GameObject* b = backs[i].get()) b->SetActive(static_cast<int>(i) < max);
}

void HeroBar::Delete() {
  ReturnToManager();
}

}  // namespace swarm
