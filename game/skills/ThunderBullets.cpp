/*
 * Gathers the enemies that enter the trigger and hits the first few of them in a single frame.
 * Init sets the damage, the target limit and the lifetime, the trigger callbacks maintain `trans`,
 * and Update prunes that list, sizes the line and calls Strike. hurtCount is the latch between
 * them: Init arms it and Strike clears it, so the blow waits for the first frame with a target and
 * is not repeated.
 */
#include "game/skills/ThunderBullets.h"

#include <algorithm>

#include "engine/anim/LineRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/resources/Instantiate.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/HitSource.h"
#include "game/player/PlayerController.h"
#include "game/skills/SkillMsg2.h"
#include "game/skills/WeaponType.h"

namespace swarm {
namespace {

const Vector3 kUp(0.0f, 1.0f, 0.0f);

}  // namespace

void ThunderBullets::Init(SkillMsg2* record) {
  if (!record) return;
  // A negative level would wrap to a huge index in the cast to size_t, so the table lookups fall
  // back to entry 0.
  const auto L = static_cast<std::size_t>(record->level < 0 ? 0 : record->level);
  hurtCount = 2;
  size = record->level + 3;
  skillID = record->SkillID;
  const float attack = PlayerController::instance ? PlayerController::instance->tempattack : 0.0f;
  attackPower = attack * record->AttackRange.At(L, 0.0f);
  Destroy(gameObject(), record->duration.At(L, 0.0f));
}

void ThunderBullets::UpdateSize(int, int, float) {}

void ThunderBullets::OnTriggerEnter(Collider* other) {
  GameObject* go = other ? other->gameObject() : nullptr;
  if (!go || !go->CompareTag("Enemy")) return;
  // An enemy that enters with a second collider is not listed again, so it cannot take two of the
  // strike's places.
  const bool listed = std::any_of(trans.begin(), trans.end(),
                                  [go](const Handle<GameObject>& h) { return h.get() == go; });
  if (!listed) trans.emplace_back(go);
  g = go;
}

void ThunderBullets::OnTriggerExit(Collider* other) {
  GameObject* go = other ? other->gameObject() : nullptr;
  if (!go) return;
  trans.erase(std::remove_if(trans.begin(), trans.end(),
                             [go](const Handle<GameObject>& h) { return h.get() == go; }),
              trans.end());
}

void ThunderBullets::Update() {
  const Vector3 here = transform()->position();
  // Pruning has to come before Strike, which dereferences the handles without a check.
  trans.erase(std::remove_if(trans.begin(), trans.end(),
                             [&here](const Handle<GameObject>& h) {
                               const GameObject* go = h.get();
                               return !go || !go->activeInHierarchy() ||
                                      Vector3::Distance(go->transform()->position(), here) > kReach;
                             }),
              trans.end());
  const int k = std::min(size, static_cast<int>(trans.size()));
  // Two points serve the hero and the projectile, the rest one monster each: with size 5 and three
  // monsters listed, k is 3 and the line gets 5 points. The count is set first because Strike
  // writes points 2 and up.
  if (LTenderer) LTenderer->positionCount(trans.empty() ? 2 : k + 2);
  if (k > 0 && hurtCount >= 1) Strike(k);
  if (!LTenderer) return;
  const PlayerController* hero = PlayerController::instance;
  LTenderer->SetPosition(0, (hero ? hero->transform()->position() : here) + kUp);
  LTenderer->SetPosition(1, here);
  // Points beyond the monsters struck (more entered after the strike) rest on the projectile
  // instead of the world origin.
  for (int i = 2 + struck_; i < LTenderer->positionCount(); ++i) LTenderer->SetPosition(i, here);
}

// `count` must not exceed trans.size(); Update guarantees it by taking the minimum of the two.
void ThunderBullets::Strike(int count) {
  const float crit = PlayerController::instance ? PlayerController::instance->crit : 0.0f;
  const HitSource credit(skillID);
  for (int i = 0; i < count; ++i) {
    GameObject* go = trans[static_cast<std::size_t>(i)].get();
    const Vector3 at = go->transform()->position() + kUp;
    if (LTenderer) LTenderer->SetPosition(2 + i, at);
    Enemy* enemy = go->GetComponent<Enemy>();
    // A listed object without an Enemy keeps its point in the line but takes no hit.
    if (!enemy) continue;
    if (hitfx) Destroy(Instantiate(*hitfx, at, Quaternion::identity()), kHitFxSeconds);
    enemy->TakeDamage(static_cast<int>(attackPower), Random::value() < crit, WeaponType::Def, false,
                      false);
  }
  hurtCount = 0;
  struck_ = count;
}

}  // namespace swarm
