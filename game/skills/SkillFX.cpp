/*
 * Plays the hero's area attack as coroutines that share a few flags. StartSkill places and sizes
 * the effect, then Animation runs the visuals and launches Strikes, which deals the damage on its
 * own clock. `animing` stays true until the last strike and blocks a second start, while
 * `animDone_` marks the end of the visuals; whichever of the two finishes last hides the object.
 */
#include "game/skills/SkillFX.h"

#include <algorithm>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/Camera.h"
#include "engine/anim/Material.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "game/audio/SoundManager.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/HitSource.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameStatus.h"
#include "game/persist/SetInfo.h"
#include "game/player/CameraFllow.h"
#include "game/player/Joystick.h"
#include "game/player/PlayerController.h"
#include "game/skills/WeaponType.h"

namespace swarm {
namespace {

// The hero's position, or the given transform's own when there is no hero, so `fallback` must not
// be null.
Vector3 HeroPosition(const Transform* fallback) {
  if (PlayerController::instance) return PlayerController::instance->transform()->position();
  return fallback->position();
}

}  // namespace

void SkillFX::Awake() {
  if (GameObject* s = swords.get()) s->SetActive(false);
  if (material) material->EnableKeyword("_EMISSION");
  Light();
}

void SkillFX::Light() {
  if (!material) return;
  material->SetColor("_EmissionColor", color_Light);
  material->color(Color::white());
}

void SkillFX::StartSkill(Transform* target_, std::function<void()> action) {
  if (animing) return;
  transform()->position(HeroPosition(transform()));
  gameObject()->SetActive(true);
  if (Joystick::instance) Joystick::instance->ActiveJoystick(false);
  finishAction = std::move(action);
  animing = true;
  if (target_) target = target_;
  const bool idle = !GameManager::instance || GameManager::instance->mStatus == GameStatus::idle;
  // In a run the radius grows with the hero's level: level 4 gives 7 + 0.5 * 4 = 9, and the ring's
  // x and z scale becomes 0.9. Without a GameManager the idle radius of 10 applies.
  range = idle ? 10.0f : 7.0f + 0.5f * static_cast<float>(SetInfo::HeroLevel());
  if (drop) drop->transform()->localScale(Vector3(range * 0.1f, 1.0f, range * 0.1f));
  // A start after the flag was cleared from outside (revive) replaces what still runs.
  StopAllCoroutines();
  animDone_ = false;
  StartCoroutine(Animation());
}

Routine SkillFX::Animation() {
  if (animator) animator->SetTrigger("Skill");
  Light();
  if (GameObject* s = swords.get()) s->SetActive(false);
  if (build) build->Play();
  if (!points.empty())
    if (Transform* p = points[0].get()) p->position(HeroPosition(transform()));
  if (SoundManager::_instance) SoundManager::_instance->RingStart();
  if (CameraFllow::instance) CameraFllow::instance->Skill(true);
  co_await WaitForSeconds(1.5f);

  StartCoroutine(Fov(kFovNormal, kFovWide));
  // The follow camera has no shake of its own; the widening view carries the impact.
  if (drop) {
    drop->transform()->position(HeroPosition(transform()));
    drop->Play();
  }
  StartCoroutine(Strikes());
  if (SoundManager::_instance) SoundManager::_instance->RingDown();
  co_await WaitForSeconds(2.5f);

  co_await Fov(kFovWide, kFovNormal);
  if (CameraFllow::instance) CameraFllow::instance->Skill(false);
  animDone_ = true;
  if (finishAction) {
    // Calls a copy, because the action may start the skill again, and that assigns finishAction
    // while the call is still running.
    auto action = finishAction;
    action();
  }
  // Normally this wait ends at once: the strikes finish 1.5 + 6 * 0.5 = 4.5 s in, the narrowing
  // view at about 4.67 s.
  co_await WaitWhile([this] { return animing; });
  gameObject()->SetActive(false);
}

Routine SkillFX::Fov(float from, float to) {
  const float length = 1.0f / 1.5f;
  float t = 0.0f;
  if (Camera* cam = Camera::main()) cam->fieldOfView(from);
  while (t < length) {
    co_await NextFrame();
    t += Time::deltaTime();
    // The clamp stops a long last frame from overshooting `to`. Going from 50 to 70, t = 1/3 s is
    // half of the length and gives 60.
    if (Camera* cam = Camera::main())
      cam->fieldOfView(from + (to - from) * std::min(1.0f, t / length));
  }
}

Routine SkillFX::Strikes() {
  // Read once, so a change of the hero's attack between strikes doesn't alter their damage.
  const int attack =
      PlayerController::instance ? static_cast<int>(PlayerController::instance->tempattack) : 0;
  std::vector<GameObject*> victims;
  for (int strike = 0; strike < kStrikes; ++strike) {
    co_await WaitForSeconds(kStrikeGap);
    if (!GameManager::instance) continue;
    const Vector3 centre = drop ? drop->transform()->position() : transform()->position();
    // Asked again for each strike, around the ring's present position, so enemies that come into
    // range between strikes are hit too.
    GameManager::instance->GetRangeEnemy(centre, range, victims);
    const HitSource credit(HitSource::kUltimate);
    for (GameObject* go : victims)
      if (Enemy* enemy = go->GetComponent<Enemy>())
        enemy->TakeDamage(attack, true, WeaponType::Def, false, false);
  }
  animing = false;
  if (animDone_) gameObject()->SetActive(false);
}

}  // namespace swarm
