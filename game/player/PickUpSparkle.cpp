/*
 * Turns the disabling of a drop into a particle burst on the hero, after checks on count, hero and
 * distance.
 */
#include "game/player/PickUpSparkle.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/player/PlayerController.h"

namespace swarm {

void PickUpSparkle::OnDisable() {
  PlayerController* hero = PlayerController::instance;
  if (hero == nullptr || count <= 0 || !hero->gameObject()->activeInHierarchy()) return;
  // Measured at the moment of disabling, so the drop must still hold its arrival position.
  if (Vector3::Distance(transform()->position(), hero->GetCoinpoint()) > kArrived) return;
  Transform* effect = hero->transform()->Find("pickup");
  if (effect == nullptr) return;
  if (auto* ps = effect->gameObject()->GetComponent<ParticleSystem>()) ps->Emit(count);
}

}  // namespace swarm
