#pragma once

#include "engine/core/Component.h"
#include "game/frame/IOnDestory.h"
#include "game/frame/IResetable.h"

namespace swarm {

// The skill box lying in the arena (pooled), with an off-screen arrow pointing at it. When the
// hero comes closer than 2 it opens the skill-box offer; a refused push leaves it lying and it
// tries again next frame. Going back to the pool it frees its arrow and lowers the spawner's
// box count, never below 0 (the life box is not counted when it drops).
class DropSkill : public Component, public IResetable, public IOnDestory {
 public:
  bool openPage = false;
  int arrowIndex = -1;
  float distance = 0.0f;

  static constexpr float kOpenDistance = 2.0f;

  void Update() override;

  void OnReset() override;
  void OnDestorys() override;
};

}  // namespace swarm
