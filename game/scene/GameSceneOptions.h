#pragma once

#include <string>

namespace swarm {

// How GameScene::Build sets up the scene.
struct GameSceneOptions {
  // Asset path of the scene values (SceneValues).
  std::string sceneValues = "data/scene.json";
  // Advances the platform's asynchronous services (ads, review, social) once per frame, after
  // input and before the fixed steps.
  bool tickPlatform = true;
};

}  // namespace swarm
