#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "game/skills/MoveType.h"

namespace swarm {

// Flies a skill projectile along one path: straight, homing, boomerang, bouncing off the screen
// edges, or snaking. It never checks collisions; hits are the projectile's business.
//
// A path is a routine of this component: the start call sets it up (start point, heading,
// distance to the target) and the path takes one step per frame from the next frame on, in game
// time (Time::deltaTime). Frames in which no game time passes (time scale 0) are skipped whole,
// so a paused projectile neither moves nor turns. At most one path runs;
// every start stops the previous one, and deactivating the object ends it. Apart from the
// homing path's approach and the boomerang's outward leg a path never ends by itself: the owner
// calls StopMove or destroys the object.
class MoveBase : public Component {
 public:
  // Set on the template for the record-driven start; the typed start sets it.
  MoveType moveType = MoveType::forward;
  // Units per second.
  float moveSpeed = 0.0f;
  // The homing point; (0, 0, 0) means none.
  Vector3 target;
  // Fly out and come back.
  bool moveBack = false;
  // The boomerang's reach: its outward leg is range × 10 units.
  float range = 0.0f;
  // The last screen position (pixels, origin bottom left) the edge bounce measured.
  Vector3 pos;
  // Snaking amplitude, degrees per frame.
  float angleSpeed = 10.0f;

  // Typed start: stores the arguments (moveType := type) and flies `forward` straight (or as a
  // boomerang with `back`), `popupScreen` as an edge bounce, `traceCurve` homing on `target`
  // (straight when `target` is (0, 0, 0)); any other type stands still.
  virtual void StartMove(float speed, MoveType type, float range, Vector3 target, bool back);
  // Record-driven start: stores the arguments and flies the component's own moveType:
  // `forward` and `traceLine` straight (a boomerang with `back`), `traceCurve` homing (straight
  // when `target` is (0, 0, 0)), `popupScreen` as an edge bounce, `moveCurve` snaking;
  // `round` and `popupTarget` stand still.
  virtual void StartMove(float speed, float range, Vector3 target, bool back);
  // Stops the running path, if any.
  virtual void StopMove();

  // The distance under which the homing path stops steering and flies straight at the target.
  static constexpr float kArriveDistance = 0.8f;
  // The homing turn: a full turn within this many units of the target.
  static constexpr float kTurnDistance = 2.85f;

 private:
  void StartStraight();
  void Begin(Routine path);
  // moveSpeed × frame time along the forward axis.
  void Step();
  // Reflects the heading at the screen edges the object has crossed.
  void ScreenEdgeCheck();

  Routine Straight();
  Routine Homing();
  Routine Boomerang();
  Routine EdgeBounce();
  Routine Snaking();

  Coroutine path_;
};

}  // namespace swarm
