#pragma once

#include <string>

namespace swarm {

class Scene;

// The one place that decides what the front end shows: builds the game's scene into `scene`
// (current, empty); with a level (0 and up) a run of it starts at once, and `show` (see
// DesktopOptions) then brings that run to one of its screens.
void BuildStartScene(Scene& scene, int level, const std::string& show = "");

// The fixed busy scene of --bench-render (BenchScene.cpp).
void BuildBenchScene(Scene& scene);

}  // namespace swarm
