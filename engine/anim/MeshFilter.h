#pragma once

#include "engine/anim/Mesh.h"
#include "engine/core/Component.h"

namespace swarm {

// Holds the mesh a MeshRenderer on the same object draws.
class MeshFilter : public Component {
 public:
  MeshFilter() = default;
  explicit MeshFilter(const Mesh& mesh) : mesh_(mesh) {}

  const Mesh& mesh() const { return mesh_; }
  void mesh(const Mesh& value) { mesh_ = value; }
  const Mesh& sharedMesh() const { return mesh_; }
  void sharedMesh(const Mesh& value) { mesh_ = value; }

 private:
  Mesh mesh_;
};

}  // namespace swarm
