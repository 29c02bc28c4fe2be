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
}

void OnTrialSkillUI::Start() {
  if (PlayerController* hero = PlayerController::instance) {
    hero->onSkillChanged.Add([this] { ShowSkills(); }, this);
    hero_ = hero;
  }
  if (refresh) ShowSkills();
}

void OnTrialSkillUI::OnDestroy() {
  if (PlayerController* hero = hero_.get()) hero->onSkillChanged.RemoveOwner(this);
}

void OnTrialSkillUI::ShowSkills() {
  releasers.clear();
  if (PlayerController* hero = PlayerController::instance) {
    for (SkillReleaser* r : hero->GetComponents<SkillReleaser>()) {
      if (!r->skilldata2) continue;
      if (!showSkill && !r->onTrial) continue;
      if (!showTemp && r->onTrial) continue;
      releasers.push_back(r);
    }
  }
  std::stable_sort(
      releasers.begin(), releasers.end(),
      [](const SkillReleaser* a, const SkillReleaser* b) { return a->level > b->level; });
  MLog::Log("更新技能列表==>" + std::to_string(releasers.size()) + "==>" +
            std::to_string(icons.size()));
  for (std::size_t i = 0; i < icons.size(); ++i) {
    Image* icon = icons[i];
    if (!icon) continue;
    if (i >= releasers.size()) {
      icon->gameObject()->SetActive(false);
      continue;
    }
    const SkillReleaser* r = releasers[i];
    icon->sprite("Skill/" + r->skilldata2->IconName());
    if (r->onTrial && !r->tryUsing) {
      icon->gameObject()->SetActive(false);
      continue;
    }
    icon->gameObject()->SetActive(true);
    if (i < texts.size() && texts[i]) texts[i]->text("Lv." + std::to_string(r->level + 1));
  }
}

}  // namespace swarm
