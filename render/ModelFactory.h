#pragma once

#include "render/MeshData.h"
#include "render/MeshShape.h"

namespace swarm {

// Builds the procedural low-poly model of each shape (see MeshShape.h for sizes and origins).
// Characters face +z; tinted parts follow the instance colour, fixed parts (eyes, blades,
// trunks) keep their palette colour.
class ModelFactory {
 public:
  static MeshData Build(MeshShape shape);
};

}  // namespace swarm
