#include "game/skills/SwordsAttack.h"

#include <vector>

#include "engine/anim/TrailRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/resources/Prefab.h"
#include "engine/time/Time.h"
#include "game/audio/SoundManager.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/HitSource.h"
#include "game/frame/GameManager.h"
#include "game/frame/ObjectPool.h"
#include "game/player/PlayerController.h"

namespace swarm {
namespace {

const char* const kEnemyTag = "Enemy";

int Weaken(int attack) {
  return static_cast<int>(static_cast<float>(attack) * SwordsAttack::kStrikeFactor);
}

bool Dying(const Transform* t) {
  const Enemy* enemy = t->GetComponent<Enemy>();
  return enemy != nullptr && enemy->isDie;
}

// The enemy a collider belongs to: the nearest ancestor tagged "Enemy" (dying monsters are
// retagged and so drop out here).
Transform* EnemyOf(Collider* collider) {
  for (Transform* t = collider->transform(); t != nullptr; t = t->parent())
    if (t->gameObject()->CompareTag(kEnemyTag)) return t;
  return nullptr;
}

}  // namespace

void SwordsAttack::OnReset() {
  life = true;
  closing_ = false;
  if (trailRenderer) trailRenderer->Clear();
}

void SwordsAttack::OnDestorys() {
  if (trailRenderer) trailRenderer->Clear();
}

void SwordsAttack::Init(GameObject* enemy, int index, const Vector3& /*position*/,
                        const Quaternion& rotation) {
  PlayerController* hero = PlayerController::instance;
  if (hero != nullptr && hero->isdie) {
    if (mStatus != WeaponStatus::idle) {
      mStatus = WeaponStatus::idle;
      lastStatus = mStatus;
    }
    // A copy handed out for a throw that cannot start would otherwise hang in the air, out of
    // the pool, for the rest of the run.
    DestorySelf();
    return;
  }
  attacked = false;
  transform()->rotation(rotation);
  rindex = index;
  hurtDistance = movespeed * 0.3f / 10.0f + 0.3f;

  GameManager* gm = GameManager::instance;
  if (enemy == nullptr && gm != nullptr) enemy = gm->GetAttackEnemy(rindex, false);
  if (enemy == nullptr && gm != nullptr) enemy = gm->GetRandomEnemy(0);
  target = enemy != nullptr ? enemy->transform() : nullptr;

  mStatus = WeaponStatus::attack;
  // The close timer is this flight's own: a later hand-out of the copy restarts it, and the use
  // count guards against a copy that was returned and handed out without a new Init.
  closing_ = true;
  closeAt_ = Time::time() + kCloseSeconds;
  ObjectPool* pool = ObjectPool::instance;
  closeUse_ = pool != nullptr ? pool->UseCount(gameObject()) : 0u;
}

void SwordsAttack::Update() {
  Step();
  // Checked after the flight, as a delayed call would be: it runs on scaled time whatever the
  // time scale, so a paused game holds it and a slowed one stretches it.
  if (closing_ && Time::time() >= closeAt_) {
    closing_ = false;
    ObjectPool* pool = ObjectPool::instance;
    if (pool == nullptr || pool->UseCount(gameObject()) == closeUse_) DestorySelf();
  }
}

void SwordsAttack::Step() {
  if (Time::timeScale() < 1.0f) return;
  if (mStatus != lastStatus) {
    lastStatus = mStatus;
    if (mStatus == WeaponStatus::attack) {
      if (SoundManager* sound = SoundManager::_instance) sound->Shoot();
      Attack2();
    }
  }
  if (mStatus == WeaponStatus::attack) Attack2();
}

Transform* SwordsAttack::LiveTarget() const {
  Transform* t = target.get();
  if (t == nullptr || t->gameObject()->destroyed() || !t->gameObject()->activeInHierarchy())
    return nullptr;
  return t;
}

Transform* SwordsAttack::NextEnemy(const Transform* except) const {
  // One buffer for every sword: the search runs on the main thread only and keeps nothing.
  static std::vector<Collider*> hits;
  static const std::uint32_t enemyMask = LayerMask::GetMask({"Enemy"});
  const int n =
      Physics::OverlapSphereNonAlloc(transform()->position(), kBounceRange, hits, enemyMask);
  for (int i = 0; i < n; ++i) {
    Transform* enemy = EnemyOf(hits[static_cast<std::size_t>(i)]);
    if (enemy != nullptr && enemy != except && enemy->gameObject()->activeInHierarchy())
      return enemy;
  }
  return nullptr;
}

void SwordsAttack::Attack2() {
  if (attacked) return;
  Transform* self = transform();
  if (self->position().y < kFallHeight) DestorySelf();

  Transform* aimed = LiveTarget();
  if (aimed == nullptr) {
    GameManager* gm = GameManager::instance;
    GameObject* drawn = gm != nullptr ? gm->GetRandomEnemy(0) : nullptr;
    if (drawn == nullptr || drawn->destroyed() || !drawn->activeInHierarchy() ||
        Dying(drawn->transform())) {
      DestorySelf();
      return;
    }
    aimed = drawn->transform();
    target = aimed;
    self->position(self->position() + Vector3::forward() * (movespeed * Time::deltaTime()));
  }

  const Vector3 aim = aimed->position() + Vector3(0.0f, kAimHeight, 0.0f);
  const Vector3 position = self->position();
  const Vector3 toAim = aim - position;
  ditance = toAim.magnitude();

  if (ditance >= hurtDistance) {
    // Within kTurnReach the blend is a full turn: the sword cannot orbit its target.
    const Vector3 direction = toAim / ditance;
    const float blend = kTurnReach / ditance;
    Vector3 heading = blend >= 1.0f ? direction : Vector3::Slerp(self->forward(), direction, blend);
    heading = heading.normalized();
    if (heading == Vector3::zero()) heading = direction;  // a turn of exactly half a circle
    self->SetPositionAndRotation(position + heading * (movespeed * Time::deltaTime()),
                                 Quaternion::LookRotation(heading));
    return;
  }

  if (Dying(aimed)) {
    // The target died on the way: the strike is spent all the same.
    --huirtCount;
    attack = Weaken(attack);
    if (huirtCount <= 0) DestorySelf();
    Transform* next = NextEnemy(aimed);
    if (next != nullptr)
      target = next;
    else
      DestorySelf();
    return;
  }
  Strike(aimed);
}

void SwordsAttack::Strike(Transform* aimed) {
  Transform* self = transform();
  if (fx != nullptr)
    if (ObjectPool* pool = ObjectPool::Instance())
      if (GameObject* effect =
              pool->CreateObject(fx->name, fx, self->position(), Quaternion::identity()))
        pool->CollectObject(effect, kFxSeconds);

  const float r = Random::value();
  if (isfire)
    if (SoundManager* sound = SoundManager::_instance) sound->PlaySound(sound->fire_Clip);
  if (type == WeaponType::Def) {
    // The thrown swords are the default weapon's, skill 100.
    const HitSource credit(100);
    if (Enemy* enemy = aimed->GetComponent<Enemy>())
      enemy->TakeDamage(attack, r < crit, type, false, false);
  }

  --huirtCount;
  attack = Weaken(attack);
  if (huirtCount < 1) {
    DestorySelf();
    return;
  }
  Transform* next = NextEnemy(aimed);
  if (next == nullptr) {
    // Nobody else near: one more strike at the same target next frame if it still lives.
    huirtCount = 0;
    return;
  }
  target = next;
  Line = true;
  Vector3 position = self->position();
  position.y = kAimHeight;
  self->position(position);
  const Vector3 look = next->position() + Vector3(0.0f, kAimHeight, 0.0f) - position;
  const Quaternion facing = Quaternion::LookRotation(look);
  self->rotation(Quaternion::Euler(0.0f, facing.eulerAngles().y, 0.0f));
}

void SwordsAttack::DestorySelf() {
  attacked = true;
  closing_ = false;
  if (!life) return;
  life = false;
  // Straight back into the pool rather than through a collect routine: the copy is free for the
  // next throw this very frame, and the thousands of strikes of a crowd fight start no routine.
  GameObject* go = gameObject();
  Handle<GameObject> handle(go);
  for (std::size_t i = 0; i < go->components().size(); ++i) {
    if (auto* tidy = ComponentCast<IOnDestory>(go->components()[i].get())) tidy->OnDestorys();
    if (!handle.get()) return;
  }
  go->SetActive(false);
}

}  // namespace swarm
