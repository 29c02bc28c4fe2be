#pragma once

#include "game/skills/AttackBase.h"

namespace swarm {

class ParticleSystem;

// The wind missile: a gust that snakes along the ground and hurts every monster it touches once.
// While the game runs at full speed it turns its heading `dir` about the vertical axis by
// (ping-pong of its age in [0, 1] − 0.5) × `angle` degrees every frame, faces it and moves
// `moveSpeed` units a second along it. It goes back to the pool after kLifeSeconds.
class WindAttack : public AttackBase {
 public:
  float hurt = 0.0f;
  Vector3 dir = Vector3::forward();
  float moveSpeed = 6.0f;
  float angle = 2.0f;
  float loop = 0.0f;
  ParticleSystem* fx = nullptr;

  static constexpr float kLifeSeconds = 5.0f;

  void Update() override;
  void OnTriggerEnter(Collider* other) override;

  using AttackBase::Attack;
  // Keeps `attack` and heads along `dir` (`speed` is not used: the gust keeps its moveSpeed).
  void Attack(float attack, float speed, const Vector3& dir) override;
};

}  // namespace swarm
