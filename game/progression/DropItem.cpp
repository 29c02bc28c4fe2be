/*
 * Carries one pooled orb from its hand-out to its return. Init and OnReset both end in Restart,
 * which sets the time stamps that Update compares with game time to decide on expiry and, under
 * the magnet, on take-off. Once flying, the orb is moved each frame until Arrive pays out. `done_`
 * closes that use: Update does nothing more until the next Restart.
 */
#include "game/progression/DropItem.h"

#include "engine/anim/TrailRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/resources/Instantiate.h"
#include "engine/time/Time.h"
#include "game/audio/SoundManager.h"
#include "game/frame/GameManager.h"
#include "game/frame/ObjectPool.h"
#include "game/player/PlayerController.h"
#include "game/progression/BuffManager.h"
#include "game/skills/PlayerMessage.h"

namespace swarm {

void DropItem::OnReset() {
  Restart();
}

void DropItem::OnDestorys() {
  fly = false;
}

void DropItem::Init(int count) {
  if (trail) trail->Clear();
  size = count;
  PlayerController* hero = PlayerController::instance;
  target = hero ? hero->transform() : nullptr;
  Restart();
}

void DropItem::Restart() {
  autoFly = false;
  fly = false;
  done_ = false;
  armAt_ = Time::time() + kArmSeconds;
  expireAt_ = Time::time() + kLifeSeconds;
  if (GameObject* m = model.get()) m->SetActive(true);
}

void DropItem::Update() {
  if (done_) return;
  const float now = Time::time();
  if (now >= expireAt_) {
    // Set before the hand-back, so another Update on this copy cannot collect it twice.
    done_ = true;
    if (ObjectPool* pool = ObjectPool::Instance()) pool->CollectObject(gameObject(), 0.0f);
    return;
  }
  PlayerController* hero = PlayerController::instance;
  // Tested after the expiry, so an orb still times out while the hero is dead or absent.
  if (!hero || hero->isdie) return;
  if (!autoFly && now >= armAt_) autoFly = true;
  if (!fly) {
    const BuffManager* buffs = BuffManager::instance;
    bool start = false;
    if (buffs && buffs->magnet) {
      start = autoFly;
    } else {
      // Read anew each frame until take-off, so a changed range also reaches orbs already lying
      // there.
      startDistance = PlayerMessage::PickRange();
      start = Vector3::Distance(transform()->position(), hero->transform()->position()) <=
              startDistance;
    }
    if (start) {
      // Stays set for the rest of this use: the hero cannot shake the orb off by leaving the
      // range.
      fly = true;
      if (GameObject* m = model.get()) m->SetActive(false);
    }
  }
  if (!fly) return;
  const Vector3 point = hero->GetCoinpoint();
  const Vector3 position = transform()->position();
  if (Vector3::Distance(position, point) > kArriveDistance) {
    transform()->position(Vector3::MoveTowards(position, point, moveSpeed * Time::deltaTime()));
    return;
  }
  Arrive();
}

void DropItem::Arrive() {
  done_ = true;
  if (type == DropType::exp) {
    if (GameManager* gm = GameManager::instance) gm->AddExp(size);
  } else if (type == DropType::coin) {
    if (PlayerController* hero = PlayerController::instance) {
      if (fx)
        if (GameObject* effect = Instantiate(*fx, hero->GetCoinpoint(), Quaternion::identity()))
          Destroy(effect, kFxSeconds);
      // Without a BuffManager the factor is 1; with factor 2, an orb of size 5 adds 10 coins.
      const int factor = BuffManager::instance ? BuffManager::instance->getCoinBuff() : 1;
      hero->Coin_Count(hero->Coin_Count() + factor * size);
      if (SoundManager::_instance) SoundManager::_instance->AddCoin();
    }
  }
  if (trail) trail->Clear();
  if (ObjectPool* pool = ObjectPool::Instance()) pool->CollectObject(gameObject(), 0.0f);
}

}  // namespace swarm
