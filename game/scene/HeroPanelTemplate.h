#pragma once

namespace swarm {

class PlayerParam;
class Transform;

// The hero panel of the home page (PlayerParam) built in code: the hero's level, the five
// derived stats with their icons, the hero-rank progress with its two purchases (30 gems, a
// rewarded video) and the upgrade button, and its upgrade list, a sheet over the page with one
// SkillUpdateItem row per upgrade kind and a close button.
class HeroPanelTemplate {
 public:
  // Builds both under `page`: the block "PlayerParam" in the page's left column and the list
  // "skillPanel". The maxima are the rows' attack, speed and count maxima.
  static PlayerParam* Build(Transform* page, int attackMax, int speedMax, int countMax);

  HeroPanelTemplate() = delete;
};

}  // namespace swarm
