#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace swarm {

class Material;
class Transform;

// The sword counter: how many flying swords the hero throws per attack, and the switch of the
// rage form of the swords and the hero. On the hero, reached through PlayerController::revolve.
class RevolveManager : public Component {
 public:
  int maxSize = 0;
  // Nothing sets it in a run; an Add while set counts two swords.
  bool doubled = false;
  float ss = 0.0f;
  std::shared_ptr<Material> material_def;
  std::shared_ptr<Material> material;
  // 0 normal, 1 rage.
  int templateIndex = 0;
  // Revolving sword models; the game makes none, so the rage material reaches no model here.
  std::vector<Handle<Transform>> transforms;

  // DoubleAttack(db); the hero calls Init(false) at the start of every run.
  void Init(bool db);
  // One more sword (two while doubled): the hero's swordCount := maxSize. The type has no effect.
  void Add(int type);
  // The rage form on or off: materials of the revolving swords, then the hero's
  // ChangeMaterials(show).
  void DoubleAttack(bool show);
  void CLean();
  // Lights the revolving swords up after a throw; they have no light to show.
  void SetLight() {}
};

}  // namespace swarm
