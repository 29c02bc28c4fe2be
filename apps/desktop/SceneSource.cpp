#include "apps/desktop/SceneSource.h"

#include "apps/desktop/DemoScene.h"

namespace swarm {

void BuildStartScene(Scene& scene, int level) {
  DemoScene::Build(scene, level);
}

}  // namespace swarm
