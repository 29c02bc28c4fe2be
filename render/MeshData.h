#pragma once

#include <vector>

namespace swarm {

// One vertex of a flat-shaded model. `paint` colours it: rgb multiplies the instance colour,
// and a blends from that tinted colour (0) to the fixed rgb (1), so a monster's body follows
// its material colour while its eyes stay white.
struct MeshVertex {
  float px, py, pz;
  float nx, ny, nz;
  float r, g, b, a;
};

// Non-indexed triangles; every face carries its own normal, so flat shading needs no
// screen-space derivatives in the shader.
struct MeshData {
  std::vector<MeshVertex> vertices;
  int triangleCount() const { return static_cast<int>(vertices.size() / 3); }
};

}  // namespace swarm
