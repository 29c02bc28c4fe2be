#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/player/PlayerStatus.h"

namespace swarm {

class Animator;
class CharacterController;
class GameObject;
class NavMeshAgent;
class ParticleSystem;
class Transform;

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
};

}  // namespace swarm
