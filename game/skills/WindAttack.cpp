/*
 * Attack stores the heading and books the return to the pool, Update bends the heading and moves
 * the gust, and contacts pass range × hurt to Hurt.
 */
#include "game/skills/WindAttack.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"
#include "game/enemies/HitSource.h"

namespace swarm {

void WindAttack::Attack(float attack, float /*speed*/, const Vector3& direction) {
  hurt = attack;
  dir = direction;
  // A reused copy still holds its last age, so the weave restarts here.
  loop = 0.0f;
  ReturnAfter(kLifeSeconds);
}

void WindAttack::Update() {
  if (Time::timeScale() < 1.0f) return;
  const float dt = Time::deltaTime();
  loop += dt;
  // At an age of 0.25 s and the default angle the turn is (0.25 − 0.5) × 2 = −0.5 degrees.
  dir = Quaternion::AngleAxis((Mathf::PingPong(loop, 1.0f) - 0.5f) * angle, Vector3::up()) * dir;
  Transform* t = transform();
  if (dir.sqrMagnitude() > 1e-8f) t->rotation(Quaternion::LookRotation(dir));
  t->position(t->position() + t->forward() * (moveSpeed * dt));
}

void WindAttack::OnTriggerEnter(Collider* other) {
  Hurt(EnemyOf(other), range * hurt, HitSource::kWind);
}

}  // namespace swarm
