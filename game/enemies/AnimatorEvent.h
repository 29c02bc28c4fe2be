#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace swarm {

// Turns the animation events of a model into notifications. An animator on the same object
// reaches AttackPoint through its event name ("AttackPoint") and AttackPointInt with the event's
// integer ("AttackPointInt"); code and tests may call both directly.
class AnimatorEvent : public Component {
 public:
  Event<> OnAttacked;
  Event<int> OnAttackedInt;

  void Awake() override;
  // Only an awakened component binds, and OnDestroy runs for every awakened one.
  void OnDestroy() override;

  void AttackPoint();
  void AttackPointInt(int index);
};

}  // namespace swarm
