#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "game/enemies/LevelData.h"
#include "game/enemies/MonsterGroup.h"
#include "game/enemies/SpawnRecord.h"

namespace swarm {

class Animator;
class Enemy;
class GameObject;
class LevelPercentBar;
class PlayerController;
struct Prefab;

// The wave spawner, reached through `instance` (registered in Awake). StartCreat hands it a
// level; from then on it creates ordinary monsters every 0.1 s of game time at the spawn edge
// (GetSpwanPos) up to a cap that grows with the hero's run level and the elapsed time, sends an
// elite at fixed intervals, and when the level's time is up announces the boss (warning
// trigger "Boss") and sends it 3 s later. It raises the monster level after three quick 10 s
// windows in a row, counts the kills of the current group, pays the coin drops, drops the timed
// skill box, chooses the buff an elite or a boss leaves, and when a boss dies decides between
// the curtain and the next group (LoadBack) and victory (InvokeEnd 1 s later).
//
// Every monster comes from the object pool under its template's name ("10003", "20004"). The
// looks follow the level index, not the group's monster list: ordinary monsters of level index
// i use "Enemy/" + (i mod 10 + 10000), bosses "Boss/" + (i mod 10 + 20000), elites the next
// level's boss look.
//
// Placement: the spawner stands on the ground point the main camera looks at (the hero's
// ground point when there is no camera looking down), so spawn points, which are relative to
// it, follow the view the player sees; `ypos` gives the view edge's x offset for a z offset.
//
// Time: every clock here (GameTimer, timeDiffer, Bufftimer, the spawn routine's waits, the
// 10 s quick-kill windows) is scaled game time, so a pause stops the level clock.
class EnemySpwan : public Component {
 public:
  static EnemySpwan* instance;

  LevelData data;
  MonsterGroup curryGroup;
  int groupIndex = 0;
  int buildIndex = 0;
  int killCount = 0;
  int CurrySize = 0;
  int maxEnemy = 120;
  int temp = 0;
  int testCount = 0;
  int maxsize = 30;
  float levelTime = 600.0f;
  float levelTimeLength = 600.0f;
  float GameTimer = 0.0f;
  float timeDiffer = 0.0f;
  int monsterlevel = 1;
  int defLevel = 1;
  int maxlevel = 7;
  int killPoint = 50;
  float tempKillSize = 0.0f;
  int top60 = 0;
  int adCount = 0;
  int minusLevel = 0;
  int eliteSize = 0;
  bool eliteIsExits = false;
  bool bossing = false;
  bool bossIsDie = false;
  bool stop = false;
  bool runing = false;
  bool clean = false;
  // ID -> weight of the current group's monsters (no spawn rule reads it).
  std::map<int, int> MonsterweightDict;
  // Set with the scene: x offset of the view edge for a z offset in [-25, 25].
  AnimationCurve ypos;
  float random_x = 0.0f;
  float random_y = 0.0f;
  Vector3 random_pos;
  Vector3 playerpos;
  std::vector<int> dropcoin{0, 0, 0, 10, 20};
  float Bufftimer = 0.0f;
  int dropSkillCount = 0;
  // The rewarded-video purpose of the next buff capsule: 15 (BUFF_Life) or 16..21 (the unique
  // skills 116..121).
  int buffItem = kBuffLife;
  bool DropLife = false;
  float expPool = 0.0f;

  // Set with the scene: the warning banner (triggers "Elite", "Boss", "Win") and the level
  // timer bar. Either may be missing; the spawner then works without it.
  Animator* warring = nullptr;
  LevelPercentBar* game_Lavel_Bar = nullptr;

  // A boss has died (monsters subscribe a handler that does nothing).
  Event<> BossChanged;
  // An ordinary monster has died, counted or not.
  Event<> OnEnemyDied;

  // What happened in the current run, for the simulation's report and analytics.
  SpawnRecord record;

  static constexpr int kBuffLife = 15;
  static constexpr int kFirstUniqueBuff = 16;
  static constexpr int kFirstUniqueSkill = 116;
  static constexpr int kUniqueCount = 6;
  static constexpr int kHorde = 120;
  static constexpr int kExpRing = 34;
  static constexpr float kTick = 0.1f;
  static constexpr float kBossWarning = 3.0f;
  static constexpr float kKillWindow = 10.0f;
  static constexpr float kSkillBoxPeriod = 30.0f;
  static constexpr float kEndDelay = 1.0f;
  // Boss phase ends a group: groupIndex grows by this much, so a level of at most that many
  // groups is won by its first boss.
  static constexpr int kBossGroupStep = 6;

  void Awake() override;
  // Subscribes to the tuning switch EnemyCount_Event, to the hero's skill combinations (each
  // raises the monster cap) and to the ad wrapper's completed videos.
  void Start() override;
  void OnDestroy() override;
  ~EnemySpwan() override;

