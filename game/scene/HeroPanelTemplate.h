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
  // `panel` is the hero panel's block (left column of the page); `sheet` the parent of the
  // upgrade list (the page root). The maxima are the rows' attack, speed and count maxima.
  static PlayerParam* Build(Transform* panel, Transform* sheet, int attackMax, int speedMax,
                            int countMax);

  HeroPanelTemplate() = delete;
};

}  // namespace swarm
