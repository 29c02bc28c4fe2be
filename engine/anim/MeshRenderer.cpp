/*
 * Draws on the mesh of the filter beside it, looked up through a cached handle.
 */
#include "engine/anim/MeshRenderer.h"

#include "engine/anim/MeshFilter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace swarm {

MeshFilter* MeshRenderer::Filter() const {
  MeshFilter* f = filter_.get();
  // A missing filter is searched for again on every call, so one added later is found.
  if (!f || f->gameObject() != gameObject()) {
    f = GetComponent<MeshFilter>();
    filter_ = f;
  }
  return f;
}

const Mesh* MeshRenderer::mesh() const {
  const MeshFilter* f = Filter();
  return f ? &f->mesh() : nullptr;
}

Bounds MeshRenderer::bounds() const {
  const Mesh* m = mesh();
  if (!m) return Bounds(transform()->position(), Vector3::zero());
  return WorldBounds(m->bounds());
}

}  // namespace swarm
