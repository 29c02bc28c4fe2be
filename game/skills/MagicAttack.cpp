/*
 * Fires five kinds of elemental missile from the hero on independent timers. Start gives an
 * element its own Cycle coroutine, which waits out pauses, runs that element's cycle and then
 * sleeps for its cool-down. The cycles work out positions and headings, take pooled objects
 * through Spawn and launch them with Attack, using the strength SpawnAttack computes at that
 * moment. Counts, scales, factors and cool-downs are shared fields read while the routines run, so
 * InitAttack has to set them before the elements are started for a run.
 */
#include "game/skills/MagicAttack.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/math/Vector2.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "game/audio/SoundManager.h"
#include "game/frame/GameManager.h"
#include "game/frame/ObjectPool.h"
#include "game/persist/SetInfo.h"
#include "game/player/PlayerController.h"
#include "game/progression/BuffManager.h"
#include "game/skills/FireAttack.h"
#include "game/skills/IceAttack.h"
#include "game/skills/PoisonAttack.h"
#include "game/skills/ThunderAttack.h"
#include "game/skills/WindAttack.h"

namespace swarm {

namespace {

// Radii of the fire and poison ring (a point of the disc of kRingDisc, pushed out by kRingPush).
constexpr float kRingDisc = 6.0f;
constexpr float kRingPush = 3.0f;
// How far out the ice shards stand, and the fan's step.
constexpr float kIceDistance = 2.0f;
constexpr float kIceFan = 30.0f;
constexpr float kLowHeight = 0.1f;
// The speed handed to a gust, which keeps its own.
constexpr float kWindSpeed = 5.0f;

// A point of the ring from `push` to `disc` + `push` around the ground origin: a uniform point
// of the disc, moved outwards along its own direction.
Vector3 RingPoint(float disc, float push) {
  const Vector2 q = Random::insideUnitCircle() * disc;
  const float r = q.magnitude();
  // The centre itself has no direction; it goes out along the first axis.
  const Vector2 dir = r > 1e-6f ? q / r : Vector2(1.0f, 0.0f);
  // Pushing along the radius keeps the hole in the middle empty: with push 3, a point 2 units out
  // lands at 5 and one on the rim at 6 lands at 9. The disc's y becomes the ground's z.
  const Vector2 p = dir * (r + push);
  return Vector3(p.x, 0.0f, p.y);
}

int Level() {
  return SetInfo::Game_Level();
}

}  // namespace

MagicAttack* MagicAttack::OfHero() {
  return PlayerController::instance ? PlayerController::instance->magicAttack : nullptr;
}

// Without a hero the result is 0, and without a buff manager the factor is 1. Callers ask again
// for each missile, so a buff gained during a volley strengthens the missiles still to come.
float MagicAttack::SpawnAttack() {
  const float attack = PlayerController::instance ? PlayerController::instance->tempattack : 0.0f;
  const BuffManager* buffs = BuffManager::instance;
  return attack * static_cast<float>(buffs ? buffs->getAttackBuff() : 1);
}

void MagicAttack::Awake() {
  iceTemplate = Resources::LoadPrefab(kIcePath);
  fireTemplate = Resources::LoadPrefab(kFirePath);
  thunderTemplate = Resources::LoadPrefab(kThunderPath);
  poisonTemplate = Resources::LoadPrefab(kPoisonPath);
  windTemplate = Resources::LoadPrefab(kWindPath);
  SkillReleaser_Dic.clear();
}

void MagicAttack::InitAttack() {
  // The old routines must end before the fields change, or a cycle left from the previous run
  // would go on firing with the new values.
  StopAttack();
  adverbs_Ice = adverbs_Ice_Def;
  adverbs_Fire = adverbs_Fire_Def;
  adverbs_Thunder = adverbs_Thunder_Def;
  adverbs_Poison = adverbs_Poison_Def;
  adverbs_Wind = adverbs_Wind_Def;
  // The thresholds are independent of each other: at level 13 thunder, fire and ice have factor
  // 1.5, while poison and wind are still at 1.
  const int g = Level();
  HurtPercent_Ice = g >= 13 ? 1.5f : 1.0f;
  HurtPercent_Fire = g >= 11 ? 1.5f : 1.0f;
  HurtPercent_Thunder = g >= 9 ? 1.5f : 1.0f;
  HurtPercent_Poison = g >= 15 ? 1.5f : 1.0f;
  HurtPercent_Wind = g >= 17 ? 1.5f : 1.0f;
  hurtRange_Ice = g >= 13 ? 1.0f : 0.7f;
  hurtRange_Fire = g >= 11 ? 1.0f : 0.7f;
  hurtRange_Thunder = g >= 9 ? 1.0f : 0.7f;
  hurtRange_Poison = g >= 15 ? 1.0f : 0.7f;
  hurtRange_Wind = g >= 17 ? 1.5f : 1.0f;
  // A routine started with a count of zero keeps cycling without missiles, so raising the count
  // later takes effect without another start.
  size_Ice = size_Fire = size_Thunder = size_Poison = size_Wind = 0;
  paused = false;
}

void MagicAttack::Start_Ice() {
  Start(Element::Ice);
}
void MagicAttack::Start_Fire() {
  Start(Element::Fire);
}
void MagicAttack::Start_Poison() {
  Start(Element::Poison);
}
void MagicAttack::Start_Thunder() {
  Start(Element::Thunder);
}
void MagicAttack::Start_Wind() {
  Start(Element::Wind);
}

void MagicAttack::StartAll() {
  Start_Ice();
  Start_Fire();
  Start_Poison();
  Start_Thunder();
  Start_Wind();
}

void MagicAttack::PauseAll() {
  paused = true;
}
void MagicAttack::RePause() {
  paused = false;
}

void MagicAttack::StopAttack() {
  for (Coroutine& routine : routines_) {
    StopCoroutine(routine);
    // Clearing the handle leaves no reference to a finished routine for the next Start to stop.
    routine = Coroutine{};
  }
}

void MagicAttack::UpdateLevel(int type, int /*level*/) {
  const auto it = SkillReleaser_Dic.find(type);
  if (it == SkillReleaser_Dic.end()) return;
  // Nothing fills the map, so no releaser is ever found here.
}

void MagicAttack::Start(Element element) {
  Coroutine& routine = routines_[static_cast<int>(element)];
  // Stopping the previous routine keeps at most one per element; otherwise a repeated start would
  // double the rate of fire.
  StopCoroutine(routine);
  routine = StartCoroutine(Cycle(element));
}

float MagicAttack::CoolDown(Element element) const {
  switch (element) {
    case Element::Ice:
      return adverbs_Ice;
    case Element::Fire:
      return adverbs_Fire;
    case Element::Poison:
      return adverbs_Poison;
    case Element::Thunder:
      return adverbs_Thunder;
    case Element::Wind:
      return adverbs_Wind;
  }
  return 0.0f;
}

Routine MagicAttack::Cycle(Element element) {
  // The pause is tested only between cycles: a fire, poison or wind volley under way still
  // completes and a cool-down keeps counting, and the next cycle is what gets held back.
  for (;;) {
    // Both together: a pause that begins while the game is slowed still holds.
    while (paused || Time::timeScale() < 1.0f) co_await NextFrame();
    switch (element) {
      case Element::Ice:
        IceCycle();
        break;
      case Element::Thunder:
        ThunderCycle();
        break;
      case Element::Fire:
      case Element::Poison:
        // Awaiting the volley makes the cool-down begin after its last missile. Three fire patches
        // take two gaps of 0.2 s, so with a cool-down of 4 s the cycles start about 4.4 s apart.
        co_await Fire(element);
        break;
      case Element::Wind:
        co_await WindCycle();
        break;
    }
    // The cool-down is looked up after each cycle, so a changed value applies from the next wait,
    // not to one already running.
    co_await WaitForSeconds(CoolDown(element));
  }
}

// Returns null when the template is null, the pool gives no object or the object has no
// AttackBase, so callers must test the result before calling Attack.
AttackBase* MagicAttack::Spawn(const Prefab* prefab, const Vector3& position, const Vector3& euler,
                               float scale, float factor) {
  if (!prefab) return nullptr;
  GameObject* go = ObjectPool::Instance()->CreateObject(prefab->name, prefab, position,
                                                        Quaternion::Euler(euler));
  if (!go) return nullptr;
  // Scale and range are written on every spawn because a reused copy may still hold the values of
  // its last use. The range has to be in place before Attack, as it is a factor in the damage of a
  // hit.
  go->transform()->localScale(Vector3::one() * scale);
  AttackBase* attack = go->GetComponent<AttackBase>();
  if (attack) attack->range = factor;
  return attack;
}

void MagicAttack::IceCycle() {
  const Transform* hero =
      PlayerController::instance ? PlayerController::instance->transform() : transform();
  angle_Ice = hero->eulerAngles().y;
  center_Ice = transform()->position();
  dir_Ice = Vector3::forward();
  // Half the fan's total width, which centres it on the hero's yaw: three shards give 30, so the
  // headings are yaw - 30, yaw and yaw + 30; two give 15, so yaw - 15 and yaw + 15.
  const float half = kIceFan * static_cast<float>(size_Ice - 1) * 0.5f;
  for (int i = 0; i < size_Ice; ++i) {
    const float h = angle_Ice + kIceFan * static_cast<float>(i) - half;
    const Vector3 at = center_Ice + Quaternion::Euler(0.0f, h, 0.0f) * (dir_Ice * kIceDistance);
    if (AttackBase* ice =
            Spawn(iceTemplate, at, Vector3(0.0f, h, 0.0f), hurtRange_Ice, HurtPercent_Ice))
      ice->Attack(SpawnAttack());
  }
  if (SoundManager::_instance) SoundManager::_instance->IceHit();
}

Routine MagicAttack::Fire(Element element) {
  const bool fire = element == Element::Fire;
  // The count is fixed here for the whole volley; a change made during the gaps counts from the
  // next cycle.
  const int n = fire ? size_Fire : size_Poison;
  for (int i = 0; i < n; ++i) {
    if (i > 0) co_await WaitForSeconds(kSpawnGap);
    // The centre is read again after each gap, so the later patches land around where the hero has
    // moved to.
    const Vector3 centre = transform()->position();
    Vector3 at = centre + RingPoint(kRingDisc, kRingPush);
    AttackBase* attack = nullptr;
    if (fire) {
      const float yaw = static_cast<float>(Random::Range(0, 180));
      attack =
          Spawn(fireTemplate, at, Vector3(-90.0f, yaw, 0.0f), hurtRange_Fire, HurtPercent_Fire);
    } else {
      // Poison gets a fixed world height, whereas a fire patch keeps the height of the centre,
      // since RingPoint adds none.
      at.y = kLowHeight;
      attack = Spawn(poisonTemplate, at, Vector3(-90.0f, 0.0f, 0.0f), hurtRange_Poison,
                     HurtPercent_Poison);
    }
    if (attack) attack->Attack(SpawnAttack());
  }
}

void MagicAttack::ThunderCycle() {
  GameManager* gm = GameManager::instance;
  const Vector3 centre = transform()->position();
  for (int i = 0; i < size_Thunder; ++i) {
    // Without a game manager every bolt takes the random point.
    GameObject* enemy = gm ? gm->EnemyTrans(i) : nullptr;
    Vector3 target = enemy ? enemy->transform()->position()
                           : RingPoint(distance_Thunder, distance_Thunder - 0.1f);
    const Vector3 offset = target - centre;
    // Keeps the aim within reach but on the same line: with a reach of 6, an enemy 10 units away
    // is aimed at 6 units out. Nearer targets are left exactly where they are.
    if (offset.magnitude() > distance_Thunder)
      target = centre + offset.normalized() * distance_Thunder;
    if (AttackBase* bolt =
            Spawn(thunderTemplate, centre, Vector3::zero(), 1.0f, HurtPercent_Thunder))
      bolt->Attack(SpawnAttack(), target);
  }
  if (SoundManager::_instance) SoundManager::_instance->MagicHit();
}

Routine MagicAttack::WindCycle() {
  if (SoundManager::_instance) SoundManager::_instance->PlayWind();
  // Unlike the fixed count in Fire, size_Wind is compared on every pass, so raising it during the
  // volley adds gusts to this cycle.
  for (int i = 0; i < size_Wind; ++i) {
    if (i > 0) co_await WaitForSeconds(kSpawnGap);
    const Vector3 centre = transform()->position();
    const float yaw = static_cast<float>(Random::Range(-180, 180));
    // Along the ground; a centre at the origin has no direction of its own, so the world
    // forward axis stands in for it (the gust would stand still).
    Vector3 base(centre.x, 0.0f, centre.z);
    if (base.sqrMagnitude() < 1e-8f) base = Vector3::forward();
    // Normalizing removes the hero's distance from the origin, leaving a pure heading: a base of
    // (30, 0, 40) has length 50 and counts the same as (0.6, 0, 0.8).
    const Vector3 dir =
        (Quaternion::Euler(0.0f, static_cast<float>(yaw), 0.0f) * base).normalized();
    if (AttackBase* gust = Spawn(windTemplate, Vector3(centre.x, kLowHeight, centre.z),
                                 Vector3::zero(), hurtRange_Wind, HurtPercent_Wind))
      gust->Attack(SpawnAttack(), kWindSpeed, dir);
  }
}

}  // namespace swarm
