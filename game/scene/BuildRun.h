#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "game/frame/TableBounds.h"

namespace swarm {

class GameManager;
class Transform;

// The run controller's piece of the scene, with its values read from assets/data/run.json:
// the root object "GameManager" carrying GameManager, and under the interface canvas the
// full-screen curtain "mask" (a white image, inactive, never taking touches) with the countdown
// text "timeLabel" as its child.
//
// The scene builder calls Build before it creates any other component with an Update, so the
// run controller's Update is the first of every frame (the status it applies is the one written
// up to the end of the frame before).
class BuildRun {
 public:
  struct ManagerValues {
    float offset = 3.0f;
    float offdis = 25.0f;
    Color fogColor_Idle{0.55f, 0.7f, 0.85f, 1.0f};
    int maxSkillExp = 100;
    bool showStandPlayer = false;

    template <class V>
    void Fields(V& v) {
      v("offset", offset);
      v("offdis", offdis, kLengthRange);
      v("fogColor_Idle", fogColor_Idle);
      v("maxSkillExp", maxSkillExp, JsonRange{1, 1000000000});
      v("showStandPlayer", showStandPlayer);
    }
  };

  // The countdown text: canvas units of the 720 x 1280 reference screen, from the centre.
  struct CountdownValues {
    int fontSize = 220;
    Vector2 size{480.0f, 320.0f};
    Vector2 position{0.0f, 160.0f};
    Color color{1.0f, 0.92f, 0.3f, 1.0f};

    template <class V>
    void Fields(V& v) {
      v("fontSize", fontSize, kFontSizeRange);
      v("size", size, kLengthRange);
      v("position", position);
      v("color", color);
    }
  };

  struct Values {
    ManagerValues GameManager;
    CountdownValues timeLabel;

    template <class V>
    void Fields(V& v) {
      v("GameManager", GameManager);
      v("timeLabel", timeLabel);
    }
  };

  static constexpr const char* kValuesPath = "data/run.json";

  // Reads the values file (DataError naming file, record and field when it is missing or
  // malformed).
  static Values LoadValues(const std::string& path = kValuesPath);

  // Reads the values, then creates the objects. `canvas` is the interface canvas; without one
  // the curtain is left out (the controller works without it). Inside a construction batch
  // nothing has awakened when this returns.
  static GameManager* Build(Transform* canvas);
  static GameManager* Build(Transform* canvas, const Values& values);

  BuildRun() = delete;
};

}  // namespace swarm
