/*
 * Gives a world marker a floating level label while the player is near and the marker is in view.
 * Each LateUpdate asks ShowsLabel, which also returns the distance that sets the label's scale. A
 * label is fetched once, held in levelUI while it shows, then hidden and dropped.
 */
#include "game/arena/Map.h"

#include "engine/anim/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/arena/MapManager.h"
#include "game/frame/GameManager.h"
#include "game/home/LevelUI.h"
#include "game/home/LevelUIManager.h"
#include "game/persist/SetInfo.h"

namespace swarm {

namespace {

constexpr float kLabelRange = 500.0f;
constexpr float kLabelHeight = 28.0f;

}  // namespace

void Map::Start() {
  if (flyCollider) flyCollider->enabled(false);
  if (GameObject* walls = playColliders.get()) walls->SetActive(false);
}

void Map::LateUpdate() {
  float distance = 0.0f;
  if (ShowsLabel(distance)) {
    // Fetched only when none is held, so the locked look is decided when the label appears, not on
    // each frame.
    if (levelUI.get() == nullptr && LevelUIManager::_instance != nullptr)
      levelUI = LevelUIManager::_instance->GetUI(index, Locked());
    LevelUI* label = levelUI.get();
    const Camera* camera = Camera::main();
    if (label == nullptr || camera == nullptr) return;
    const Vector3 screen =
        camera->WorldToScreenPoint(transform()->position() + Vector3(0.0f, kLabelHeight, 0.0f));
    const float scale = LabelScale(distance);
    label->UpdateSize(screen, Vector3(scale, scale, scale));
  } else if (LevelUI* label = levelUI.get()) {
    label->Hide();
    // Emptying the handle makes the next showing ask the pool again, with a fresh Locked result.
    levelUI.reset();
  }
}

bool Map::ShowsLabel(float& distance) const {
  distance = Mathf::Infinity;
  const MapManager* manager = MapManager::instance;
  const GameObject* hero = manager ? manager->player.get() : nullptr;
  if (hero == nullptr) return false;
  const Vector3 position = transform()->position();
  distance = Vector3::Distance(hero->transform()->position(), position);
  return distance < kLabelRange && GameManager::instance &&
         GameManager::instance->IsInView(position);
}

bool Map::Locked() const {
  // With Game_Level at 3, markers 0 to 3 are open and 4 is locked.
  return SetInfo::Game_Level() < index;
}

float Map::LabelScale(float distance) {
  // Gives 1 at distance 10, 0.5 at 260 and 0.02 at 500, so it stays positive within the label
  // range.
  return (510.0f - distance) / 500.0f;
}

}  // namespace swarm
