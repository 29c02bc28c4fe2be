/*
 * Poisons monsters that touch the cloud: Attack stores the damage and starts the lifetime, and
 * OnTriggerEnter turns that damage into poison.
 */
#include "game/skills/PoisonAttack.h"

#include <cmath>

#include "game/audio/SoundManager.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/HitSource.h"

namespace swarm {

void PoisonAttack::Attack(float attack) {
  hurt = attack;
  if (SoundManager::_instance) SoundManager::_instance->PoisonHit();
  ReturnAfter(kLifeSeconds);
}

void PoisonAttack::OnTriggerEnter(Collider* other) {
  Enemy* enemy = EnemyOf(other);
  if (!enemy) return;
  // The ticks that kill count for the cloud.
  const HitSource credit(HitSource::kPoison);
  // Range 1.5 and hurt 25 give 37.5, so 37 per tick.
  enemy->PoisonMinus(std::floor(range * hurt), kPoisonRate, kPoisonSeconds);
}

}  // namespace swarm
