#include "apps/desktop/SceneSource.h"

#include <memory>

#include "engine/core/Scene.h"
#include "game/frame/GameManager.h"
#include "game/scene/GameScene.h"

namespace swarm {

void BuildStartScene(Scene& scene, int level) {
  GameSceneOptions options;
  options.tickPlatform = false;  // the front end ticks the platform services with real time
  GameScene::Build(scene, options);
  if (level < 0) return;
  // A run of the given level starts once start-up has shown the home screen, as if the start
  // button had been pressed.
  auto hook = std::make_shared<int>(0);
  *hook = scene.AddHook(FramePhase::AfterUpdate, [&scene, level, hook] {
    if (!GameManager::instance) return;
    GameManager::instance->levelIndex = level;  // the stored progress is left alone
    GameManager::instance->StartGame();
    scene.RemoveHook(*hook);
  });
}

}  // namespace swarm
