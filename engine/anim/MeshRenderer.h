#pragma once

#include "engine/anim/Renderer.h"
#include "engine/core/Handle.h"

namespace swarm {

class MeshFilter;

// Draws the mesh of the MeshFilter on the same object with the renderer's materials. Without a
// filter there is nothing to draw (mesh() is null).
class MeshRenderer : public Renderer {
 public:
  ~MeshRenderer() override { Unregister(); }
  RendererKind rendererKind() const override { return RendererKind::Mesh; }
  const Mesh* mesh() const override;
  Bounds bounds() const override;

 private:
  MeshFilter* Filter() const;
  mutable Handle<MeshFilter> filter_;
};

}  // namespace swarm
