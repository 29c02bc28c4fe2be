#include "engine/anim/Mesh.h"

#include <utility>

namespace swarm {

Mesh::Mesh(MeshKind kind, const Vector3& size, std::string name)
    : kind_(kind),
      name_(name.empty() ? std::string(MeshKindName(kind)) : std::move(name)),
      size_(size) {}

Bounds Mesh::bounds() const {
  if (customBounds_) return bounds_;
  const Bounds unit = UnitBounds(kind_);
  Bounds b;
  // A negative size mirrors the model; the box stays the same shape.
  const Vector3 c = Vector3::Scale(unit.center, size_);
  const Vector3 e = Vector3::Scale(unit.extents, size_);
  b.center = c;
  b.extents = {e.x < 0 ? -e.x : e.x, e.y < 0 ? -e.y : e.y, e.z < 0 ? -e.z : e.z};
  return b;
}

void Mesh::bounds(const Bounds& value) {
  bounds_ = value;
  customBounds_ = true;
}

Bounds Mesh::UnitBounds(MeshKind kind) {
  // Deliberately a little generous: a box that is too large only costs a draw, one that is too
  // small makes a model vanish at the screen edge.
  switch (kind) {
    case MeshKind::Cube:
    case MeshKind::Sphere:
    case MeshKind::Orb:
    case MeshKind::Sword:
    case MeshKind::Projectile:
      return Bounds({0, 0, 0}, {1, 1, 1});
    case MeshKind::Capsule:
    case MeshKind::Cylinder:
      return Bounds({0, 0, 0}, {1, 2, 1});
    case MeshKind::Quad:
      return Bounds({0, 0, 0}, {1, 1, 0});
    case MeshKind::Hero:
    case MeshKind::Monster:
    case MeshKind::Boss:
    case MeshKind::Tree:
    case MeshKind::Rock:
    case MeshKind::Marker:
    case MeshKind::Slime:
    case MeshKind::Beetle:
    case MeshKind::Bat:
    case MeshKind::Golem:
    case MeshKind::Spider:
    case MeshKind::Mushroom:
    case MeshKind::Wisp:
    case MeshKind::Crab:
    case MeshKind::Imp:
    case MeshKind::BossSlime:
    case MeshKind::BossBeetle:
    case MeshKind::BossBat:
    case MeshKind::BossGolem:
    case MeshKind::BossSpider:
    case MeshKind::BossMushroom:
    case MeshKind::BossWisp:
    case MeshKind::BossCrab:
    case MeshKind::BossImp:
      return Bounds({0, 0.5f, 0}, {1, 1, 1});
    case MeshKind::GroundTile:
      return Bounds({0, -0.05f, 0}, {1, 0.1f, 1});
    case MeshKind::Ring:
      return Bounds({0, 0, 0}, {2, 0.1f, 2});
    case MeshKind::None:
      break;
  }
  return Bounds();
}

}  // namespace swarm
