#pragma once

#include <memory>

namespace swarm {

class Scene;

// The front ends' scene, current, on a fresh clock: the frame loop applies the input queue
// first, then advances the platform services by `realFrameSeconds` (the front end's last real
// frame time, read every frame), before any update. Shared by the desktop and the web front end.
std::unique_ptr<Scene> MakeFrontEndScene(const float& realFrameSeconds);

// The one place that decides what the front end shows: builds the start scene into `scene`
// (current, empty) for the given level. Today the demo arena (DemoScene.cpp); the game's own
// scene builder replaces that call here, and nothing else in the front end changes.
void BuildStartScene(Scene& scene, int level);

// The fixed busy scene of --bench-render (BenchScene.cpp).
void BuildBenchScene(Scene& scene);

}  // namespace swarm