  // Starts a run's spawning with `level` (the battle start sequence): resets everything, starts
  // the level's first group and the 10 s quick-kill check, and lays the experience ring when
  // the tuning switch DropExp is on.
  void StartCreat(const LevelData& level);
  // The next group after the curtain: the counts of the group start again; the boss phase, the
  // level clock and the elite count carry on.
  void LoadBack();
  // Halts spawning (status end): the spawn routine ends at its next tick.
  void StopCreat();
  // Resumes after a revive.
  void Continue();
  // Clears the run (run start, return home): routines stopped, the whole pool destroyed, the
  // level bar finished. Does nothing when already clean.
  void Clean();

  // Every monster's life notification: a death (alive false) of a boss ends the group or wins
  // the level; of an ordinary monster raises OnEnemyDied and counts a kill. Ignored after Clean
  // or StopCreat; alive true does nothing.
  void EnemyCount(bool alive, bool isBoss);

  // Drops of a killed monster: DropBoss for a boss, DropDefault otherwise.
  void drop(bool isBoss, const Vector3& position);
  // Boos_Drop_Count draws from the group's Boss_Coins; each positive value goes to the hero's
  // run coins. An empty Boss_Coins gives nothing.
  void DropBoss(const Vector3& position);
  // Monster_Drop_Count draws from `dropcoin` (the index spans the entries that both dropcoin and
  // the group's Monster_Coins have); a positive value v gives (levelIndex + 1) × trunc(v × 0.4)
  // coins. Then the timed skill box: at most two on the ground, one per 30 s, tuning switch
  // DropBox on.
  void DropDefault(const Vector3& position);
  // An elite's or boss's buff capsule at `position`: chooses buffItem among the life refill and
  // the unique skills the hero lacks; at 20 % life or less a skill box lands near the arena's
  // centre too.
  void DropBuff(const Vector3& position);

  // Creates `size` ordinary monsters at once (an elite's death).
  void BuileMobsters(int size);
  // A spawn point: the spawner's position + (±ypos(z), 0, z), z drawn from [-25, 25]; drawn a
  // second time when the hero walks and the first lies within 10 of `playerpos`.
  Vector3 GetSpwanPos();
  // monsterlevel while the hero's run level is below 4; then 10 % one above, 50 % equal, 40 %
  // one below (at least 1).
  int GetEnemyLevel();
  // (level - 1) mod 10 + 20000 for a boss, + 10000 otherwise.
  int GetEnemyName(int level, bool boss) const;
  // The hero's facing × 18 (the hero calls it while walking).
  void SetPlayerForward();
  // The warning trigger "Win".
  void BossDie();

  // An elite is alive. Setting it false while eliteSize > 0 (the elite has died) sends the
  // horde of 120.
  bool eliteing() const { return eliteIsExits; }
  void eliteing(bool value);
  // max(0, trunc(levelTimeLength - timeDiffer)).
  int time_remaining() const;
  // Engine time - GameTimer.
  float GetGameTimeLength() const;

  // The 10 s quick-kill check (repeated call "Killer").
  void Killer();
  // Any completed rewarded video: from level index 1 on, the first four lower maxlevel by one
  // (monsterlevel follows it down).
  void OnAdComplete(int videoAd);
  // A skill combination: 15 more monsters allowed.
  void AddMaxEnemySize();
  // The monster-count tuning switch.
  void TestCount(int count);

  // A point between insideRadius and radius + insideRadius from the centre, in the ground
  // plane (offset, y 0).
  static Vector3 CreateSphere(float radius, float insideRadius);

 private:
  void InitMonster();
  void InvokeEnd();
  void Trigger(const char* name);
  void StartSpawning();
  void StartKiller();
  Routine Creat(unsigned generation);
  // One 0.1 s tick up to the boss check; true when the boss is due.
  bool Tick();
  void SendBoss();
  void SendElite();
  void ComputeCap();
  // A monster of `path` from the pool at `position`, or null (no template, no pool).
  Enemy* Take(const std::string& path, const Vector3& position);
  Enemy* SpawnOrdinary();
  GameObject* PlaceDrop(const char* path, const Vector3& position);
  void PlaceAtView();
  void AddCoins(int coins);
  bool HeroWalking() const;
  int LevelIndex() const;
  int RunLevel() const;

  // Each start of the spawn routine gets a new number; an older routine still waiting (its
  // tick or the boss warning) ends at its next check instead of spawning beside the new one.
  unsigned spawnGeneration_ = 0;
  Coroutine spawn_;
  // The hero whose combinations raise the cap; it may go first when the scene is torn down.
  Handle<PlayerController> hero_;
};

}  // namespace swarm
