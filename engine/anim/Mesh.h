#pragma once

#include <string>

#include "engine/anim/MeshKind.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Bounds.h"

namespace swarm {

// What a renderer needs to draw a model: which of the front end's models (see MeshKind for the
// unit sizes and origins) and the scale applied to it in the object's local space. A small
// value; templates copy it into their filters. The local bounds follow the kind and size
// unless set explicitly (a custom model), and are what culling tests against.
class Mesh {
 public:
  Mesh() = default;
  explicit Mesh(MeshKind kind, const Vector3& size = Vector3::one(), std::string name = {});

  MeshKind kind() const { return kind_; }
  void kind(MeshKind value) { kind_ = value; }
  // The name given, or the kind's name when none was.
  const std::string& name() const { return name_; }
  void name(const std::string& value) { name_ = value; }
  const Vector3& size() const { return size_; }
  void size(const Vector3& value) { size_ = value; }

  // Local-space box around the model.
  Bounds bounds() const;
  void bounds(const Bounds& value);
  // Back to the bounds derived from kind and size.
  void RecalculateBounds() { customBounds_ = false; }

  // The unit model's local box for a kind (size 1), None giving an empty box at the origin.
  static Bounds UnitBounds(MeshKind kind);

 private:
  MeshKind kind_ = MeshKind::None;
  std::string name_ = "none";
  Vector3 size_ = Vector3::one();
  bool customBounds_ = false;
  Bounds bounds_;
};

}  // namespace swarm
