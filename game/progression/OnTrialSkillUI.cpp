/*
 * Draws a row of skill icons from the releasers found on the hero and redraws it each time the
 * hero's onSkillChanged fires. Awake blanks the slots and subscribes, ShowSkills filters, sorts
 * and fills, and OnDestroy takes the handler off again by owner.
 */
#include "game/progression/OnTrialSkillUI.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/player/PlayerController.h"
#include "game/skills/SkillMsg2.h"
#include "game/skills/SkillReleaser.h"

namespace swarm {

void OnTrialSkillUI::Awake() {
  for (Image* icon : icons)
    if (icon) icon->gameObject()->SetActive(false);
  if (PlayerController* hero = PlayerController::instance) {
    hero->onSkillChanged.Add([this] { ShowSkills(); }, this);
    subscribed_ = true;
  }
  if (refresh) ShowSkills();
}

void OnTrialSkillUI::OnDestroy() {
  // The handler holds a raw this, so it must leave the hero's event before this object goes.
  // Nothing was added if no hero existed at Awake.
  if (!subscribed_) return;
  subscribed_ = false;
  if (PlayerController* hero = PlayerController::instance) hero->onSkillChanged.RemoveOwner(this);
}

void OnTrialSkillUI::ShowSkills() {
  std::vector<SkillReleaser*> list;
  if (const PlayerController* hero = PlayerController::instance)
    for (SkillReleaser* r : hero->GetComponents<SkillReleaser>()) {
      if (r == nullptr) continue;
      // A lent releaser answers to showTemp, a chosen one to showSkill.
      if (r->onTrial ? showTemp : showSkill) list.push_back(r);
    }
  // Stable: equal levels keep the order the hero took them in.
  std::stable_sort(list.begin(), list.end(), [](const SkillReleaser* x, const SkillReleaser* y) {
    return x->level > y->level;
  });
  MLog::Log("更新技能列表==>" + std::to_string(list.size()) + "==>" + std::to_string(icons.size()));
  releasers.assign(list.begin(), list.end());
  for (std::size_t i = 0; i < icons.size(); ++i) {
    Image* icon = icons[i];
    if (icon == nullptr) continue;
    if (i >= list.size()) {
      icon->gameObject()->SetActive(false);
      continue;
    }
    const SkillReleaser* r = list[i];
    const SkillMsg2* record = r->skilldata2;
    if (record != nullptr && record->iconName) icon->sprite("Skill/" + *record->iconName);
    // The slot index is not reused: if the second of three entries is an ended trial, slots 0 and
    // 2 show with a gap between them.
    if (r->onTrial && !r->tryUsing) {
      icon->gameObject()->SetActive(false);
      continue;
    }
    icon->gameObject()->SetActive(true);
    // Levels are stored from 0, so level 0 reads "Lv.1".
    if (i < texts.size() && texts[i] != nullptr)
      texts[i]->text("Lv." + std::to_string(r->level + 1));
  }
}

}  // namespace swarm
