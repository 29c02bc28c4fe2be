#include "game/enemies/EnemyBullet.h"

namespace swarm {

void EnemyBullet::Fire(int /*dam*/) {}

void EnemyBullet::Fire(int /*dam*/, float /*waitTime*/) {}

void EnemyBullet::Fire(int /*damage*/, float /*speed*/, float /*waiTime*/) {}

void EnemyBullet::Stop() {}

}  // namespace swarm
