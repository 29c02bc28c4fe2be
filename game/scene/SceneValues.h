#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/frame/TableBounds.h"

namespace swarm {

// The values the scene sets on its objects, read from assets/data/scene.json so that they can
// be tuned without a rebuild. Every member has the value the scene uses when the file leaves
// it out.
struct SceneValues {
  // The root component's text assets (asset paths) and its flag. Each path must name a file.
  struct GameRootValues {
    std::string monsterData = "data/monsters.json";
    std::string levelData = "data/levels.json";
    std::string skillData;
    std::string magicSkillData;
    std::string languageData = "data/language.json";
    bool chinese = false;

    template <class V>
    void Fields(V& v) {
      v("monsterData", monsterData);
      v("levelData", levelData);
      v("skillData", skillData);
      v("magicSkillData", magicSkillData);
      v("languageData", languageData);
      v("chinese", chinese);
    }
  };

  // The blob shadow kept on the weakest devices: a flat dark disc at the hero's feet.
  struct ShadowValues {
    Vector3 position{0.0f, 0.02f, 0.0f};
    Vector3 size{1.6f, 0.02f, 1.6f};
    Color color{0.0f, 0.0f, 0.0f, 0.45f};

    template <class V>
    void Fields(V& v) {
      v("position", position);
      v("size", size, kLengthRange);
      v("color", color);
    }
  };

  // The main camera at its home position, looking down at the arena.
  struct CameraValues {
    Vector3 position{0.0f, 22.0f, -14.0f};
    Vector3 eulerAngles{58.0f, 0.0f, 0.0f};
    float fieldOfView = 50.0f;
    bool orthographic = false;
    float orthographicSize = 18.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 200.0f;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};

    template <class V>
    void Fields(V& v) {
      v("position", position);
      v("eulerAngles", eulerAngles);
      v("fieldOfView", fieldOfView, JsonRange{1, 179});
      v("orthographic", orthographic);
      v("orthographicSize", orthographicSize, JsonRange{0.001, 10000});
      v("nearClipPlane", nearClipPlane, JsonRange{0.001, 10000});
      v("farClipPlane", farClipPlane, JsonRange{0.001, 100000});
      v("backgroundColor", backgroundColor);
    }
  };

  // The interface canvas "Canvas".
  struct CanvasValues {
    Vector2 referenceResolution{720.0f, 1280.0f};
    float matchWidthOrHeight = 0.0f;
    int sortingOrder = 0;

    template <class V>
    void Fields(V& v) {
      v("referenceResolution", referenceResolution, JsonRange{1, 16384});
      v("matchWidthOrHeight", matchWidthOrHeight, JsonRange{0, 1});
      v("sortingOrder", sortingOrder);
    }
  };

  GameRootValues GameRoot;
  ShadowValues shadow;
  CameraValues MainCamera;
  CanvasValues Canvas;

  template <class V>
  void Fields(V& v) {
    v("GameRoot", GameRoot);
    v("shadow", shadow);
    v("MainCamera", MainCamera);
    v("Canvas", Canvas);
  }
};

}  // namespace swarm
