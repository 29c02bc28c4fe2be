#include "game/enemies/EnemyBulletLine.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/time/Time.h"
#include "game/player/PlayerController.h"

namespace swarm {

void EnemyBulletLine::Fire(int dam) {
  speed = moveSpeed;
  damage = dam;
  Destroy(gameObject(), lifeTime);
}

void EnemyBulletLine::Stop() {
  speed = 0.0f;
}

void EnemyBulletLine::Update() {
  if (speed != 0.0f)
    transform()->position(transform()->position() +
                          transform()->forward() * (speed * Time::deltaTime()));
}

void EnemyBulletLine::OnTriggerEnter(Collider* other) {
  if (spent_ || !other || !other->CompareTag("Player")) return;
  // Two touches in one step must not hurt twice: the shot is gone at the end of the frame.
  spent_ = true;
  if (PlayerController* hero = PlayerController::instance) hero->TakeDamage(damage);
  Destroy(gameObject());
}

}  // namespace swarm
