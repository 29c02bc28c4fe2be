/*
 * Drives one marker each frame: the target decides whether the image shows, and the two screen
 * points decide the rotation.
 */
#include "game/battle_ui/BoxArrows.h"

#include "engine/anim/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Image.h"
#include "game/frame/GameManager.h"

namespace swarm {

void BoxArrows::Init() {
  if (arrowImg == nullptr && arrow != nullptr)
    arrowImg = arrow->gameObject()->GetComponentInChildren<Image>(true);
  if (arrowImg) arrowImg->enabled(false);
}

float BoxArrows::Angle(float fromX, float fromY, float toX, float toY) {
  // The 90 is taken off because the arrow points up at rotation 0: a target straight above gives
  // 90 − 90 = 0, one directly to the right 0 − 90 = -90.
  float angle = Mathf::Atan2(toY - fromY, toX - fromX) * 180.0f / 3.1415927f - 90.0f;
  if (angle > 180.0f) angle -= 360.0f;
  return angle;
}

void BoxArrows::Update(const Camera* camera) {
  const GameObject* go = target.get();
  if (go == nullptr) {
    if (arrowImg) arrowImg->enabled(false);
    return;
  }
  const Vector3 at = go->transform()->position();
  const GameManager* gm = GameManager::instance;
  // Without a game manager the target counts as out of view, so the marker shows.
  const bool inView = gm != nullptr && gm->IsInView(at);
  if (arrowImg) arrowImg->enabled(!inView);
  if (camera == nullptr || arrow == nullptr) return;
  const Vector3 q = camera->WorldToScreenPoint(at);
  const Vector3 a = arrow->position();
  arrow->rotation(Quaternion::Euler(0.0f, 0.0f, Angle(a.x, a.y, q.x, q.y)));
}

void BoxArrows::Clear() {
  target.reset();
  if (arrowImg) arrowImg->enabled(false);
}

}  // namespace swarm
