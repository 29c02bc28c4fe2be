#include "game/skills/IceAttack.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "game/enemies/HitSource.h"

namespace swarm {

void IceAttack::Attack(float value) {
  attack = value;
  // The first attack of a copy finds its shards as the template made them: that is full size.
  while (full_.size() < ices.size()) {
    Transform* t = ices[full_.size()];
    full_.push_back(t ? t->localScale() : Vector3::one());
  }
  for (std::size_t i = 0; i < ices.size(); ++i)
    if (ices[i]) ices[i]->localScale(full_[i]);
  shrunk_ = 0.0f;
  shrinking_ = true;
  ReturnAfter(kLifeSeconds);
}

void IceAttack::Update() {
  if (!shrinking_) return;
  shrunk_ += Time::deltaTime();
  const float left = std::max(0.0f, 1.0f - shrunk_ / kShrinkSeconds);
  for (std::size_t i = 0; i < ices.size() && i < full_.size(); ++i)
    if (ices[i]) ices[i]->localScale(full_[i] * left);
  if (left <= 0.0f) shrinking_ = false;
}

void IceAttack::OnTriggerEnter(Collider* other) {
  Hurt(EnemyOf(other), range * attack, HitSource::kIce);
}

}  // namespace swarm
