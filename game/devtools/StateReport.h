#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace swarm {

class Scene;

// The game's state in the words the tools print it: swarmblade-sim's JSON and the web page's
// test hook report the same fields, so a run in one can be compared with a run in the other.
class StateReport {
 public:
  // The member name of the top panel ("HomePanel"), its object's name for a panel of no type,
  // empty when no panel is open.
  static std::string TopPanelName();

  // Adds the running game's fields to `out`: "gameSeconds", "status", "topPanel", "hero" {x, y,
  // z}, "experience", "runLevel" and the wave spawner's record ("kills", "killsBySkill",
  // "mostAlive", "bossAt", "eliteAt") when there is a spawner. Without a run controller: the time
  // and the top panel.
  static void AddRun(nlohmann::ordered_json& out);

  // Every SetInfo preference by its property name.
  static nlohmann::ordered_json StoredValues();

  // The scene's state hash as 16 lower-case hex digits.
  static std::string Hash(const Scene& scene);

  StateReport() = delete;
};

}  // namespace swarm
