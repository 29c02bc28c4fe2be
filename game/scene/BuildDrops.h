#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "game/frame/TableBounds.h"
#include "game/scene/TemplateRecords.h"

namespace swarm {

class BuffManager;
class GameManager;
class Transform;

// The run's buff side of the scene, from assets/data/drops.json:
//   "Drop/Buff"   the buff capsule (DropBuff; a glowing capsule with its interface icon)
//   "Drop/Skill"  the skill box (DropSkill; a chest)
//   "BuffManager" under the interface canvas: the buff row with its three buttons (double
//                 attack, magnet, double coins), hidden (scale 0) until a run starts.
class BuildDrops {
 public:
  struct Pickup {
    TemplateLook model;
    TemplateLook glow;  // a second part drawn with the model (mesh "none": left out)
    Vector2 iconSize{120.0f, 120.0f};

    template <class V>
    void Fields(V& v) {
      v("model", model);
      v("glow", glow);
      v("iconSize", iconSize, kLengthRange);
    }
  };

  struct Button {
    int mtype = 7;
    bool isFree = false;
    std::string sprite;
    std::vector<std::string> sprites;  // the video marker's two looks
    Color color{0.2f, 0.25f, 0.4f, 0.9f};

    template <class V>
    void Fields(V& v) {
      v("mtype", mtype, JsonRange{0, 31});
      v("isFree", isFree);
      v("sprite", sprite);
      v("sprites", sprites, kFewEntries);
      v("color", color);
    }
  };

  // The row: canvas units of the 720 x 1280 reference screen, from its top-left corner.
  struct Row {
    Vector2 first{70.0f, -290.0f};
    Vector2 step{0.0f, -120.0f};
    Vector2 size{96.0f, 96.0f};
    std::vector<Button> buttons;

    template <class V>
    void Fields(V& v) {
      v("first", first);
      v("step", step);
      v("size", size, kLengthRange);
      v("buttons", buttons, kFewEntries);
    }
  };

  struct Values {
    Pickup capsule;
    Pickup box;
    // Buff icons by BuffManager::IconIndex (10 entries).
    std::vector<std::string> icons;
    // The explanation panel's icons: magnet, double coins, double attack.
    std::vector<std::string> showSprites;
    Row row;

    template <class V>
    void Fields(V& v) {
      v("capsule", capsule);
      v("box", box);
      v("icons", icons, kFewEntries);
      v("showSprites", showSprites, kFewEntries);
      v("row", row);
    }
  };

  static constexpr const char* kDefaultPath = "data/drops.json";

  // Reads and checks the file (DataError naming file, record and field: a look with an unknown
  // mesh, fewer than 10 icons, fewer than 3 explanation icons, a row without its three buttons).
  static Values Load(const std::string& path = kDefaultPath);
  static void RegisterTemplates(const Values& values);
  // The buff row under `canvas`; `gm` (may be null) holds it as its buffPanel.
  static BuffManager* BuildRow(Transform* canvas, GameManager* gm, const Values& values);

  BuildDrops() = delete;
};

}  // namespace swarm
