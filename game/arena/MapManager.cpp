/*
 * Keeps the ground near the player in endless mode and runs the opening of a level. Update moves
 * this object, and so its child tiles, unless `loading` is set. LoadLevel sets that flag and the
 * Load coroutine clears it a frame later.
 */
#include "game/arena/MapManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CharacterController.h"
#include "game/frame/UIManager.h"

namespace swarm {

MapManager* MapManager::instance = nullptr;

namespace {

constexpr float kCellSize = 100.0f;
constexpr float kFollowDistance = 30.0f;
const Vector3 kStartPosition{0.0f, 0.0f, 2.4f};

}  // namespace

void MapManager::Awake() {
  instance = this;
}

void MapManager::Start() {
  if (GameObject* go = idle.get()) go->SetActive(true);
}

void MapManager::Update() {
  if (!forever || loading) return;
  const GameObject* hero = player.get();
  const GameObject* reference = grounds.empty() ? nullptr : grounds[0].get();
  if (hero == nullptr || reference == nullptr) return;
  const Vector3 p = hero->transform()->position();
  distance = Vector3::Distance(p, reference->transform()->position());
  // Measured from tile 0, not from the manager. A player at (40, 0, 40) with tile 0 at the origin
  // is about 57 away, so the ground goes to (0, 0, 100).
  if (distance <= kFollowDistance) return;
  // Casts truncate toward zero; the extra row ahead for positive z is part of the layout.
  x_0 = static_cast<int>(p.x / kCellSize);
  z_0 = static_cast<int>(p.z / kCellSize) + (p.z > 0.0f ? 1 : 0);
  transform()->position(
      Vector3(kCellSize * static_cast<float>(x_0), 0.0f, kCellSize * static_cast<float>(z_0)));
}

void MapManager::OnDestroy() {
  // Cleared only by its current owner, so a manager that has since taken over in its own Awake
  // stays registered.
  if (instance == this) instance = nullptr;
}

MapManager::~MapManager() {
  if (instance == this) instance = nullptr;
}

void MapManager::LoadLevel() {
  loading = true;
  StartCoroutine(Load());
}

void MapManager::ResetMap() {
  // Stopped first, since a Load still waiting would pop a panel on the next frame, after the run
  // has gone home.
  StopAllCoroutines();
  // A load cut short must not leave the ground frozen.
  loading = false;
  if (GameObject* hero = player.get()) hero->transform()->position(kStartPosition);
}

Routine MapManager::Load() {
  // `loading` stays true across this wait, so the ground holds still until the panel is popped.
  co_await NextFrame();
  UIManager::Instance().PopPanel();
  loading = false;
  if (GameObject* hero = player.get())
    if (auto* cc = hero->GetComponent<CharacterController>()) cc->enabled(true);
  co_await NextFrame();
}

}  // namespace swarm
