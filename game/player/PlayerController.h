#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/player/PlayerStatus.h"
#include "game/skills/SkillData.h"

namespace swarm {

class Animator;
class CharacterController;
class GameObject;
class Material;
class NavMeshAgent;
class ParticleSystem;
class Renderer;
class RevolveManager;
class SkillFX;
class SkillReleaser;
class ThunderSwords;
class Transform;
struct Prefab;
struct SkillMsg2;

// The hero: moved with the joystick through its character controller, turned towards the
// nearest enemy every frame, keeping the run's hit points and coins, protected for a moment
// after each hit, dying, reviving and reset between runs. Every skill of the run hangs off
// this component (the skill half of the class adds them).
//
// Hit protection has three independent sources: `relife` (1 s after an accepted hit or a
// rewarded video, 3 s after a revive), `invincibleing` (the periodic 3 s window of the
// invincibility routine) and `testWudi` (the tuning switch). While `skilling`, hits are
// absorbed too. Every delayed call it schedules (back, Die) cancels the pending ones first, so
// a killing hit leaves `relife` set until the run ends and Die runs exactly once, 2 s later.
class PlayerController : public Component {
 public:
  static PlayerController* instance;

  PlayerStatus mStatus = PlayerStatus::idle;
  int maxHP = 800;
  int curryHp = 800;
  bool isdie = false;
  bool relife = false;
  bool invincibleing = false;
  bool isInvincible = false;
  float invincibleTimer = 30.0f;
  bool skilling = false;
  bool moving = false;
  bool Attack = false;
  Handle<GameObject> targetEnemy;
  float defSpeed = 6.25f;
  float moveSpeed = 6.25f;
  float testSpeedAdd = 0.0f;
  bool testWudi = false;
  Vector3 movedir;
  int own_Coin_Count = 0;
  Event<int> OnCoinChanged;

  // The life bar the bar manager hands out, placed over the hero after every update.
  Handle<GameObject> bar;
  float barPoint = 2.6f;

  Animator* animator = nullptr;
  CharacterController* cc = nullptr;
  NavMeshAgent* agent = nullptr;  // only once the air-wall switch made one
  Handle<GameObject> shield;
  ParticleSystem* die = nullptr;
  ParticleSystem* level = nullptr;
  ParticleSystem* OffLineFx = nullptr;
  bool lookAt = true;

  // Flying mode (set with the scene).
  bool flying = false;
  Handle<Transform> center;  // none: the world origin
  float maxDistance = 60.0f;
  float flyspeed = 0.6f;
  float x = 0.0f;
  float y = 0.0f;
  int yMinLimit = -60;
  int yMaxLimit = 60;

  // Stats the skill half of the class grows; the values a run starts with are set here.
  float tempattack = 100.0f;
  float crit = 0.2f;
  float AttackSpeed = 1.0f;
  float tempspeed = 1.0f;
  float AttatkAddition = 1.0f;
  int total_skill = 0;
  int swct = 0;
  int bounceSwords = 1;
  float puncture_Percent = 6.0f;
  float puncture_Hurt_Temp = 0.0f;
  bool skill_117 = false;
  bool skill_117_temp = false;
  bool skill_118 = false;
  bool skill_118_temp = false;
  // A sword throw is being played: the hero keeps its facing meanwhile. The throw's
  // animation events set and clear it.
  bool throwing = false;

  // Skills of the run. One releaser per owned catalogue skill, the trial releasers, the
  // catalogue skills taken in order, and the stat skills of the older level-up panel.
  std::map<int, SkillReleaser*> skillReleaser;
  std::vector<SkillReleaser*> TempReleasers;
  std::vector<SkillMsg2*> currySkills;
  std::vector<SkillData> skills;
  // Records whose SkillID raises an offered record's level by one each (scene-set; the game
  // itself never fills it).
  std::vector<SkillMsg2*> magicSkills;
  // Raised when the owned skills change; when a combined skill replaces its ingredients.
  Event<> onSkillChanged;
  Event<> OnSkillCombined;
  int swordFly = 0;
  // Thrown-sword templates: normal, rage, fire; the one in use.
  std::array<const Prefab*, 3> swords{};
  const Prefab* currentSword = nullptr;
  // Thunder swords circling the hero.
  const Prefab* thunderSwords = nullptr;
  std::vector<Handle<GameObject>> ThunderSwordsList;
  int thunderCount = 0;
  float thunderRange = 2.5f;
  bool hasThunder = false;
  // Rage looks.
  Renderer* bodyRender = nullptr;
  std::shared_ptr<Material> body_Def;
  std::shared_ptr<Material> body_Rage;
  ParticleSystem* particle_Rage = nullptr;
  RevolveManager* revolve = nullptr;
  SkillFX* skillFX = nullptr;
  // Target and callback of the running ultimate skill.
  Handle<Transform> boss;
  std::function<void()> bossAction;

