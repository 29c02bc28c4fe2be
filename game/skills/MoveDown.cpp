/*
 * Restarts a short local slide on each enabling and advances it every frame.
 */
#include "game/skills/MoveDown.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace swarm {

void MoveDown::OnEnable() {
  t = 0.0f;
  transform()->localPosition(startPos);
}

void MoveDown::Update() {
  t += Time::deltaTime() * 10.0f;
  // Clamping holds endPos while t keeps growing.
  transform()->localPosition(startPos + (endPos - startPos) * Mathf::Min(t, 1.0f));
}

}  // namespace swarm
