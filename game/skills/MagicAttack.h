#pragma once

#include <map>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"

namespace swarm {

class AttackBase;
class GameObject;
class SkillReleaser;
struct Prefab;

// The hero's elemental missiles (a component on the hero, reached through
// PlayerController::magicAttack): five independent firing routines, ice, fire, poison, thunder
// and wind, each with its own count of missiles per cycle (`size_`) and cool-down, spawning the
// pooled attack objects "Elemental/Ice", "Elemental/Fire_RockExplosion", "Elemental/Poison_Boom",
// "Elemental/Thunder" and "Elemental/Wind" around the hero. A routine starts when its element is
// granted (Start_) and runs until the run ends (StopAttack).
//
// Each routine repeats: it idles a frame at a time while `paused` or while the game runs slower
// than full speed (time scale below 1), then fires one cycle and waits the element's cool-down in
// game time. Every missile receives A = the hero's tempattack × the attack buff at its spawn and
// its component's `range` is set to the element's HurtPercent_; a hit deals range × A.
//
// Cycles (centre: this component's position):
// - ice: size_Ice shards at once, fanned 30° apart around the hero's yaw, each 2 units out along
//   the fan's heading and turned to it, scaled by hurtRange_Ice; then the ice-hit sound;
// - fire: size_Fire patches, 0.2 s apart, each at a random point 3 to 9 units out on the ground
//   plane, turned (−90°, a whole 0..179°, 0), scaled by hurtRange_Fire;
// - poison: as fire, at height 0.1, turned (−90°, 0, 0), scaled by hurtRange_Poison;
// - thunder: size_Thunder bolts at once from the centre, bolt i at the enemy i (modulo the run's
//   enemy list); with no enemy at a random point 0.1 short of distance_Thunder to 0.1 short of
//   twice that around the world origin; a point beyond distance_Thunder from the centre is
//   pulled in to it; then the magic-hit sound;
// - wind: the wind sound, then size_Wind gusts 0.2 s apart from (centre x, 0.1, centre z),
//   scaled by hurtRange_Wind, each heading along the centre's ground position turned by a whole
//   −180..179° (the world forward axis turned so when the centre is the origin).
class MagicAttack : public Component {
 public:
  // Default cool-downs (set with the scene) and the current ones.
  float adverbs_Ice_Def = 3.0f;
  float adverbs_Fire_Def = 4.0f;
  float adverbs_Thunder_Def = 3.0f;
  float adverbs_Poison_Def = 4.0f;
  float adverbs_Wind_Def = 4.0f;
  float adverbs_Ice = 3.0f;
  float adverbs_Fire = 4.0f;
  float adverbs_Thunder = 3.0f;
  float adverbs_Poison = 4.0f;
  float adverbs_Wind = 4.0f;
  // Missiles per cycle (0: none).
  int size_Ice = 0;
  int size_Fire = 0;
  int size_Thunder = 0;
  int size_Poison = 0;
  int size_Wind = 0;
  // Uniform scale of the spawned objects.
  float hurtRange_Ice = 0.7f;
  float hurtRange_Fire = 0.7f;
  float hurtRange_Thunder = 0.7f;
  float hurtRange_Poison = 0.7f;
  float hurtRange_Wind = 1.0f;
  // Damage factors handed to the spawned objects.
  float HurtPercent_Ice = 1.0f;
  float HurtPercent_Fire = 1.0f;
  float HurtPercent_Thunder = 1.0f;
  float HurtPercent_Poison = 1.0f;
  float HurtPercent_Wind = 1.0f;
  // Reach of the thunder bolts (set with the scene).
  float distance_Thunder = 6.0f;
  bool paused = false;
  // The five templates, loaded at creation.
  const Prefab* iceTemplate = nullptr;
  const Prefab* fireTemplate = nullptr;
  const Prefab* thunderTemplate = nullptr;
  const Prefab* poisonTemplate = nullptr;
  const Prefab* windTemplate = nullptr;
  // Empty at creation; nothing adds to it.
  std::map<int, SkillReleaser*> SkillReleaser_Dic;
  // The ice formation of the current cycle.
  float angle_Ice = 0.0f;
  Vector3 center_Ice;
  Vector3 dir_Ice = Vector3::forward();

  // The elemental templates' paths.
  static constexpr const char* kIcePath = "Elemental/Ice";
  static constexpr const char* kFirePath = "Elemental/Fire_RockExplosion";
  static constexpr const char* kThunderPath = "Elemental/Thunder";
  static constexpr const char* kPoisonPath = "Elemental/Poison_Boom";
  static constexpr const char* kWindPath = "Elemental/Wind";
  // Seconds between two missiles of a fire, poison or wind cycle.
  static constexpr float kSpawnGap = 0.2f;

  // Loads the five templates; SkillReleaser_Dic starts empty.
  void Awake() override;

  // Start of every run: every routine stops, the cool-downs go back to their defaults, the
  // factors and scales follow Game_Level (each element reaches factor 1.5 and scale 1 at its
  // level: thunder 9, fire 11, ice 13, poison 15, wind 17, where the wind's scale goes from 1 to
  // 1.5), no element has missiles and nothing is paused.
  void InitAttack();
  // Each (re)starts its element's routine: a new cycle begins at once.
  void Start_Ice();
  void Start_Fire();
  void Start_Poison();
  void Start_Thunder();
  void Start_Wind();
  // All five, in that order.
  void StartAll();
  // Every routine idles (without losing its place) until RePause.
  void PauseAll();
  void RePause();
  // Every routine stops (end of the run, return home).
  void StopAttack();
  // Looks `type` up in SkillReleaser_Dic: as the map stays empty, nothing happens.
  void UpdateLevel(int type, int level);

  // The hero's missiles (PlayerController::magicAttack), or null without a hero.
  static MagicAttack* OfHero();
  // The attack A a missile spawned now receives.
  static float SpawnAttack();

  // The element behind each routine, in StartAll order.
  enum class Element { Ice, Fire, Poison, Thunder, Wind };

 private:
  void Start(Element element);
  Routine Cycle(Element element);
  Routine Fire(Element element);
  void IceCycle();
  void ThunderCycle();
  Routine WindCycle();
  float CoolDown(Element element) const;
  // A pooled copy of `prefab` at `position`, turned and scaled; its attack component or null.
  AttackBase* Spawn(const Prefab* prefab, const Vector3& position, const Vector3& euler,
                    float scale, float factor);

  Coroutine routines_[5];
};

}  // namespace swarm