  int swordCount() const { return swct; }
  void swordCount(int value) { swct = value; }

  // ---- The hero's skills (PlayerControllerSkills.cpp) ----

  // One more level of a catalogue skill (the record stays owned by the caller: the run
  // catalogue, or the overload below).
  void AddMagic(SkillMsg2* skill);
  // The same for a record nobody else keeps (the test skills' copies): the hero keeps it alive
  // until the next run starts.
  void AddMagic(std::shared_ptr<SkillMsg2> skill);
  // A trial of `skill` for `tim` seconds, or `tim` more seconds of a running trial.
  void AddMagicTemp(SkillMsg2* skill, float tim);
  // End of a trial (the trial releaser's callback).
  void TrEnd(SkillReleaser* releaser, int index);
  // Level of an owned catalogue skill counted from 1, or -1.
  int GetSkillLevel(int id) const;
  SkillReleaser* GetReleaser(int id) const;
  // A stat skill of the older level-up panel.
  void AddSkill(const SkillData& skill);
  // A stat effect by skill type (Skilltype 0..19).
  void AddBuff(int type, float value);
  // One sword throw (the attack animation's event).
  void AttackAnim(int index);
  void SetDefSwords();
  void ChangeMaterials(bool show);
  void AddThunder();
  void CleanThunder();
  // The ultimate skill, anchored at `pos`; `action` runs when its animation ends.
  void PlaySkill(Transform* pos, std::function<void()> action);
  void SkillEnd();
  void AddSpeed(float add);
  void AddHp(int add);
  void CleanAllSkill();
  // tempName of the highest-level owned skills joined by "/", for analytics.
  std::string highest_skill() const;

  // ---- The hero: movement, life, death and revive (PlayerController.cpp) ----

  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnControllerColliderHit(const ControllerColliderHit& hit) override;
  void OnDestroy() override;
  ~PlayerController() override;

  // Prepares the hero for a new run (battle start sequence).
  void Init();
  // Resets the hero when the run is left (ToHome).
  void Clean();
  // Revives the hero with full hit points and 3 s of hit protection.
  void ReLife();
  // One hit from an enemy attack or bullet.
  void TakeDamage(int damage);
  // Heals truncate(maxHP × fraction), never above maxHP.
  void AddHealth(float fraction);
  // Shows curryHp / maxHP on the life bar.
  void UpdateHP();
  // Removes the life bar (level end, the pause panel's home button).
  void End();
  int Coin_Count() const { return own_Coin_Count; }
  // Stores the run's coins and raises OnCoinChanged with the new value.
  void Coin_Count(int value);
  // The hero's position + (0, 1, 0): where coin and experience drops fly.
  Vector3 GetCoinpoint() const;
  // The home-screen pose: standing (show), or sitting with the offline-earnings effect.
  void StandAnim(bool show);
  void ResetSwords();
  void Review(bool review);

  // Joystick handlers.
  void onTouchStart();
  void OnTouching(const Vector2& dir);
  void OnTouchEnd();
  // Tuning-switch handlers: extra speed, cannot-be-hurt, air-wall radius.
  void TestSpeed(float f);
  void TestWudi(bool b);
  void TestWall(float f);
  // Any completed rewarded video gives 1 s of hit protection during play.
  void VideoComplete(int videoAd);

  // Ends the short hit protection.
  void back();
  // The run is lost: records the failure and ends the run.
  void Die();

  // The periodic invincibility: 3 s windows with invincibleTimer seconds between them, while
  // the hero is alive. Starting it again replaces a running one.
  void StartInvincible();
  void StopInvincible();

 private:
  Routine Invincible();
  void ShowShield(bool show);
  // Turns towards `direction` flattened to the ground by the per-frame blend factor.
  void TurnTowards(Vector3 direction);
  void ProtectFor(float seconds);
  void Unsubscribe();

  Coroutine invincible_;
  bool subscribed_ = false;
  // Records handed over by AddMagic(shared_ptr), alive until the next Init.
  std::vector<std::shared_ptr<SkillMsg2>> keptRecords_;
};

}  // namespace swarm
