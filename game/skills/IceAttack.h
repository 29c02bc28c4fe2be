#pragma once

#include <vector>

#include "game/skills/AttackBase.h"

namespace swarm {

// The ice missile: a few shards (`ices`, each at its own full size) that shrink to nothing over
// kShrinkSeconds; the object goes back to the pool after kLifeSeconds. Its trigger is on from the
// start: every monster it touches takes one hit.
class IceAttack : public AttackBase {
 public:
  float attack = 0.0f;
  std::vector<Transform*> ices;

  static constexpr float kShrinkSeconds = 2.5f;
  static constexpr float kLifeSeconds = 3.0f;

  void Update() override;
  void OnTriggerEnter(Collider* other) override;

  using AttackBase::Attack;
  // Keeps `attack`, sets every shard to full size and starts their shrinking.
  void Attack(float attack) override;

 private:
  // Each shard's full size, as the template made it (read at the first attack).
  std::vector<Vector3> full_;
  float shrunk_ = 0.0f;
  bool shrinking_ = false;
};

}  // namespace swarm
