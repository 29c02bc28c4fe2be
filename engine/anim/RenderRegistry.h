#pragma once

#include <vector>

#include "engine/anim/ComponentList.h"
#include "engine/anim/Renderer.h"
#include "engine/core/Scene.h"

namespace swarm {

class Camera;
class LineRenderer;
class MeshRenderer;
class ParticleSystem;
class Renderer;
class SkinnedMeshRenderer;
class SpriteRenderer;
class TrailRenderer;

// What the front end draws each frame, kept up to date by the components themselves: every
// renderer that is enabled on an active object (also by kind), every active and enabled
// particle system and every enabled camera. Lists hold registration order, except cameras,
// which are in creation order. Read them between frames; they never hold nulls.
class RenderRegistry final : public SceneSystem {
 public:
  explicit RenderRegistry(Scene& scene);

  // Of the current scene; null when nothing in it has registered yet.
  static RenderRegistry* current();

  void Add(Renderer* renderer);
  // `kind` is the one the renderer reported when added.
  void Remove(Renderer* renderer, RendererKind kind);
  void Add(ParticleSystem* system) { particles_.Add(system); }
  void Remove(ParticleSystem* system) { particles_.Remove(system); }
  void Add(Camera* camera);
  void Remove(Camera* camera);

  const std::vector<Renderer*>& renderers() const { return all_.items(); }
  const std::vector<MeshRenderer*>& meshRenderers() const { return meshes_.items(); }
  const std::vector<SkinnedMeshRenderer*>& skinnedMeshRenderers() const { return skinned_.items(); }
  const std::vector<SpriteRenderer*>& spriteRenderers() const { return sprites_.items(); }
  const std::vector<TrailRenderer*>& trailRenderers() const { return trails_.items(); }
  const std::vector<LineRenderer*>& lineRenderers() const { return lines_.items(); }
  const std::vector<ParticleSystem*>& particleSystems() const { return particles_.items(); }
  const std::vector<Camera*>& cameras() const { return cameras_.items(); }

 private:
  ComponentList<Renderer> all_;
  ComponentList<MeshRenderer> meshes_;
  ComponentList<SkinnedMeshRenderer> skinned_;
  ComponentList<SpriteRenderer> sprites_;
  ComponentList<TrailRenderer> trails_;
  ComponentList<LineRenderer> lines_;
  ComponentList<ParticleSystem> particles_;
  ComponentList<Camera> cameras_;
};

}  // namespace swarm
