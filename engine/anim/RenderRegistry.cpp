/*
 * Sorts renderers and cameras into the lists that drawing code reads. A renderer goes into the
 * general list and into one list for its kind, and the kind given on removal must lead back to
 * that same list. Cameras are kept in a fixed order instead of the order in which they register.
 */
#include "engine/anim/RenderRegistry.h"

#include "engine/anim/Camera.h"
#include "engine/anim/LineRenderer.h"
#include "engine/anim/MeshRenderer.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkinnedMeshRenderer.h"
#include "engine/anim/SpriteRenderer.h"
#include "engine/anim/TrailRenderer.h"

namespace swarm {

RenderRegistry::RenderRegistry(Scene&) {}

RenderRegistry* RenderRegistry::current() {
  Scene* scene = Scene::current();
  return scene ? scene->FindSystem<RenderRegistry>() : nullptr;
}

// The kind names the concrete class (each renderer class reports its own kind).
void RenderRegistry::Add(Renderer* r) {
  // The casts below are unchecked, so the reported kind must match the object's real class. A new
  // kind needs a case both here and in Remove, or it appears in the general list alone.
  all_.Add(r);
  switch (r->rendererKind()) {
    case RendererKind::Mesh:
      meshes_.Add(static_cast<MeshRenderer*>(r));
      break;
    case RendererKind::SkinnedMesh:
      skinned_.Add(static_cast<SkinnedMeshRenderer*>(r));
      break;
    case RendererKind::Sprite:
      sprites_.Add(static_cast<SpriteRenderer*>(r));
      break;
    case RendererKind::Trail:
      trails_.Add(static_cast<TrailRenderer*>(r));
      break;
    case RendererKind::Line:
      lines_.Add(static_cast<LineRenderer*>(r));
      break;
  }
}

void RenderRegistry::Remove(Renderer* r, RendererKind kind) {
  all_.Remove(r);
  switch (kind) {
    case RendererKind::Mesh:
      meshes_.Remove(static_cast<MeshRenderer*>(r));
      break;
    case RendererKind::SkinnedMesh:
      skinned_.Remove(static_cast<SkinnedMeshRenderer*>(r));
      break;
    case RendererKind::Sprite:
      sprites_.Remove(static_cast<SpriteRenderer*>(r));
      break;
    case RendererKind::Trail:
      trails_.Remove(static_cast<TrailRenderer*>(r));
      break;
    case RendererKind::Line:
      lines_.Remove(static_cast<LineRenderer*>(r));
      break;
  }
}

void RenderRegistry::Add(Camera* camera) {
  // Sorting by instance id makes a camera's place independent of when it was enabled.
  cameras_.AddSorted(camera, [](const Camera* a, const Camera* b) {
    return a->GetInstanceID() < b->GetInstanceID();
  });
}

void RenderRegistry::Remove(Camera* camera) {
  cameras_.Remove(camera);
}

}  // namespace swarm
