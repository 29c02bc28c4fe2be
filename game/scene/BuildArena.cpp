/*
 * Turns a table of values into the arena's objects in the current scene. Load reads and checks the
 * table before anything is created; Build then makes the manager, its ground tiles with their
 * scenery, the idle decoration and the level markers. Tiles are children of the manager, while the
 * decoration and the markers are created as objects of their own. The hero must already be in the
 * scene, because it is looked up once during Build.
 */
#include "game/scene/BuildArena.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/data/AssetFiles.h"
#include "engine/data/DataError.h"
#include "engine/data/Json.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/arena/Map.h"
#include "game/arena/MapManager.h"
#include "game/scene/TemplateParts.h"

namespace swarm {
namespace {

// Looks at root objects only, so a hero placed under a parent is not found. Destroyed objects
// still listed are skipped, and the first match wins.
GameObject* FindHero() {
  Scene* scene = Scene::current();
  if (scene == nullptr) return nullptr;
  for (Transform* root : scene->roots()) {
    GameObject* go = root->gameObject();
    if (!go->destroyed() && go->CompareTag("Player")) return go;
  }
  return nullptr;
}

void AddScenery(Transform* tile, const BuildArena::Values& v, int tileIndex) {
  // Each tile turns the shared layout by a quarter so neighbouring tiles do not repeat.
  const Quaternion turn = Quaternion::Euler(0.0f, 90.0f * static_cast<float>(tileIndex % 4), 0.0f);
  for (const BuildArena::Scenery& s : v.scenery) {
    const bool tree = s.kind == "tree";
    // A copy is changed for each piece, so the shared tree and rock looks keep their loaded
    // values.
    TemplateLook look = tree ? v.tree : v.rock;
    look.size = s.size;
    // Only the offset takes the tile's quarter turn; the piece keeps its own yaw. Tile 5, for
    // example, has 5 % 4 = 1 and turns the layout by 90 degrees.
    look.position = turn * s.position;
    look.eulerAngles = Vector3(0.0f, s.yaw, 0.0f);
    GameObject* go = TemplateParts::Child(tile, tree ? "Tree" : "Rock");
    TemplateParts::AddLook(go, look);
    if (!tree) continue;
    go->layer("Tree");
    // A trigger: the follow camera's rays find it, the hero walks through it.
    auto* trunk = go->AddComponent<CapsuleCollider>();
    trunk->isTrigger(true);
    // Scenery never meets scenery: however many trees stand on a spot, they are not paired.
    trunk->isStatic(true);
    trunk->radius(v.treeRadius);
    trunk->height(s.size.y);
    // The centre is raised by half the height, so the capsule starts at the piece's origin: a
    // 6-unit tree gets its centre at 3.
    trunk->center(Vector3(0.0f, s.size.y / 2.0f, 0.0f));
  }
}

// Four boxes form a square around the marker. With a half size of 30, each stands 30 units from
// the centre and is 60 long and 1 thick; a height of 6 puts its centre at 3.
void AddWalls(Transform* marker, const BuildArena::Values& v) {
  GameObject* walls = TemplateParts::Child(marker, "playColliders");
  const float h = v.wallHalfSize;
  const struct {
    const char* name;
    Vector3 position;
    Vector3 size;
  } sides[] = {
      {"north", Vector3(0.0f, v.wallHeight / 2.0f, h), Vector3(2.0f * h, v.wallHeight, 1.0f)},
      {"south", Vector3(0.0f, v.wallHeight / 2.0f, -h), Vector3(2.0f * h, v.wallHeight, 1.0f)},
      {"east", Vector3(h, v.wallHeight / 2.0f, 0.0f), Vector3(1.0f, v.wallHeight, 2.0f * h)},
      {"west", Vector3(-h, v.wallHeight / 2.0f, 0.0f), Vector3(1.0f, v.wallHeight, 2.0f * h)},
  };
  for (const auto& side : sides) {
    GameObject* wall = TemplateParts::Child(walls->transform(), side.name);
    wall->transform()->localPosition(side.position);
    wall->AddComponent<BoxCollider>()->size(side.size);
  }
}

Map* BuildMarker(const BuildArena::Values& v, const BuildArena::Marker& m) {
  GameObject* go = GameObject::Create("TargetLevel_" + std::to_string(m.index));
  TemplateParts::AddLook(go, v.marker);
  go->transform()->position(m.position);
  // Solid, so the hero's controller bumps into it and the marker hears "Hit".
  auto* body = go->AddComponent<CapsuleCollider>();
  body->radius(v.markerRadius);
  body->height(v.markerHeight);
  body->center(Vector3(0.0f, v.markerHeight / 2.0f, 0.0f));
  // A second capsule on the same object. The type alone cannot tell the two apart, so the map
  // keeps this one by pointer. With the default height 66 and centre -10 it reaches from -43 to
  // 23.
  auto* fly = go->AddComponent<CapsuleCollider>();
  fly->radius(v.flyRadius);
  fly->height(v.flyHeight);
  fly->center(v.flyCenter);
  GameObject* lock = TemplateParts::Child(go->transform(), "unlock");
  TemplateParts::AddLook(lock, v.unlock);
  AddWalls(go->transform(), v);
  auto* map = go->AddComponent<Map>();
  map->index = m.index;
  map->unlock = lock;
  // AddWalls must have run by now: the child is found by name and used without a null check.
  map->playColliders = go->transform()->Find("playColliders")->gameObject();
  map->flyCollider = fly;
  return map;
}

}  // namespace

BuildArena::Values BuildArena::Load(const std::string& path) {
  const TextAsset asset = AssetFiles::Load(path);
  Values values = ReadJson<Values>(asset.text, path);
  // Build takes the first tile as the current one, which needs a non-empty list.
  if (values.tiles.offsets.empty())
    throw DataError(path, "tiles", "offsets", "the arena needs at least one ground tile");
  for (std::size_t i = 0; i < values.scenery.size(); ++i) {
    // AddScenery tests for "tree" alone, so without this check a misspelt kind would be built as a
    // rock.
    const std::string& kind = values.scenery[i].kind;
    if (kind != "tree" && kind != "rock")
      throw DataError(path, "scenery[" + std::to_string(i) + "]", "kind",
                      "unknown scenery kind \"" + kind + "\" (tree or rock)");
  }
  TemplateParts::CheckLook(values.tree, path, "tree");
  TemplateParts::CheckLook(values.rock, path, "rock");
  TemplateParts::CheckLook(values.idle, path, "idle");
  TemplateParts::CheckLook(values.marker, path, "marker");
  TemplateParts::CheckLook(values.unlock, path, "unlock");
  return values;
}

MapManager* BuildArena::Build(const std::string& path) {
  return Build(Load(path));
}

// Does not repeat the checks made by Load, so values put together by hand need at least one tile
// offset and valid kinds.
MapManager* BuildArena::Build(const Values& values) {
  GameObject* go = GameObject::Create("MapManager");
  auto* manager = go->AddComponent<MapManager>();
  manager->forever = values.forever;
  manager->player = FindHero();
  // A missing hero is logged and building goes on, leaving the manager with nobody to follow.
  if (!manager->player.get()) Debug::LogError("BuildArena: no hero (tag \"Player\") to follow");

  for (std::size_t i = 0; i < values.tiles.offsets.size(); ++i) {
    const Vector2& offset = values.tiles.offsets[i];
    GameObject* tile = TemplateParts::Child(go->transform(), "ground_" + std::to_string(i));
    // Even tiles take the main colour and odd ones the alternative.
    TemplateLook look{"ground_tile", values.tiles.size,
                      (i % 2 == 0) ? values.tiles.color : values.tiles.colorAlt};
    // The two-dimensional offset lies on the ground plane, so its y becomes the world's z.
    look.position = Vector3(offset.x, 0.0f, offset.y);
    TemplateParts::AddLook(tile, look);
    tile->layer("Ground");
    AddScenery(tile->transform(), values, static_cast<int>(i));
    manager->grounds.emplace_back(tile);
  }
  manager->curry = manager->grounds.front();

  GameObject* idle = GameObject::Create("idle");
  TemplateParts::AddLook(idle, values.idle);
  idle->SetActive(false);  // the manager shows it when it starts
  manager->idle = idle;

  for (const Marker& m : values.markers) BuildMarker(values, m);
  return manager;
}

}  // namespace swarm
