#pragma once

#include <string>

namespace swarm {

class SkillManager;

// Builds the skill catalogue's object "SkillManager" and ties the player-stat table to the
// monster table (the boss and elite hit points follow PlayerMessage::Default_Attack). Values
// come from assets/data/skills_scene.json.
class BuildSkills {
 public:
  struct Values {
    // Skill granted as a 20 s trial by the key A.
    int testID = 116;

    template <class V>
    void Fields(V& v) {
      v("testID", testID);
    }
  };

  static constexpr const char* kValuesPath = "data/skills_scene.json";

  // Reads the values (DataError naming file, record and field).
  static Values Load(const std::string& path = kValuesPath);

  // Loads the values and builds into the current scene; meant for the scene's construction
  // batch, before the root's Start (which initialises the catalogue) runs.
  static SkillManager* Build(const std::string& path = kValuesPath);
  static SkillManager* Build(const Values& values);

  BuildSkills() = delete;
};

}  // namespace swarm
