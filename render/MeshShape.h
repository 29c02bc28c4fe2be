#pragma once

#include <string_view>

namespace swarm {

// The procedural models the renderer builds at start-up. Character-like shapes (hero,
// monster, boss, tree, rock, marker) stand on their origin and are one unit tall; the
// primitives are centred on it with the usual sizes (cube 1, sphere diameter 1, capsule and
// cylinder 2 tall and 1 wide, quad 1 x 1 in the XY plane facing -z).
enum class MeshShape {
  Cube,
  Sphere,
  Capsule,
  Cylinder,
  Quad,
  Hero,
  Monster,
  Boss,
  Sword,
  Projectile,
  Orb,
  GroundTile,
  Tree,
  Rock,
  Ring,
  Marker,
  Slime,
  Beetle,
  Bat,
  Golem,
  Spider,
  Mushroom,
  Wisp,
  Crab,
  Imp,
  BossSlime,
  BossBeetle,
  BossBat,
  BossGolem,
  BossSpider,
  BossMushroom,
  BossWisp,
  BossCrab,
  BossImp,
  Count
};

constexpr int kMeshShapeCount = static_cast<int>(MeshShape::Count);

// Lower-case names ("hero", "ground_tile", ...); "" for Count.
std::string_view MeshShapeName(MeshShape shape);
// The shape named `name` (case-insensitive, '_' and '-' and ' ' ignored); false when unknown.
bool MeshShapeFromName(std::string_view name, MeshShape& out);

}  // namespace swarm
