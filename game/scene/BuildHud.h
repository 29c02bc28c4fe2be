#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "game/scene/BuildSpawner.h"

namespace swarm {

class BarManager;
class Transform;

// The floating pieces of the battle screen, with their values read from assets/data/hud.json,
// under the interface canvas:
//   "BarManager"    (BarManager, stretched over the canvas) with the hero's bar "playerBar" and
//                   the boss bar "bossBar" (fixed below the level timer), both hidden; enemy
//                   bars ("Enemy_N") and damage numbers ("Hurt_N") are made under it from the
//                   templates it holds;
//   "ArrowManager"  (ArrowManager) with its arrows "arrow_i", each turning about the screen's
//                   centre with its marker `radius` units out.
// Positions are canvas units of the 720 x 1280 reference screen.
class BuildHud {
 public:
  // A bar: its size, the back and fill colours and sprites.
  struct BarLook {
    Vector2 size{120.0f, 16.0f};
    Color back{0.1f, 0.1f, 0.12f, 0.85f};
    Color fill{0.95f, 0.25f, 0.25f, 1.0f};
    std::string backSprite = "ui/hp_bar_bg";
    std::string fillSprite = "ui/hp_bar_fill";

    template <class V>
    void Fields(V& v) {
      v("size", size);
      v("back", back);
      v("fill", fill);
      v("backSprite", backSprite);
      v("fillSprite", fillSprite);
    }
  };

  struct HeroValues {
    BarLook life;
    BarLook exp;
    float gap = 4.0f;  // between the life and the experience bar
    int textSize = 22;
    Color textColor = Color::white();

    template <class V>
    void Fields(V& v) {
      v("life", life);
      v("exp", exp);
      v("gap", gap);
      v("textSize", textSize);
      v("textColor", textColor);
    }
  };

  struct EnemyValues {
    BarLook life;
    float badge = 26.0f;  // the level badge's diameter, left of the bar
    Color badgeColor{0.2f, 0.2f, 0.25f, 1.0f};
    int levelSize = 18;

    template <class V>
    void Fields(V& v) {
      v("life", life);
      v("badge", badge);
      v("badgeColor", badgeColor);
      v("levelSize", levelSize);
    }
  };

  struct BossValues {
    BarLook life;
    Vector2 position{0.0f, -215.0f};  // from the top centre
    int textSize = 26;
    std::string icon = "ui/boss_skull";

    template <class V>
    void Fields(V& v) {
      v("life", life);
      v("position", position);
      v("textSize", textSize);
      v("icon", icon);
    }
  };

  struct NumberValues {
    Color def = Color::white();
    Color cirt{1.0f, 0.85f, 0.2f, 1.0f};
    float add1 = 70.0f;
    float add2 = 110.0f;
    std::vector<BuildSpawner::CurveKey> curve;
    Color outline{0.0f, 0.0f, 0.0f, 0.8f};
    Vector2 size{240.0f, 60.0f};

    template <class V>
    void Fields(V& v) {
      v("def", def);
      v("cirt", cirt);
      v("add1", add1);
      v("add2", add2);
      v("curve", curve);
      v("outline", outline);
      v("size", size);
    }
  };

  struct ArrowValues {
    int count = 4;
    float radius = 300.0f;
    Vector2 size{56.0f, 56.0f};
    Color color = Color::white();
    std::string sprite = "ui/arrow_up_orange";

    template <class V>
    void Fields(V& v) {
      v("count", count);
      v("radius", radius);
      v("size", size);
      v("color", color);
      v("sprite", sprite);
    }
  };

  struct Values {
    HeroValues playerBar;
    EnemyValues enemyBar;
    BossValues bossBar;
    NumberValues numbers;
    ArrowValues arrows;

    template <class V>
    void Fields(V& v) {
      v("playerBar", playerBar);
      v("enemyBar", enemyBar);
      v("bossBar", bossBar);
      v("numbers", numbers);
      v("arrows", arrows);
    }
  };

  static constexpr const char* kValuesPath = "data/hud.json";

  // Reads the values (DataError naming file, record and field for a missing file, a malformed
  // value, a number curve without keys or an arrow count below 1).
  static Values Load(const std::string& path = kValuesPath);

  // Reads the values and builds under `canvas`. Inside a construction batch nothing has
  // awakened when this returns.
  static BarManager* Build(Transform* canvas);
  static BarManager* Build(Transform* canvas, const Values& values);

  BuildHud() = delete;
};

}  // namespace swarm
