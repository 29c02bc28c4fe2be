#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/frame/IOnDestory.h"
#include "game/frame/IResetable.h"
#include "game/progression/DropType.h"

namespace swarm {

class GameObject;
class TrailRenderer;
class Transform;
struct Prefab;

// An experience or coin orb lying in the arena (pooled). Init(count) arms it; while the hero is
// alive it waits until the hero comes within the pick-up range (with the magnet on: until it is
// 1 s old, wherever it lies), then hides its model and flies straight at the hero's coin point
// at moveSpeed units per second. Within 0.35 of it the orb pays out (experience: AddExp(size);
// coins: the pick-up effect and size × the coin buff added to the run's coins) and goes back to
// the pool. An orb left lying for 300 s of game time goes back to the pool unpaid.
//
// Both clocks are time stamps the orb checks itself, set again by every Init (and hand-out), so
// nothing scheduled for one use of a pooled copy can reach its next use.
class DropItem : public Component, public IResetable, public IOnDestory {
 public:
  // Set with the template.
  DropType type = DropType::exp;
  float moveSpeed = 30.0f;
  const Prefab* fx = nullptr;  // coin pick-up effect
  Handle<GameObject> model;
  TrailRenderer* trail = nullptr;

  int size = 0;
  Handle<Transform> target;
  bool fly = false;
  bool autoFly = false;
  float startDistance = 0.0f;

  static constexpr float kArmSeconds = 1.0f;
  static constexpr float kLifeSeconds = 300.0f;
  static constexpr float kArriveDistance = 0.35f;
  static constexpr float kFxSeconds = 1.5f;

  void Update() override;

  void OnReset() override;
  void OnDestorys() override;

  // Arms the orb with `count` (experience points or coins).
  void Init(int count);

 private:
  void Arrive();
  void Restart();

  float armAt_ = 0.0f;
  float expireAt_ = 0.0f;
  bool done_ = false;
};

}  // namespace swarm
