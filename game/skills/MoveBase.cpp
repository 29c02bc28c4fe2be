#include "game/skills/MoveBase.h"

#include "engine/anim/Camera.h"
#include "engine/anim/Screen.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/time/Time.h"

namespace swarm {
namespace {

// The next frame in which game time passes. A paused frame is skipped whole: the homing turn
// and the snaking turn are per frame, not per second, and would otherwise go on turning the
// projectile while the game stands still.
auto GameFrame() {
  return WaitUntil([] { return Time::deltaTime() > 0.0f; });
}

}  // namespace

void MoveBase::StartMove(float speed, MoveType type, float range_, Vector3 target_, bool back) {
  StopMove();
  moveSpeed = speed;
  moveType = type;
  range = range_;
  target = target_;
  moveBack = back;
  switch (type) {
    case MoveType::forward:
      StartStraight();
      break;
    case MoveType::popupScreen:
      Begin(EdgeBounce());
      break;
    case MoveType::traceCurve:
      if (target == Vector3::zero())
        StartStraight();
      else
        Begin(Homing());
      break;
    default:
      break;
  }
}

void MoveBase::StartMove(float speed, float range_, Vector3 target_, bool back) {
  StopMove();
  moveSpeed = speed;
  range = range_;
  target = target_;
  moveBack = back;
  switch (moveType) {
    case MoveType::forward:
    case MoveType::traceLine:
      StartStraight();
      break;
    case MoveType::traceCurve:
      if (target == Vector3::zero())
        StartStraight();
      else
        Begin(Homing());
      break;
    case MoveType::popupScreen:
      Begin(EdgeBounce());
      break;
    case MoveType::moveCurve:
      Begin(Snaking());
      break;
    case MoveType::round:
    case MoveType::popupTarget:
      break;
  }
}

void MoveBase::StopMove() {
  StopCoroutine(path_);
  path_ = Coroutine{};
}

void MoveBase::StartStraight() {
  if (moveBack)
    Begin(Boomerang());
  else
    Begin(Straight());
}

void MoveBase::Begin(Routine path) {
  path_ = StartCoroutine(std::move(path));
}

void MoveBase::Step() {
  Transform* t = transform();
  t->position(t->position() + t->forward() * (moveSpeed * Time::deltaTime()));
}

void MoveBase::ScreenEdgeCheck() {
  const Camera* camera = Camera::main();
  if (!camera) return;
  Transform* t = transform();
  pos = camera->WorldToScreenPoint(t->position());
  Vector2 n;
  if (pos.x > static_cast<float>(Screen::width())) n += Vector2(-1.0f, 0.0f);
  if (pos.x < 0.0f) n += Vector2(1.0f, 0.0f);
  if (pos.y < 0.0f) n += Vector2(0.0f, 1.0f);
  if (pos.y > static_cast<float>(Screen::height())) n += Vector2(0.0f, -1.0f);
  if (n == Vector2::zero()) return;
  const Vector3 up = t->up();
  const Vector2 u(up.x, up.y);
  // Not normalised: at a corner n has length sqrt(2), and the reflection is taken as it is.
  const Vector2 r = u - 2.0f * Vector2::Dot(u, n) * n;
  t->rotation(Quaternion::FromToRotation(Vector3::up(), Vector3(r.x, r.y, 0.0f)));
  t->forward(Vector3(r.x, 0.0f, r.y).normalized());
}

Routine MoveBase::Straight() {
  Transform* t = transform();
  t->rotation(Quaternion::Euler(0.0f, t->eulerAngles().y, 0.0f));
  co_await GameFrame();
  while (true) {
    Step();
    co_await GameFrame();
  }
}

Routine MoveBase::Homing() {
  Transform* t = transform();
  float d = Vector3::Distance(t->position(), target);
  co_await GameFrame();
  while (d > kArriveDistance) {
    d = Vector3::Distance(t->position(), target);
    // Right on the target there is no direction to turn to.
    if (d > 1e-5f)
      t->rotation(Quaternion::Slerp(t->rotation(), Quaternion::LookRotation(target - t->position()),
                                    kTurnDistance / d));
    Step();
    co_await GameFrame();
  }
  t->LookAt(target);
  while (true) {
    Step();
    co_await GameFrame();
  }
}

Routine MoveBase::Boomerang() {
  Transform* t = transform();
  const Vector3 start = t->position();
  const Vector3 end = start + t->forward() * (range * 10.0f);
  float progress = 0.0f;
  co_await GameFrame();
  // The outward leg takes one second of game time whatever the speed.
  while (progress < 1.0f) {
    progress += Time::deltaTime();
    t->position(start + (end - start) * Mathf::Min(progress, 1.0f));
    co_await GameFrame();
  }
  t->LookAt(start);
  while (true) {
    Step();
    co_await GameFrame();
  }
}

Routine MoveBase::EdgeBounce() {
  co_await GameFrame();
  while (true) {
    ScreenEdgeCheck();
    Step();
    co_await GameFrame();
  }
}

Routine MoveBase::Snaking() {
  Transform* t = transform();
  Vector3 heading = t->forward();
  float s = 0.0f;
  co_await GameFrame();
  while (true) {
    s += Time::deltaTime();
    const float p = Mathf::PingPong(s, 1.0f);
    // Per frame, so the curvature depends on the frame rate.
    heading = Quaternion::AngleAxis((p - 0.5f) * angleSpeed, Vector3::up()) * heading;
    t->forward(heading);
    Step();
    co_await GameFrame();
  }
}

}  // namespace swarm
