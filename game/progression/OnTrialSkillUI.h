#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace swarm {

class Image;
class SkillReleaser;
class Text;

// A row of skill icons with their levels: the hero's skill releasers, highest level first, one
// per slot ("Skill/" + the record's iconName, the text "Lv." and the level counted from 1).
// With `showSkill` the chosen skills are listed, with `showTemp` the lent (trial) ones; a trial
// that has ended keeps its place but its slot is hidden. Slots beyond the skills are hidden.
// It refreshes whenever the hero's skills change (subscribed at creation, kept for its life).
class OnTrialSkillUI : public Component {
 public:
  // Set with the scene. `texts` may be shorter than `icons`.
  std::vector<Image*> icons;
  std::vector<Text*> texts;
  bool showSkill = true;
  bool showTemp = true;
  bool refresh = true;

  std::vector<Handle<SkillReleaser>> releasers;

  // Hides every slot, subscribes, and with `refresh` fills at once.
  void Awake() override;
  void OnDestroy() override;

  void ShowSkills();

 private:
  bool subscribed_ = false;
};

}  // namespace swarm
