#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace swarm {

class EnemyBoss;
class GameObject;

// Shows `mark` (the gold gem over the head) while the boss-form monster it sits on is an elite
// and alive, so an elite is told from the crowd and from a boss at a glance. The boss templates
// serve bosses and elites alike; which one a copy is only shows once it is set up, so the mark
// follows the monster every frame.
class EliteMark : public MonoBehaviour {
 public:
  Handle<GameObject> mark;
  EnemyBoss* monster = nullptr;

  void LateUpdate() override;
};

}  // namespace swarm
