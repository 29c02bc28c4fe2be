#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"

namespace swarm {

class Bulltes;
struct Prefab;
struct SkillMsg2;

// Drives one skill the hero owns in a run (a component on the hero, one per skill, or one more
// per trial). Buff skills apply their effect once per level; the others fire volleys of
// projectiles from "Skill/Bullets/" + the record's prefabName every cool-down, or keep a fixed
// number of projectiles alive. `skilldata2` is the run catalogue's own record (or a record the
// hero keeps alive for the releaser's lifetime), so a level raised here is the record's level.
//
// The firing routine idles while `paused`, while the run is over, loading or won, and while the
// game is paused or slowed (time scale below 1); then it fires one cycle and waits the level's
// cool-down in game time. A trial counts its seconds in game time every frame and ends once
// (OnTryEnd) when they are used up; the hero then removes the releaser.
class SkillReleaser : public Component {
 public:
  int level = 0;
  SkillMsg2* skilldata2 = nullptr;
  bool paused = false;
  // The kept-alive projectiles (existType `always`), every one ever made, destroyed ones too:
  // a destroyed projectile is not replaced. Only live ones are touched.
  std::vector<Bulltes*> bulltes;
  bool onTrial = false;
  bool tryUsing = false;
  float tryUsTimer = 0.0f;
  float tempTimer = 0.0f;
  std::function<void(SkillReleaser*, int)> OnTryEnd;

  // Takes the record (and its level); paused off; an empty kept-alive list.
  void Init(SkillMsg2* record);
  // Starts the skill for good: a buff applies its effect, a firing skill starts firing (skill
  // 100 adds a sword and 118 turns the fire form on instead).
  void LaunchSkill2();
  // Starts a trial of `tim` seconds; `callback(this, SkillID)` runs when it ends.
  void LaunchSkillTest(float tim, std::function<void(SkillReleaser*, int)> callback);
  // The skill was taken again: one level up (never past maxLevel - 1); a kept-alive skill tops
  // its projectiles up, a buff applies its effect again.
  void AddLevel(int add);
  // `t` more trial seconds (a large negative value ends the trial at the next frame).
  void AddTryTimer(float t);
  // Revive: firing resumes.
  void Recover();
  // Stops for good (the skill went into a combination): no more firing, kept-alive projectiles
  // destroyed. The releaser stays, with its level.
  void StopSkill();
  // The buff effect of the record, by SkillID.
  void AddBuff();

  void Update() override;
  void OnDestroy() override;

  // Spawns projectile `index` of a volley around the heading `yaw` (degrees) by the record's
  // shot and angle rules; null without a template.
  Bulltes* BuildTest(int index, float yaw);

 private:
  void Launch();
  Routine Fire();
  // Up to bulletsSize[level] kept-alive projectiles, then UpdateSize on every live one.
  void KeepAlive();
  void PlayVolleySound() const;
  void DestroyKept();
  Vector3 BasePoint(int index, int n) const;
  float Heading(int index, int n, float yaw) const;
  float PlayerYaw() const;
  const Prefab* Template();

  Coroutine firing_;
  std::vector<Handle<Bulltes>> kept_;
  const Prefab* prefab_ = nullptr;
  bool prefabLooked_ = false;
};

}  // namespace swarm
