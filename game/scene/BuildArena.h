#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/scene/TemplateRecords.h"

namespace swarm {

class MapManager;

// Builds the arena: the map manager "MapManager" with its ground tiles (each carrying the same
// scenery: trees on layer "Tree", rocks), the home-screen decoration `idle`, and the level
// markers "TargetLevel_<index>" standing at fixed places of the world. Values come from
// assets/data/arena.json.
class BuildArena {
 public:
  // One piece of scenery on every tile, at a position relative to the tile's centre. Trees get
  // the layer "Tree" and a trigger capsule that the follow camera's rays find.
  struct Scenery {
    std::string kind = "tree";  // "tree" or "rock"
    Vector3 position;
    Vector3 size{3.0f, 6.0f, 3.0f};
    float yaw = 0.0f;

    template <class V>
    void Fields(V& v) {
      v("kind", kind);
      v("position", position);
      v("size", size);
      v("yaw", yaw);
    }
  };

  struct Tiles {
    // Tile centres relative to the manager; entry 0 is the reference tile.
    std::vector<Vector2> offsets;
    Vector3 size{100.0f, 1.0f, 100.0f};
    Color color{0.42f, 0.62f, 0.33f, 1.0f};
    Color colorAlt{0.38f, 0.58f, 0.3f, 1.0f};

    template <class V>
    void Fields(V& v) {
      v("offsets", offsets);
      v("size", size);
      v("color", color);
      v("colorAlt", colorAlt);
    }
  };

  struct Marker {
    int index = 0;
    Vector3 position;

    template <class V>
    void Fields(V& v) {
      v("index", index);
      v("position", position);
    }
  };

  struct Values {
    bool forever = true;
    Tiles tiles;
    std::vector<Scenery> scenery;
    TemplateLook tree{"tree", Vector3(3.0f, 6.0f, 3.0f), Color(0.2f, 0.5f, 0.25f, 1.0f)};
    TemplateLook rock{"rock", Vector3(2.0f, 1.2f, 2.0f), Color(0.5f, 0.5f, 0.52f, 1.0f)};
    float treeRadius = 1.0f;
    TemplateLook idle{"ring", Vector3(2.2f, 1.0f, 2.2f), Color(1.0f, 0.8f, 0.3f, 1.0f)};
    std::vector<Marker> markers;
    TemplateLook marker{"marker", Vector3(6.0f, 14.0f, 6.0f), Color(0.55f, 0.45f, 0.8f, 1.0f)};
    TemplateLook unlock{"cube", Vector3(2.0f, 2.0f, 2.0f), Color(0.4f, 0.4f, 0.45f, 1.0f)};
    float markerRadius = 3.0f;
    float markerHeight = 14.0f;
    float flyRadius = 25.0f;
    float flyHeight = 66.0f;
    Vector3 flyCenter{0.0f, -10.0f, 0.0f};
    float wallHalfSize = 30.0f;
    float wallHeight = 6.0f;

    template <class V>
    void Fields(V& v) {
      v("forever", forever);
      v("tiles", tiles);
      v("scenery", scenery);
      v("tree", tree);
      v("rock", rock);
      v("treeRadius", treeRadius);
      v("idle", idle);
      v("markers", markers);
      v("marker", marker);
      v("unlock", unlock);
      v("markerRadius", markerRadius);
      v("markerHeight", markerHeight);
      v("flyRadius", flyRadius);
      v("flyHeight", flyHeight);
      v("flyCenter", flyCenter);
      v("wallHalfSize", wallHalfSize);
      v("wallHeight", wallHeight);
    }
  };

  static constexpr const char* kValuesPath = "data/arena.json";

  // Reads and checks the values (DataError naming file, record and field; an arena without
  // tiles or with an unknown scenery kind is refused).
  static Values Load(const std::string& path = kValuesPath);

  // Loads the values and builds the arena into the current scene, after the hero (the object
  // tagged "Player"), which the manager follows.
  static MapManager* Build(const std::string& path = kValuesPath);
  static MapManager* Build(const Values& values);

  BuildArena() = delete;
};

}  // namespace swarm
