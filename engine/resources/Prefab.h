#pragma once

#include <functional>
#include <string>

namespace swarm {

class GameObject;

// A template: a name and a builder that fills a fresh object (components, children, values).
// Instantiate runs the builder inside a construction batch, so Awake and OnEnable of the copy
// run after the builder has set every field, as they would for a loaded template.
struct Prefab {
  std::string name;
  std::function<void(GameObject*)> build;
};

}  // namespace swarm
