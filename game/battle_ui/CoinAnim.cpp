/*
 * Flies one coin in a single coroutine, in two legs with a rest between, and ends with the sound
 * and the object's destruction.
 */
#include "game/battle_ui/CoinAnim.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "game/audio/SoundManager.h"

namespace swarm {

void CoinAnim::Shot(Transform* to, float y) {
  target = to;
  StartCoroutine(Fly(y));
}

Routine CoinAnim::Fly(float y) {
  Transform* self = transform();
  for (float t = 0.0f; t < 1.0f;) {
    t = Mathf::Clamp01(t + 6.0f * Time::deltaTime());
    const Vector3 at = self->position();
    // Blends from the current height, so the steps compound and t = 1 lands exactly on y.
    self->position(Vector3::Lerp(at, Vector3(at.x, y, at.z), t));
    co_await NextFrame();
  }
  co_await WaitForSeconds(0.1f);
  // This leg blends from a fixed start instead, giving a straight, even flight; a lost target
  // leaves the coin here until t runs out.
  const Vector3 from = self->position();
  for (float t = 0.0f; t < 1.0f;) {
    t = Mathf::Clamp01(t + speed * 3.0f * Time::deltaTime());
    // The counter may move (a layout rebuilt): the coin flies to where it is now.
    const Transform* to = target.get();
    self->position(Vector3::Lerp(from, to != nullptr ? to->position() : from, t));
    if (t >= 1.0f) break;
    co_await NextFrame();
  }
  if (SoundManager* sound = SoundManager::_instance) sound->AddCoin();
  Object::Destroy(gameObject());
}

}  // namespace swarm
