/*
 * Carries a dropped capsule's icon from the world onto the interface and opens the buff panel with
 * it. OnReset lends the icon to the canvas, Update keeps it over the capsule until armAt_, and Arm
 * then fixes the starting point of the flight. At kOpenAt the panel is requested, and once it is
 * pushed the capsule goes back to the pool. The icon therefore changes parents during its life,
 * and OnDestorys brings it back to the capsule.
 */
#include "game/progression/DropBuff.h"

#include <algorithm>

#include "engine/anim/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/audio/SoundManager.h"
#include "game/enemies/EnemySpwan.h"
#include "game/frame/GameManager.h"
#include "game/frame/ObjectPool.h"
#include "game/frame/UIManager.h"
#include "game/player/PlayerController.h"
#include "game/progression/BuffManager.h"

namespace swarm {
namespace {

// The interface the icon flies across.
Transform* InterfaceRoot() {
  // Looked up by name on each reset. If no such object is found, the icon simply remains a child
  // of the capsule.
  GameObject* canvas = GameObject::Find("Canvas");
  return canvas ? canvas->transform() : nullptr;
}

Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
  return a + (b - a) * t;
}

}  // namespace

void DropBuff::Awake() {
  if (GameManager* gm = GameManager::instance) {
    gm->OnStatusChanged.Add([this](GameStatus a, GameStatus b) { OnStatusChanged(a, b); }, this);
    subscribed_ = true;
  }
}

void DropBuff::Unsubscribe() {
  if (subscribed_ && GameManager::instance)
    GameManager::instance->OnStatusChanged.RemoveOwner(this);
  subscribed_ = false;
}

void DropBuff::OnDestroy() {
  Unsubscribe();
  // Lent to the canvas, the icon would outlive the capsule.
  if (Image* icon = target.get())
    if (icon->transform()->parent() != transform()) Destroy(icon->gameObject());
}

DropBuff::~DropBuff() {
  Unsubscribe();
}

// Capsules are reused, so every flag and timer of the previous flight has to be cleared here
// before Update runs again.
void DropBuff::OnReset() {
  inPool_ = false;
  openPage = false;
  autoFly = false;
  armed_ = false;
  movetimer = 0.0f;
  armAt_ = Time::time() + kArmSeconds;
  Image* icon = target.get();
  if (!icon) return;
  if (Transform* root = InterfaceRoot()) {
    icon->transform()->SetParent(root, false);
    icon->transform()->SetAsFirstSibling();
  }
  icon->gameObject()->SetActive(true);
  icon->transform()->localScale(Vector3::one() * kStartScale);
  if (const BuffManager* manager = BuffManager::instance) {
    const EnemySpwan* spawner = EnemySpwan::instance;
    // The icon shows buffItem as it is now, while the panel reads buffItem again on opening; the
    // two agree only if the spawner leaves it unchanged in between.
    icon->sprite(manager->GetIcons(spawner ? spawner->buffItem : EnemySpwan::kBuffLife));
  }
  FollowCapsule();
}

void DropBuff::OnDestorys() {
  inPool_ = true;
  Image* icon = target.get();
  if (!icon) return;
  icon->transform()->SetParent(transform(), false);
  icon->gameObject()->SetActive(false);
}

void DropBuff::OnStatusChanged(GameStatus /*previous*/, GameStatus now) {
  // The end of a run recalls a capsule still in flight. inPool_ keeps one that is already on its
  // way back from being handed in twice.
  if (now == GameStatus::idle && gameObject()->activeSelf() && !inPool_) BackToPool();
}

void DropBuff::FollowCapsule() {
  Image* icon = target.get();
  const Camera* camera = Camera::main();
  if (!icon || !camera) return;
  RectTransform* rect = icon->rectTransform();
  if (!rect) return;
  // Projected afresh on each call, so the icon stays on the capsule while the camera or the
  // capsule moves.
  const Vector3 screen = camera->WorldToScreenPoint(transform()->position());
  RectTransformUtility::SetScreenPosition(rect, Vector2(screen.x, screen.y));
}

void DropBuff::Arm() {
  armed_ = true;
  autoFly = true;
  // Taken in the icon's parent space, the same space as the target in Update; from here on the
  // flight no longer depends on where the capsule is.
  if (Image* icon = target.get()) startPos = icon->transform()->localPosition();
}

void DropBuff::Update() {
  // After BackToPool the object may still be updated until the pool collects it, and the flight
  // must not go on.
  if (inPool_) return;
  const PlayerController* hero = PlayerController::instance;
  // Without a living hero the flight pauses where it is, and movetimer keeps its value for a later
  // frame.
  if (!hero || hero->isdie) return;
  if (!armed_) {
    if (Time::time() < armAt_) {
      FollowCapsule();
      return;
    }
    Arm();
  }
  movetimer += kFlyRate * Time::deltaTime();
  // Only k is clamped. If the panel is refused, movetimer runs on while the icon waits at its end
  // position at full scale.
  const float k = std::clamp(movetimer, 0.0f, 1.0f);
  if (Image* icon = target.get()) {
    icon->transform()->localPosition(Lerp(startPos, Vector3(0.0f, kRise, 0.0f), k));
    const float scale = kFlyStartScale + (1.0f - kFlyStartScale) * k;
    icon->transform()->localScale(Vector3::one() * scale);
  }
  if (movetimer < kOpenAt || openPage) return;
  // Only a pushed panel pays the capsule out; until then it stays and asks again.
  if (!UIManager::Instance().PushPanel(UIPanelType::BuffPanel)) return;
  openPage = true;
  if (SoundManager::_instance) SoundManager::_instance->AddCoin();
  BackToPool();
}

// OnDestorys comes first because it sets inPool_, which stops Update and the idle handler from
// acting on this capsule again.
void DropBuff::BackToPool() {
  // The icon comes home at once; the pool hands the capsule back in the next frame.
  OnDestorys();
  if (ObjectPool* pool = ObjectPool::Instance()) pool->CollectObject(gameObject(), 0.0f);
}

}  // namespace swarm
