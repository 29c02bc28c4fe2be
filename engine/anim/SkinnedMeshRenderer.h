#pragma once

#include "engine/anim/Mesh.h"
#include "engine/anim/Renderer.h"
#include "engine/core/Handle.h"

namespace swarm {

class Animator;

// An animated model: carries its own mesh and is posed by the Animator on its object or the
// nearest parent (the front end reads that animator's state names, times and IK goals).
class SkinnedMeshRenderer : public Renderer {
 public:
  SkinnedMeshRenderer() = default;
  explicit SkinnedMeshRenderer(const Mesh& mesh) : mesh_(mesh) {}

  ~SkinnedMeshRenderer() override { Unregister(); }
  RendererKind rendererKind() const override { return RendererKind::SkinnedMesh; }
  const Mesh* mesh() const override { return &mesh_; }
  const Mesh& sharedMesh() const { return mesh_; }
  void sharedMesh(const Mesh& value) { mesh_ = value; }
  Bounds bounds() const override { return WorldBounds(mesh_.bounds()); }

  // The animator posing this model, or null.
  Animator* animator() const;

 private:
  Mesh mesh_;
  mutable Handle<Animator> animator_;
};

}  // namespace swarm
