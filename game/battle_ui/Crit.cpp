/*
 * Animates one number from OnReset until Finish, which passes it to the bar manager or, without
 * one, destroys it directly.
 */
#include "game/battle_ui/Crit.h"

#include "engine/anim/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/battle_ui/BarManager.h"

namespace swarm {

void Crit::OnReset(const Transform* point, const Color& color, bool crit) {
  isCrit = crit;
  add = crit ? add2 : add1;
  // The position is copied, so the number doesn't depend on the point afterwards.
  trans = point != nullptr ? point->position() : Vector3::zero();
  transform()->localScale(Vector3::one());
  a = color;
  b = Color(color.r, color.g, color.b, 0.0f);
  if (text) text->color(a);
  t = 0.0f;
  finished_ = false;
}

void Crit::Update() {
  // Keeps a number that has already finished from being handed back again.
  if (finished_) return;
  if (t >= 1.0f) {
    if (text) text->color(b);
    Finish();
    return;
  }
  const Camera* camera = Camera::main();
  if (camera == nullptr) {
    Finish();
    return;
  }
  Vector3 p = camera->WorldToScreenPoint(trans + Vector3(0.0f, 2.0f, 0.0f));
  p.z = 0.0f;
  t += (isCrit ? kCritSpeed : kSpeed) * Time::deltaTime();
  const float k = Mathf::Clamp01(t);
  transform()->position(Vector3::Slerp(p, p + Vector3(0.0f, add, 0.0f), k));
  // The curve receives the raw t, which can pass 1 on the last step, while the rise and fade use
  // the clamped k.
  transform()->localScale(Vector3::one() * curve.Evaluate(t));
  // Up to k = 0.6 the clamp holds the full colour; at 0.8 it gives 0.2 / 0.4 = 0.5, half faded.
  if (text) text->color(Color::Lerp(a, b, Mathf::Clamp01((k - kFadeFrom) / (1.0f - kFadeFrom))));
}

void Crit::Finish() {
  finished_ = true;
  if (BarManager* manager = BarManager::instance)
    manager->HurtBack(this);
  else
    Object::Destroy(gameObject());
}

}  // namespace swarm
