/*
 * Counts the hero's flying swords and switches between normal and rage materials. Add passes the
 * new count to the PlayerController, while DoubleAttack changes the models first and then the
 * hero.
 */
#include "game/skills/RevolveManager.h"

#include "engine/anim/Renderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/player/PlayerController.h"

namespace swarm {

void RevolveManager::Init(bool db) {
  DoubleAttack(db);
}

void RevolveManager::Add(int /*type*/) {
  maxSize += doubled ? 2 : 1;
  if (PlayerController* player = PlayerController::instance) player->swordCount(maxSize);
  // The full circle in radians shared equally: 4 swords give about 1.571. Counting up first means
  // that from 0 the divisor is already 1.
  ss = 2.0f * Mathf::PI / static_cast<float>(maxSize);
}

void RevolveManager::DoubleAttack(bool show) {
  for (const Handle<Transform>& h : transforms) {
    Transform* t = h.get();
    // Models already destroyed, or without a child to carry the renderer, are skipped.
    if (t == nullptr || t->childCount() == 0) continue;
    if (auto* r = t->GetChild(0)->gameObject()->GetComponent<Renderer>())
      r->material(show ? material : material_def);
  }
  templateIndex = show ? 1 : 0;
  if (PlayerController* player = PlayerController::instance) player->ChangeMaterials(show);
}

void RevolveManager::CLean() {
  doubled = false;
  maxSize = 0;
  for (const Handle<Transform>& h : transforms)
    if (Transform* t = h.get()) Object::Destroy(t->gameObject());
  transforms.clear();
}

}  // namespace swarm
