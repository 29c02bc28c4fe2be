/*
 * Plays skill demonstrations on the hero while a mask covers the screen. A showcase starts in
 * Begin, which refuses while the mask is up and otherwise raises it and reframes the camera; pose,
 * effects and material blend then overlap in time. Blend also schedules ShowEnd, which lowers the
 * mask and restores the camera, so whatever passes Begin must reach Blend or the mask stays up.
 * The level-up flash skips Begin but shares the blend and its end.
 */
#include "game/progression/ShowTemp.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Camera.h"
#include "engine/anim/Material.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/math/Vector2.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/tween/MaterialTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "game/audio/SoundManager.h"
#include "game/player/PlayerController.h"
#include "game/skills/AttackBase.h"
#include "game/skills/MagicAttack.h"
#include "game/skills/SkillManager.h"

namespace swarm {

ShowTemp* ShowTemp::instance = nullptr;

namespace {

constexpr const char* kEffectLayer = "Player";
constexpr float kFireDrop = 0.4f;
constexpr float kLowHeight = 0.1f;
// Used as the absolute height of the ice centre, whatever height the hero stands at.
constexpr float kIceDepth = -0.5f;
constexpr float kShieldSeconds = 3.0f;
constexpr float kWindScale = 0.6f;
constexpr float kWindGap = 0.2f;

// The layer is set one object at a time, so the children need the recursion.
void SetLayer(Transform* t, int layer) {
  t->gameObject()->layer(layer);
  for (int i = 0; i < t->childCount(); ++i) SetLayer(t->GetChild(i), layer);
}

float RandomTurn() {
  return static_cast<float>(Random::Range(0, 180));
}

SoundManager* Sound() {
  return SoundManager::_instance;
}

}  // namespace

void ShowTemp::Awake() {
  instance = this;
}

void ShowTemp::OnDestroy() {
  // A newer showcase object may have taken over instance in its own Awake; that one must stay.
  if (instance == this) instance = nullptr;
}

bool ShowTemp::Begin() {
  GameObject* mask = UIMask.get();
  // The mask's active state is the busy flag. With no mask assigned nothing is refused, and
  // showcases can overlap.
  if (mask && mask->activeSelf()) return false;
  if (mask) {
    mask->SetActive(true);
    mask->transform()->SetAsLastSibling();
  }
  FrameView();
  return true;
}

void ShowTemp::FrameView() {
  Camera* eye = view.get();
  // Framing twice would save the showcase framing as the kept one, and RestoreView could no longer
  // return to the picture's own.
  if (eye == nullptr || framed_) return;
  Transform* t = eye->transform();
  keptPosition_ = t->localPosition();
  keptRotation_ = t->localRotation();
  keptFieldOfView_ = eye->fieldOfView();
  t->localPosition(viewPosition);
  t->localRotation(Quaternion::Euler(viewEuler));
  eye->fieldOfView(viewFieldOfView);
  framed_ = true;
}

void ShowTemp::RestoreView() {
  Camera* eye = view.get();
  if (eye == nullptr || !framed_) return;
  eye->transform()->localPosition(keptPosition_);
  eye->transform()->localRotation(keptRotation_);
  eye->fieldOfView(keptFieldOfView_);
  framed_ = false;
}

void ShowTemp::Stand() {
  PlayerController* hero = PlayerController::instance;
  if (!hero) return;
  hero->StandAnim(true);
  if (hero->animator) hero->animator->SetTrigger("Show");
}

// Each call replaces the pending end: a level-up flash (0.5 + 1.5 s) started 1 s into a 2.5 s
// showcase moves the end from 2.5 s to 3 s.
void ShowTemp::Blend(float there, float back) {
  if (material) {
    Tween::Sequence().Append(DOColor(material, show, there)).Append(DOColor(material, def, back));
  }
  // The end keeps its own clock: a colour blend that something kills must not leave the mask up.
  CancelInvoke("ShowEnd");
  Invoke("ShowEnd", there + back, [this] { ShowEnd(); });
}

void ShowTemp::ShowEnd() {
  if (GameObject* mask = UIMask.get()) mask->SetActive(false);
  RestoreView();
}

void ShowTemp::Show(Skilltype type) {
  // Begin comes first so that an ignored request does not stop tweens. The stop in turn precedes
  // Blend, so the new colour blend is not yet running when it happens.
  if (!Begin()) return;
  KillInterfaceTweens();
  switch (type) {
    case Skilltype::Ice_Damage:
      StartCoroutine(ShowIce());
      break;
    case Skilltype::Fire_Damage:
      StartCoroutine(FireShow());
      break;
    case Skilltype::Poison_Damage:
      StartCoroutine(PoisonShow());
      break;
    case Skilltype::Thunder_Damage:
      StartCoroutine(ThunderShow());
      break;
    case Skilltype::Invincible:
      StartCoroutine(Invincible());
      break;
    case Skilltype::WindSize:
      StartCoroutine(WindShow());
      break;
    default:
      break;
  }
  Stand();
  Blend(1.5f, 1.0f);
}

void ShowTemp::Show(int id) {
  if (!Begin()) return;
  if (id == 116 && Sound()) Sound()->MagicHit();
  Stand();
  Blend(1.5f, 1.0f);
  // A fresh loan of 2 s is shorter than the 2.5 s blend.
  if (SkillManager::_instance) SkillManager::_instance->AddTempSkill(id, kLendSeconds);
}

void ShowTemp::ShowLevelUp() {
  KillInterfaceTweens();
  if (PlayerController* hero = PlayerController::instance)
    if (hero->level) hero->level->Play();
  // ShowEnd restores the camera only if a showcase had framed it, so the flash on its own leaves
  // the view alone.
  Blend(0.5f, 1.5f);
}

void ShowTemp::ShowSkill() {
  if (!Begin()) return;
  KillInterfaceTweens();
  Stand();
  if (PlayerController* hero = PlayerController::instance) hero->PlaySkill(transform(), nullptr);
  Blend(3.0f, 3.0f);
}

Vector3 ShowTemp::CreateSphere(float /*radius*/, float insideRadius) {
  // The random length runs up to 2 and insideRadius is added along the same direction: an offset
  // of (0, 1.5) with insideRadius 1 becomes (0, 0, 2.5).
  const Vector2 v = Random::insideUnitCircle() * 2.0f;
  const float r = v.magnitude();
  // The centre has no direction; it goes out along the first axis.
  const Vector2 dir = r > 1e-6f ? v / r : Vector2(1.0f, 0.0f);
  return Vector3(dir.x * (r + insideRadius), 0.0f, dir.y * (r + insideRadius));
}

GameObject* ShowTemp::Effect(const char* path, const Vector3& position, const Vector3& euler) {
  // A path that does not load gives nullptr, so callers test the result before using it.
  const Prefab* prefab = Resources::LoadPrefab(path);
  if (!prefab) return nullptr;
  GameObject* go = Instantiate(*prefab, position, Quaternion::Euler(euler));
  if (!go) return nullptr;
  const int layer = LayerMask::NameToLayer(kEffectLayer);
  // If the layer name is unknown, the copy keeps the layers of its prefab.
  if (layer >= 0) SetLayer(go->transform(), layer);
  // The destruction is delayed, so the caller can still scale or launch the returned object.
  Destroy(go, kEffectSeconds);
  return go;
}

Routine ShowTemp::ShowIce() {
  const Transform* hero =
      PlayerController::instance ? PlayerController::instance->transform() : transform();
  // Only the hero's turn around the vertical axis counts, which keeps the fans level.
  angle_Ice = hero->eulerAngles().y;
  center_Ice = hero->position();
  center_Ice.y = kIceDepth;
  dir_Ice = Vector3::forward();
  // The fans run as separate coroutines that read angle_Ice, center_Ice and dir_Ice, so all three
  // must be set before this loop.
  for (int k = 0; k < size; ++k) StartCoroutine(BuildIce(k));
  if (Sound()) Sound()->IceHit();
  co_return;
}

Routine ShowTemp::BuildIce(int k) {
  // Centres the fans on the hero's facing: with size 3 and a facing of 90° the headings are 60°,
  // 90° and 120°.
  const float heading =
      angle_Ice + kFanGap * static_cast<float>(k) - kFanGap * 0.5f * static_cast<float>(size - 1);
  const Quaternion turn = Quaternion::Euler(0.0f, heading, 0.0f);
  for (int d = 1; d <= kSpikes; ++d) {
    if (GameObject* spike =
            Effect(kSpikePath, center_Ice + turn * (dir_Ice * static_cast<float>(d)),
                   Vector3(-90.0f, RandomTurn(), 0.0f))) {
      spike->transform()->localScale(Vector3::one() * kSpikeScale);
      // The shrink ends after 2.6 s, well before Effect's 5 s removal, so the spike does not
      // vanish at full size.
      DOScale(spike->transform(), 0.0f, kSpikeShrink);
    }
    co_await WaitForSeconds(kSpikeGap);
  }
  co_await NextFrame();
}

Routine ShowTemp::FireShow() {
  const Transform* hero =
      PlayerController::instance ? PlayerController::instance->transform() : transform();
  // CreateSphere adds no height, so the patches all lie at this lowered level, 1 to 3 units from
  // the hero.
  const Vector3 p = hero->position() - Vector3(0.0f, kFireDrop, 0.0f);
  for (int i = 0; i < size; ++i) {
    const Vector3 at = p + CreateSphere(3.0f, 1.0f);
    if (GameObject* go = Effect(MagicAttack::kFirePath, at, Vector3(-90.0f, RandomTurn(), 0.0f)))
      if (auto* attack = go->GetComponent<AttackBase>()) attack->Attack(0.0f);
  }
  co_return;
}

Routine ShowTemp::PoisonShow() {
  const Transform* hero =
      PlayerController::instance ? PlayerController::instance->transform() : transform();
  for (int i = 0; i < size; ++i) {
    Vector3 at = hero->position() + CreateSphere(3.0f, 1.0f);
    // Overwrites the hero's height, so the clouds sit at a fixed level.
    at.y = kLowHeight;
    Effect(MagicAttack::kPoisonPath, at, Vector3(-90.0f, 0.0f, 0.0f));
  }
  if (Sound()) Sound()->PoisonHit();
  co_return;
}

Routine ShowTemp::ThunderShow() {
  const Transform* hero =
      PlayerController::instance ? PlayerController::instance->transform() : transform();
  // Every bolt is created at the hero; the random point is passed to its Attack instead of placing
  // the object.
  for (int i = 0; i < size; ++i)
    if (GameObject* go = Effect(MagicAttack::kThunderPath, hero->position(), Vector3::zero()))
      if (auto* attack = go->GetComponent<AttackBase>())
        attack->Attack(0.0f, CreateSphere(2.0f, 1.0f));
  if (Sound()) Sound()->MagicHit();
  co_return;
}

Routine ShowTemp::Invincible() {
  PlayerController* hero = PlayerController::instance;
  GameObject* shield = hero ? hero->shield.get() : nullptr;
  // Without a shield only this routine ends; the pose and the blend carry on.
  if (!shield) co_return;
  const int layer = LayerMask::NameToLayer(kEffectLayer);
  if (layer >= 0) shield->layer(layer);
  shield->SetActive(true);
  co_await WaitForSeconds(kShieldSeconds);
  // The hero may have been replaced or destroyed during the wait, so the old pointer is compared
  // with the current instance before it is used, and the shield is fetched again.
  if (GameObject* still = hero && PlayerController::instance == hero ? hero->shield.get() : nullptr)
    still->SetActive(false);
}

Routine ShowTemp::WindShow() {
  if (Sound()) Sound()->PlayWind();
  PlayerController* hero = PlayerController::instance;
  const Transform* t = hero ? hero->transform() : transform();
  if (GameObject* go = Effect(MagicAttack::kWindPath, t->position(), Vector3::zero())) {
    go->transform()->localScale(Vector3::one() * kWindScale);
    // Without a hero the gust starts at this object with damage 0.
    const float damage = hero ? hero->AttatkAddition * hero->tempattack : 0.0f;
    if (auto* attack = go->GetComponent<AttackBase>()) attack->Attack(damage, 1.0f, t->forward());
  }
  co_await WaitForSeconds(kWindGap);
}

}  // namespace swarm
