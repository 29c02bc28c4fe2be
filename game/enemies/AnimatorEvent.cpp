#include "game/enemies/AnimatorEvent.h"

#include "engine/anim/Animator.h"

namespace swarm {

void AnimatorEvent::Awake() {
  // A named event reaches Method bindings through SendMessage; the integer form needs the
  // animator's own binding to carry its parameter (binding both ways would call it twice).
  Method("AttackPoint", [this] { AttackPoint(); });
  if (auto* animator = GetComponent<Animator>())
    animator->BindEvent(
        "AttackPointInt", [this](int index) { AttackPointInt(index); }, this);
}

void AnimatorEvent::OnDestroy() {
  if (auto* animator = GetComponent<Animator>()) animator->UnbindEvents(this);
}

void AnimatorEvent::AttackPoint() {
  OnAttacked.Invoke();
}

void AnimatorEvent::AttackPointInt(int index) {
  OnAttackedInt.Invoke(index);
}

}  // namespace swarm
