#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "game/skills/ExistType.h"
#include "game/skills/HurtType.h"
#include "game/skills/MoveType.h"

namespace swarm {

class Collider;
class GameObject;
class MoveBase;
struct Prefab;
struct SkillMsg2;

// A skill projectile: moved by its motion component, hurting enemies it touches, ending after its
// hits or its lifetime. The elemental projectiles, the sword rain and the thunder swords derive
// from it.
//
// Contacts: only objects tagged "Enemy" count, and never the one hit last twice in a row. A hit
// deals attackPower (truncated) with a critical roll against the hero's crit. A thunder
// projectile keeps two hits and stops counting them (it strikes everything it meets until its
// lifetime ends); a poison one poisons the enemy and is set back to two hits before one is used.
// Without byTimer each hit uses one of hurtCount; the last one ends the projectile on the enemy.
// With popupTarget a surviving projectile jumps on to an enemy within 8 units of its victim.
class Bulltes : public Component {
 public:
  // Set with the template.
  MoveBase* move = nullptr;
  const Prefab* fx = nullptr;  // hit effect, shown at the enemy for 3 s
  bool ice = false;
  bool pois = false;
  bool thund = false;
  bool hitBack = false;
  bool frozen = false;
  // Seconds the projectile lingers, standing, once its lifetime is over; 0 for none.
  float stand = 0.0f;
  // Carried by the templates, not read.
  HurtType hurtType = HurtType::single;
  MoveType moveType = MoveType::forward;
  ExistType existType = ExistType::bycollider;

  // Set by Init (attackPower and hurtCount also by the template, for a projectile never
  // initialised).
  float attackPower = 0.0f;
  int hurtCount = 0;
  float lifeTime = 0.0f;
  float movespeed = 0.0f;
  float attackRange = 0.0f;
  Vector3 targetPos;
  bool moveBack = false;
  bool popupTarget = false;
  int skillID = 0;
  // Hits do not use the projectile up.
  bool byTimer = false;

  // The enemy hit last.
  Handle<GameObject> g;

  // The seconds a hit effect stays.
  static constexpr float kFxSeconds = 3.0f;
  // How far a popupTarget projectile looks for its next victim.
  static constexpr float kPopupRange = 8.0f;

  // At creation (before Init): a weak template power becomes the hero's attack, and at least one
  // hit is kept.
  void OnEnable() override;
  void OnTriggerEnter(Collider* other) override;

  // Reads the record at its level: lifetime, hits, speed, range (also the damage factor:
  // attackPower := hero attack × AttackRange), target point, return and jump flags; starts the
  // motion component's own path and schedules the end (after `stand` more seconds standing
  // still, when set).
  virtual void Init(SkillMsg2* record);
  // Nothing for a plain projectile; kept-alive kinds place themselves by their index.
  virtual void UpdateSize(int index, int count, float range);

 protected:
  // The hit effect at `position` for kFxSeconds, when the template has one.
  void ShowFx(const Vector3& position) const;
};

}  // namespace swarm
