#pragma once

namespace swarm {

class Scene;

// The one place that decides what the front end shows: builds the start scene into `scene`
// (current, empty) for the given level. Today the demo arena (DemoScene.cpp); the game's own
// scene builder replaces that call here, and nothing else in the front end changes.
void BuildStartScene(Scene& scene, int level);

// The fixed busy scene of --bench-render (BenchScene.cpp).
void BuildBenchScene(Scene& scene);

}  // namespace swarm
