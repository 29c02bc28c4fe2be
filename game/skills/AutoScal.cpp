#include "game/skills/AutoScal.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/time/Time.h"

namespace swarm {

void AutoScal::LateUpdate() {
  // A bounce over an empty range is 0 / 0: the scale would turn NaN.
  const float q = addRange > 0.0f ? Mathf::PingPong(Time::unscaledTime() * speed, addRange) : 0.0f;
  transform()->localScale(Vector3::one() * (1.0f + q));
}

}  // namespace swarm
