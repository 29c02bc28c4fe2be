#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace swarm {

class Image;
class PlayerController;
class SkillReleaser;
class Text;

// A row of skill icons with their levels, refreshed whenever the hero's skills change
// (onSkillChanged). `showSkill` includes the skills taken for good, `showTemp` the lent ones.
// The skills shown go highest level first (equal levels keep the hero's order); slot i shows
// skill i's icon "Skill/" + iconName and, where a text exists for the slot, "Lv." and the level
// counted from 1. A lent skill whose trial has ended hides its slot; slots beyond the skills
// shown are hidden.
class OnTrialSkillUI : public Component {
 public:
  std::vector<Image*> icons;
  // May be shorter than `icons`.
  std::vector<Text*> texts;
  bool showSkill = true;
  bool showTemp = true;
  // Fill the row when it starts.
  bool refresh = false;
  // The skills of the last refresh, in slot order.
  std::vector<SkillReleaser*> releasers;

  // Hides every slot.
  void Awake() override;
  // Subscribes to the hero's skill changes; with `refresh`, fills the row.
  void Start() override;
  void OnDestroy() override;

  void ShowSkills();

 private:
  Handle<PlayerController> hero_;
};

}  // namespace swarm
