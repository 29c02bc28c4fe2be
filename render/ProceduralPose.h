#pragma once

#include <string_view>

#include "render/Mat4.h"

namespace swarm {

class GameObject;
class Renderer;

// The procedural models have no skeleton; their animation is a whole-body pose in the model's
// unit space, chosen from the state the engine reports (the Animator posing a skinned model,
// or a baked mesh player on the object) by its name and normalized time: a bob and sway for
// running, a lunge for attacks, a squash for hits, a topple for deaths, a hop for shows and
// wins, a slow breath otherwise. Objects with neither stand still.
class ProceduralPose {
 public:
  // The pose matrix for the renderer's object (identity when nothing animates it).
  static Mat4 For(const Renderer& renderer);
  // The pose for a state name at a normalized time (0..1 per cycle, growing past 1).
  static Mat4 ForState(std::string_view state, float normalizedTime);
};

}  // namespace swarm
