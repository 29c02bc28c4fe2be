#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "game/enemies/EnemyBullet.h"

namespace swarm {

class GameObject;
class ParticleSystem;

// A falling bomb: its impact point is where it was created. Fire shows the warning ring on the
// ground and the bomb 6 units above; waitTime later the bomb falls (t grows by speed × frame
// time), explodes on the point, hurts the hero within HitRange of it, and the bomb object is
// destroyed 2 s later.
class EnemyBulletDrop : public EnemyBullet {
 public:
  using EnemyBullet::Fire;

  Handle<GameObject> ring;
  ParticleSystem* bullet = nullptr;
  ParticleSystem* Boom = nullptr;
  float speed = 1.5f;
  float HitRange = 1.5f;

  static constexpr float kDropHeight = 6.0f;

  void Fire(int dam, float waitTime) override;
  void Stop() override;

 private:
  Routine Fall(int dam, float waitTime);

  Vector3 impact_;
};

}  // namespace swarm
