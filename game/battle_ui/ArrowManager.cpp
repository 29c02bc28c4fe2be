/*
 * Lends a fixed set of arrows out by index: Show claims the first free one, Hide releases it, and
 * LateUpdate turns them all with one camera lookup.
 */
#include "game/battle_ui/ArrowManager.h"

#include "engine/anim/Camera.h"

namespace swarm {

ArrowManager* ArrowManager::instance = nullptr;

void ArrowManager::Awake() {
  instance = this;
  for (BoxArrows& a : arros) a.Init();
}

void ArrowManager::OnDestroy() {
  // A manager destroyed after another has registered leaves that newer registration alone.
  if (instance == this) instance = nullptr;
}

void ArrowManager::LateUpdate() {
  const Camera* camera = Camera::main();
  for (BoxArrows& a : arros) a.Update(camera);
}

int ArrowManager::Show(GameObject* target) {
  if (target == nullptr) return -1;
  for (std::size_t i = 0; i < arros.size(); ++i) {
    if (!arros[i].free()) continue;
    arros[i].target = target;
    return static_cast<int>(i);
  }
  return -1;
}

void ArrowManager::Hide(int index) {
  if (index < 0 || index >= static_cast<int>(arros.size())) return;
  arros[static_cast<std::size_t>(index)].Clear();
}

}  // namespace swarm
