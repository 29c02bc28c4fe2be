#pragma once

#include <string>

namespace swarm {

// One demonstration of the skill preview: the catalogue skill it shows, the projectile look it
// fires ("Skill/Bullets/<bullet>"; empty: the skill's own prefabName), how long one pass runs
// before it starts over, and the hero's size in it (a form skill grows the hero).
struct SkillClip {
  int skill = 0;
  std::string bullet;
  float seconds = 4.0f;
  float heroScale = 1.0f;

  template <class V>
  void Fields(V& v) {
    v("skill", skill);
    v("bullet", bullet);
    v("seconds", seconds);
    v("heroScale", heroScale);
  }
};

}  // namespace swarm
