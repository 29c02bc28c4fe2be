#pragma once

namespace swarm {

class Scene;

// A small arena that exercises everything the renderer draws until the game's own scene is
// plugged in (see SceneSource): tiled ground with trees and rocks, a hero who walks where the
// thumb drags, three revolving swords with trails, a ring of monsters (elites among them, and a
// boss from level 2), glowing experience orbs, sparkles, fog, and a canvas with a bar, a
// level label, a coin counter and a button.
class DemoScene {
 public:
  static void Build(Scene& scene, int level);
};

}  // namespace swarm
