#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "game/enemies/EnemyAttack.h"

namespace swarm {

class GameObject;
class LineRenderer;
struct Prefab;

// A shot fan: volleys of `size` straight shots (EnemyBulletLine) spread angleSpace degrees
// apart around the weapon's forward (the world's forward with angleByWord), starting `distance`
// ahead of the weapon and addHeight above it.
//
// Fire shows shootTips. With `timers` exactly [0] one volley follows waitTime later. Otherwise
// the schedule runs instead (waitTime unused): for each entry s, aim for s seconds (with Line:
// `size` aiming lines "Liner_<i>" 20 units long, redrawn every frame, then cleared; without it,
// just wait), hide shootTips and start a volley at once; the schedule goes on aiming while the
// volley plays out.
//
// A volley creates its shots one by one, buildTimer apart, each also shifted along the weapon's
// right by disSpace × i - disSpace × (size - 1) / 2; with buildTimer 0 all in one frame without
// the shift. Then it releases them: all at once with shotTimer 0, else one every shotTimer.
// Stop ends the schedule and the volleys and hides shootTips; shots already made fly on.
class EnemyShootAttack : public EnemyAttack {
 public:
  const Prefab* bullet = nullptr;
  int size = 5;
  float buildTimer = 0.1f;
  float distance = 1.0f;
  float shotTimer = 0.0f;
  float angleSpace = 10.0f;
  float disSpace = 0.5f;
  bool angleByWord = false;
  float addHeight = 0.0f;
  std::vector<float> timers{0.0f};
  bool Line = false;
  // The aiming lines take this line's material; its own line is cleared before each volley.
  LineRenderer* lineTemplate = nullptr;
  Handle<GameObject> shootTips;
  std::vector<LineRenderer*> lineRenderers;
  int attack = 0;

  static constexpr float kLineLength = 20.0f;
  static constexpr float kLineWidth = 0.15f;

  void Awake() override;

  void Fire(int dam, float waitTime) override;
  void Stop() override;

 private:
  Routine Schedule();
  Routine Volley(float delay);
  void MakeLines();
  void DrawLines();
  void ClearLines();
  void ShowTips(bool show);
};

}  // namespace swarm
