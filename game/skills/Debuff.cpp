#include "game/skills/Debuff.h"

#include <limits>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/HitSource.h"

namespace swarm {
namespace {

// Truncation toward zero, saturating instead of overflowing on a silly value.
int TruncateHurt(float value) {
  if (!(value == value)) return 0;
  if (value >= 2147483520.0f) return std::numeric_limits<int>::max();
  if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

}  // namespace

void Debuff::OnDisable() {
  // Deactivation ends the routine anyway; a disabled component must not leave one running
  // beside the next poisoning's.
  StopCoroutine(poison_);
  poison_ = Coroutine{};
  poisoning = false;
}

void Debuff::InitPoison(GameObject* target_, float hurt, float rate, float timer) {
  Show();
  target = target_;
  poisonRate = rate;
  poisonTimer = timer;
  poisonHurt = hurt;
  source = HitSource::current();
  // A routine cannot start under an inactive monster (and would not run there).
  if (!gameObject()->activeInHierarchy()) return;
  if (!poisoning) poison_ = StartCoroutine(PoisonRoutine());
}

void Debuff::ReSetStatus() {
  StopCoroutine(poison_);
  poison_ = Coroutine{};
  poisoning = false;
  gameObject()->SetActive(false);
}

void Debuff::Show() {
  gameObject()->SetActive(true);
}

Routine Debuff::PoisonRoutine() {
  poisoning = true;
  float elapsed = 0.0f;
  co_await NextFrame();
  while (true) {
    if (poisonTimer <= 0.0f) {
      poisoning = false;
      gameObject()->SetActive(false);
      co_return;
    }
    const float dt = Time::deltaTime();
    poisonTimer -= dt;
    elapsed += dt;
    if (elapsed >= poisonRate) {
      elapsed = 0.0f;
      GameObject* victim = target.get();
      Enemy* enemy = victim ? victim->GetComponent<Enemy>() : nullptr;
      if (!enemy || !victim->activeInHierarchy() || enemy->isDie) {
        gameObject()->SetActive(false);
        co_return;
      }
      {
        const HitSource credit(source);
        enemy->TakeDamage(TruncateHurt(poisonHurt), false, WeaponType::Poison, false, false);
      }
      // A killing tick sends the monster, and this object with it, back to the pool.
      if (!gameObject()->activeInHierarchy()) co_return;
      if (poisonFX) poisonFX->Play();
    }
    co_await NextFrame();
  }
}

}  // namespace swarm
