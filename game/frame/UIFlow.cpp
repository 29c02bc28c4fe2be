/*
 * Each frame recomputes the position from the saved start, so offsets never add up.
 */
#include "game/frame/UIFlow.h"

#include "engine/core/Transform.h"

namespace swarm {

void UIFlow::Start() {
  mPos = transform()->position();
}

void UIFlow::Update() {
  transform()->position(mPos + Vector3::up() * addDis * add);
}

}  // namespace swarm
