#pragma once

namespace swarm {

class Scene;

namespace sim {

// A small scene that exercises the engine until the game scene exists: walkers that wander
// with the seeded random generator, a spawner that makes and destroys them through routines and
// delayed calls, and a pulse on a repeated call. Its state hash depends only on the seed.
void BuildDemoScene(Scene& scene, int seed);

}  // namespace sim
}  // namespace swarm
