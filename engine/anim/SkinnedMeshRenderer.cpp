#include "engine/anim/SkinnedMeshRenderer.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace swarm {

Animator* SkinnedMeshRenderer::animator() const {
  Animator* a = animator_.get();
  // Re-resolved when the cached one is gone or the model was moved under another parent.
  if (!a || !transform()->IsChildOf(a->transform())) {
    a = GetComponentInParent<Animator>();
    animator_ = a;
  }
  return a;
}

}  // namespace swarm
