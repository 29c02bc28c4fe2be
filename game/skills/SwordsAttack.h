#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/frame/IOnDestory.h"
#include "game/frame/IResetable.h"
#include "game/skills/WeaponStatus.h"
#include "game/skills/WeaponType.h"

namespace swarm {

class GameObject;
class TrailRenderer;
class Transform;
struct Prefab;

// A thrown flying sword: homes in on its target, strikes it, bounces on to a nearby enemy with
// less damage each time. Pooled.
//
// Life of a flight: the thrower takes the copy from the pool (OnReset: `life` set, trail
// cleared), writes `attack`, `crit` and `huirtCount`, then calls Init. Every frame with a time
// scale of at least 1 the sword makes one flight step (two, and the throw sound, on the first
// frame after its state turned to `attack`). The flight ends through DestorySelf: strikes used
// up, no enemy left near it, target gone with no replacement, fallen below height -1, or 5
// scaled seconds after Init. Ending returns the copy to the pool at once, exactly once per
// hand-out; `attacked` stays set until the next Init.
class SwordsAttack : public Component, public IResetable, public IOnDestory {
 public:
  // Set with the template.
  float movespeed = 10.0f;
  const Prefab* fx = nullptr;         // hit effect, taken from the pool for 3 s per strike
  bool isfire = false;                // the fire clip on every strike
  WeaponType type = WeaponType::Def;  // only Def deals damage
  TrailRenderer* trailRenderer = nullptr;

  // Written by the thrower before Init.
  int attack = 0;
  float crit = 0.0f;
  int huirtCount = 1;         // strikes left, the next one included
  bool PunctureHurt = false;  // carried for the thrower; the sword does not read it

  // Flight state.
  int rindex = 0;
  float hurtDistance = 0.3f;
  Handle<Transform> target;
  WeaponStatus mStatus = WeaponStatus::idle;
  WeaponStatus lastStatus = WeaponStatus::idle;
  bool attacked = false;
  bool life = false;
  float ditance = 0.0f;
  bool Line = false;  // bounced at least once

  static constexpr float kCloseSeconds = 5.0f;
  static constexpr float kBounceRange = 5.0f;
  static constexpr float kStrikeFactor = 0.6f;
  static constexpr float kTurnReach = 1.85f;
  static constexpr float kFxSeconds = 3.0f;
  static constexpr float kFallHeight = -1.0f;
  static constexpr float kAimHeight = 1.0f;

  void Update() override;

  // Handed out by the pool: `life` set, trail cleared.
  void OnReset() override;
  // Returned to the pool: trail cleared.
  void OnDestorys() override;

  // Starts a flight at `target` (an enemy object, or null to pick one: GetAttackEnemy(index,
  // false), else GetRandomEnemy(0)) with `rotation`; `position` is where the thrower placed the
  // copy. While the hero is dead no flight starts and the copy goes back to the pool.
  void Init(GameObject* target, int index, const Vector3& position, const Quaternion& rotation);
  // One flight step: homing, arrival, strike and bounce. Nothing once `attacked` is set.
  void Attack2();
  // Ends the flight: `attacked` set; the first call per hand-out returns the copy to the pool.
  void DestorySelf();

 private:
  // The object `target` points at, or null when it is destroyed or no longer in the scene.
  Transform* LiveTarget() const;
  // The first enemy within kBounceRange of the sword other than `except`, or null.
  Transform* NextEnemy(const Transform* except) const;
  void Strike(Transform* aimed);
  void Step();

  bool closing_ = false;
  float closeAt_ = 0.0f;
  std::uint32_t closeUse_ = 0;
};

}  // namespace swarm
