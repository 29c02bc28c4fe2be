#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/home/SkillClip.h"

namespace swarm {

class Camera;
class Transform;

// The home screen's pieces of the scene, with their values read from assets/data/home.json:
//   - "UI/LevelUI", the floating level label of the arena's level markers, pooled by the
//     scene object "LevelUIManager" under "Canvas/LevelLabels" (below every page);
//   - "HeroCamera", a camera on the hero that draws it into the texture "HeroPortrait", which
//     the home page shows in the middle of the screen;
//   - "MenuCanvas", a canvas over "Canvas" holding the bottom menu bar "UIMenu" and the skill
//     preview "SkillVideoPlayer", with its demo arena "SkillDemo" far from the battle arena on
//     the layer "SkillDemo" (only its own camera draws it).
// The home page's templates (HomePanel, the hero page, the menu pages) read the same values.
class BuildHome {
 public:
  struct Preview {
    int index = 0;
    int skilltype = 0;

    template <class V>
    void Fields(V& v) {
      v("index", index);
      v("skilltype", skilltype);
    }
  };
  struct LevelValues {
    std::vector<int> boxLevels;
    std::vector<Preview> skillPreviews;

    template <class V>
    void Fields(V& v) {
      v("boxLevels", boxLevels);
      v("skillPreviews", skillPreviews);
    }
  };
  struct UpgradeValues {
    int attack_MaxLevel = 1000000;
    int speed_MaxLevel = 1000000;
    int count_MaxLevel = 1000000;

    template <class V>
    void Fields(V& v) {
      v("attack_MaxLevel", attack_MaxLevel);
      v("speed_MaxLevel", speed_MaxLevel);
      v("count_MaxLevel", count_MaxLevel);
    }
  };
  struct LabelValues {
    Color def{0.16f, 0.45f, 0.85f, 0.92f};
    Color locked{0.32f, 0.33f, 0.38f, 0.92f};

    template <class V>
    void Fields(V& v) {
      v("def", def);
      v("locked", locked);
    }
  };
  struct MenuValues {
    std::vector<int> types{12, 10, 1, 9, 11};

    template <class V>
    void Fields(V& v) {
      v("types", types);
    }
  };
  // The camera on the hero that draws the home page's live hero picture, in the hero's axes.
  struct HeroCameraValues {
    Vector3 position{0.0f, 2.0f, 6.0f};
    Vector3 eulerAngles{6.0f, 180.0f, 0.0f};
    float fieldOfView = 36.0f;

    template <class V>
    void Fields(V& v) {
      v("position", position);
      v("eulerAngles", eulerAngles);
      v("fieldOfView", fieldOfView);
    }
  };
  struct Values {
    LevelValues levels;
    UpgradeValues upgrades;
    LabelValues labels;
    MenuValues menu;
    HeroCameraValues heroCamera;
    std::vector<SkillClip> skillClips;

    template <class V>
    void Fields(V& v) {
      v("heroCamera", heroCamera);
      v("levels", levels);
      v("upgrades", upgrades);
      v("labels", labels);
      v("menu", menu);
      v("skillClips", skillClips);
    }
  };

  static constexpr const char* kValuesPath = "data/home.json";
  // The layer of the skill preview's arena.
  static constexpr int kDemoLayer = 13;
  static constexpr const char* kHeroTexture = "HeroPortrait";
  static constexpr const char* kDemoTexture = "SkillDemo";

  // Reads and checks the values (DataError naming file, record and field: a menu page that is
  // no panel type, a clip of no time, a maximum level below 1).
  static Values LoadValues(const std::string& path = kValuesPath);
  static void RegisterTemplates();
  // Creates the scene objects above; `canvas` is the interface canvas, `hero` the hero's object
  // (no hero: no hero picture) and `mainCamera` the screen's camera, which is kept off the demo
  // arena's layer.
  static void Build(Transform* canvas, Transform* hero, Camera* mainCamera);
  static void Build(Transform* canvas, Transform* hero, Camera* mainCamera, const Values& values);

  BuildHome() = delete;
};

}  // namespace swarm
