#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "game/skills/DebuffType.h"

namespace swarm {

class GameObject;
class ParticleSystem;

// The poison on a monster: a component on a child object of each monster template (the
// monster's `Poison` field). The object is inactive while no poison runs.
//
// A poisoning activates the object and runs the poison routine: every frame `poisonTimer` loses
// the frame's game time, and every `poisonRate` seconds of it the target takes
// TakeDamage(truncate(poisonHurt), no crit, WeaponType::Poison, no knock-back, no freeze) and
// `poisonFX` plays. The first step is taken in the frame after the poisoning, so with rate 1 the
// first tick comes one second after it. The routine ends, and the object is deactivated, when the
// time has run out, or at a tick when the target is inactive, gone or dying.
class Debuff : public Component {
 public:
  // Template label; not read.
  DebuffType type = DebuffType::none;
  // Damage of one tick, before the monster's own factors (TakeDamage applies them again).
  float poisonHurt = 0.0f;
  // Seconds between ticks.
  float poisonRate = 1.0f;
  // Seconds of poison left.
  float poisonTimer = 0.0f;
  // Played at every tick; set with the template.
  ParticleSystem* poisonFX = nullptr;
  // The poisoned monster's object (it carries the Enemy component).
  Handle<GameObject> target;
  // The poison routine runs.
  bool poisoning = false;
  // Who poisoned the monster last (HitSource), so a killing tick counts for it.
  int source = 0;

  void OnDisable() override;

  // Poisons `target`: `hurt` per tick, a tick every `rate` seconds, for `timer` seconds.
  // While a poison runs it goes on with the new values: the remaining time restarts from
  // `timer` and the tick damage and rate are replaced. Poisons never stack.
  // Nothing runs while the monster itself is inactive.
  void InitPoison(GameObject* target, float hurt, float rate, float timer);
  // Ends any running poison at once and deactivates the debuff object.
  void ReSetStatus();
  // Activates the debuff object.
  void Show();

 private:
  Routine PoisonRoutine();

  Coroutine poison_;
};

}  // namespace swarm
