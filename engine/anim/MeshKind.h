#pragma once

#include <string_view>

namespace swarm {

// The models the front end knows how to draw, in the same order as its procedural model set.
// Characters (Hero, Monster, Boss) and props (Tree, Rock, Marker) stand on their origin, one
// unit tall, facing +z; the primitives are centred on it: Cube 1, Sphere and Orb 1 across,
// Capsule and Cylinder 2 tall and 1 wide, Quad 1 x 1 in the XY plane facing -z; Sword and
// Projectile lie along z, 1 long; GroundTile has its top face at y = 0, 1 x 1; Ring is a flat
// annulus of radius 1 in the XZ plane. None draws nothing.
enum class MeshKind {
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
  None,
};

// Lower-case names ("hero", "ground_tile", ...); "none" for None.
std::string_view MeshKindName(MeshKind kind);
// The kind named `name` (case-insensitive; '_', '-' and ' ' ignored); false when unknown, and
// `out` is left alone.
bool MeshKindFromName(std::string_view name, MeshKind& out);

}  // namespace swarm
