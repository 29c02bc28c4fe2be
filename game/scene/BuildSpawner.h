#pragma once

#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "game/frame/TableBounds.h"

namespace swarm {

class EnemySpwan;
class Transform;

// The wave spawner's piece of the scene, with its values read from assets/data/spawner.json:
// the root object "EnemySpwan" carrying EnemySpwan (its spawn-edge curve `ypos`, level time and
// coin values), and under the interface canvas the warning banner "warring" (an animator with
// the triggers "Elite", "Boss" and "Win" and one page per warning) and the level timer bar
// "game_Lavel_Bar" (hidden until a level starts).
class BuildSpawner {
 public:
  // One key of the spawn-edge curve: z offset (time), x offset (value), slopes.
  struct CurveKey {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    template <class V>
    void Fields(V& v) {
      v("time", time);
      v("value", value);
      v("inTangent", inTangent);
      v("outTangent", outTangent);
    }
  };

  struct SpawnerValues {
    // The spawner's (and so every spawn point's) height.
    float height = 0.0f;
    float levelTime = 600.0f;
    std::vector<int> dropcoin{0, 0, 0, 10, 20};
    std::vector<CurveKey> ypos;

    template <class V>
    void Fields(V& v) {
      v("height", height);
      v("levelTime", levelTime, JsonRange{1, 86400});
      v("dropcoin", dropcoin, kFewEntries, kCoinRange);
      v("ypos", ypos, kSomeEntries);
    }
  };

  // A page of the banner, shown while the animator is in `state`.
  struct Page {
    std::string state;
    std::string text;
    int fontSize = 72;
    Color color = Color::white();
    Color band{0.0f, 0.0f, 0.0f, 0.55f};

    template <class V>
    void Fields(V& v) {
      v("state", state);
      v("text", text);
      v("fontSize", fontSize, kFontSizeRange);
      v("color", color);
      v("band", band);
    }
  };

  // Canvas units of the 720 x 1280 reference screen, from the screen centre.
  struct BannerValues {
    Vector2 size{720.0f, 170.0f};
    Vector2 position{0.0f, 260.0f};
    float fadeIn = 0.1f;
    float fadeOut = 0.25f;
    AnimatorControllerDescription animator;
    std::vector<Page> pages;

    template <class V>
    void Fields(V& v) {
      v("size", size, kLengthRange);
      v("position", position);
      v("fadeIn", fadeIn, kSecondsRange);
      v("fadeOut", fadeOut, kSecondsRange);
      v("animator", animator);
      v("pages", pages, kFewEntries);
    }
  };

  // Canvas units from the top centre of the screen.
  struct BarValues {
    Vector2 position{0.0f, -120.0f};
    Vector2 size{420.0f, 26.0f};
    Color back{0.08f, 0.08f, 0.1f, 0.7f};
    Color fill{0.95f, 0.45f, 0.2f, 1.0f};
    Vector2 iconSize{18.0f, 36.0f};
    Color iconColor{1.0f, 0.85f, 0.3f, 1.0f};
    int timeFontSize = 30;
    Vector2 timePosition{0.0f, -40.0f};
    Color timeColor = Color::white();

    template <class V>
    void Fields(V& v) {
      v("position", position);
      v("size", size, kLengthRange);
      v("back", back);
      v("fill", fill);
      v("iconSize", iconSize, kLengthRange);
      v("iconColor", iconColor);
      v("timeFontSize", timeFontSize, kFontSizeRange);
      v("timePosition", timePosition);
      v("timeColor", timeColor);
    }
  };

  struct Values {
    SpawnerValues EnemySpwan;
    BannerValues warring;
    BarValues game_Lavel_Bar;

    template <class V>
    void Fields(V& v) {
      v("EnemySpwan", EnemySpwan);
      v("warring", warring);
      v("game_Lavel_Bar", game_Lavel_Bar);
    }
  };

  static constexpr const char* kValuesPath = "data/spawner.json";

  // Reads and checks the values (DataError naming file, record and field): the curve needs at
  // least one key, with finite numbers; the banner's animator must be a valid controller with
  // the triggers "Elite", "Boss" and "Win", and every page must name one of its states.
  static Values Load(const std::string& path = kValuesPath);
  // The spawn-edge curve of checked values.
  static AnimationCurve Curve(const std::vector<CurveKey>& keys);

  // Loads the values, then creates the objects. `canvas` is the interface canvas; without one
  // the banner and the bar are left out (the spawner works without them). Inside a
  // construction batch nothing has awakened when this returns.
  static EnemySpwan* Build(Transform* canvas);
  static EnemySpwan* Build(Transform* canvas, const Values& values);

  BuildSpawner() = delete;
};

}  // namespace swarm
