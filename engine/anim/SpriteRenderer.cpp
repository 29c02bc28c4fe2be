#include "engine/anim/SpriteRenderer.h"

#include "engine/core/Transform.h"

namespace swarm {

Bounds SpriteRenderer::bounds() const {
  if (billboard_) {
    // Facing the camera it may turn any way: a cube around the quad's largest reach.
    const Vector3 s = transform()->lossyScale();
    const float sx = s.x < 0 ? -s.x : s.x, sy = s.y < 0 ? -s.y : s.y;
    const float reach = Vector2(size_.x * sx, size_.y * sy).magnitude();
    return Bounds(transform()->position(), Vector3::one() * reach);
  }
  return WorldBounds(Bounds(Vector3::zero(), Vector3(size_.x, size_.y, 0.0f)));
}

}  // namespace swarm
