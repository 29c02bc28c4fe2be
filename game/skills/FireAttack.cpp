/*
 * Plays one fire missile. Attack stores the damage and starts Fall, a coroutine that brings the
 * sword down, lights the patch and enables the trigger; from then on Update fades the patch and
 * OnTriggerEnter passes each contact to Hurt. OnEnable must reset all of this first, because
 * pooled copies are reused.
 */
#include "game/skills/FireAttack.h"

#include <algorithm>

#include "engine/anim/Material.h"
#include "engine/anim/MeshRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "engine/time/Time.h"
#include "game/audio/SoundManager.h"
#include "game/enemies/HitSource.h"

namespace swarm {
void FireAttack::OnEnable() {
  // Off until the landing, however the last use of this copy ended.
  if (sphereCollider) sphereCollider->enabled(false);
  if (fx) fx->gameObject()->SetActive(false);
  if (sword) sword->SetActive(false);
  burning_ = false;
  burnt_ = 0.0f;
}

void FireAttack::Attack(float value) {
  attack = value;
  // A second Attack on the same copy restarts the fall; without the stop, two routines would move
  // the same sword.
  StopCoroutine(fall_);
  fall_ = StartCoroutine(Fall());
}

void FireAttack::Update() {
  if (!burning_ || !fx) return;
  burnt_ += Time::deltaTime();
  if (auto material = fx->material())
    material->color(Color::Lerp(color_def, color_end, burnt_ / kBurnSeconds));
}

void FireAttack::OnTriggerEnter(Collider* other) {
  Hurt(EnemyOf(other), range * attack, HitSource::kFire);
}

Routine FireAttack::Fall() {
  if (sword) sword->SetActive(true);
  Transform* blade = sword ? sword->transform() : nullptr;
  // The blend needs a positive speed to end: at 3 and 0.05 s frames t grows by 0.15, so the sword
  // lands on the seventh step.
  for (float t = 0.0f; t < 1.0f;) {
    t += Time::deltaTime() * speed;
    if (blade) blade->localPosition(Vector3::Slerp(startpos, endpos, t));
    co_await NextFrame();
  }

  if (SoundManager::_instance) SoundManager::_instance->FireHit();
  if (fx) {
    if (auto material = fx->material()) material->color(color_def);
    fx->gameObject()->SetActive(true);
  }
  burning_ = true;
  burnt_ = 0.0f;
  // This time runs beside the sword's fade below, so the patch outlasts the sword by about four
  // seconds.
  ReturnAfter(kBurnSeconds);
  if (sphereCollider) sphereCollider->enabled(true);

  // Looked up once per copy: the pool hands the same copies out again and again.
  if (!swordModel_ && sword) swordModel_ = sword->GetComponentInChildren<Renderer>(true);
  Renderer* model = swordModel_;
  for (float faded = 0.0f; faded < kSwordFadeSeconds;) {
    faded += Time::deltaTime();
    if (model)
      if (auto material = model->material())
        material->color(Color::Lerp(color_def, color_end, faded / kSwordFadeSeconds));
    co_await NextFrame();
  }
  if (sword) sword->SetActive(false);
}

}  // namespace swarm
