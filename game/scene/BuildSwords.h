#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/frame/TableBounds.h"

namespace swarm {

// Registers the thrown swords from assets/data/swords.json:
//   "Skill/Swords/Normal", "Skill/Swords/Rage", "Skill/Swords/Fire"   the three sword forms
//                 (SwordsAttack, the blade drawn on the sword's own object, its trail and, for a
//                 form with a flame, a looping flame effect on a child)
//   "Effect/<name>"   every hit effect listed in the file ("SwordHit", "FireSwordHit", ...)
// Every template value comes from the file. Swords carry no collider: they find their enemies
// by query, so two thousand of them in flight add nothing to the physics step.
class BuildSwords {
 public:
  // The blade: a mesh kind by name (see MeshKind), its size and its material. An emission
  // alpha of 0 means no glow.
  struct Look {
    std::string mesh = "sword";
    Vector3 size{0.2f, 0.06f, 1.2f};
    Color color = Color::white();
    Color emission{0.0f, 0.0f, 0.0f, 0.0f};
    std::string shader = "Standard";

    template <class V>
    void Fields(V& v) {
      v("mesh", mesh);
      v("size", size, kLengthRange);
      v("color", color);
      v("emission", emission);
      v("shader", shader);
    }
  };

  struct Trail {
    float time = 0.2f;
    float startWidth = 0.2f;
    float endWidth = 0.0f;
    Color startColor = Color::white();
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float minVertexDistance = 0.1f;
    std::string shader = "Particles/Additive";

    template <class V>
    void Fields(V& v) {
      v("time", time, kSecondsRange);
      v("startWidth", startWidth, kLengthRange);
      v("endWidth", endWidth, kLengthRange);
      v("startColor", startColor);
      v("endColor", endColor);
      v("minVertexDistance", minVertexDistance, JsonRange{0.001, 10000});
      v("shader", shader);
    }
  };

  // A particle effect: a hit effect, or a sword's flame.
  struct Effect {
    std::string name;
    Vector3 position;
    float duration = 1.0f;
    bool loop = false;
    bool playOnAwake = true;
    float lifetime = 0.4f;
    float speed = 3.0f;
    float size = 0.3f;
    Color color = Color::white();
    float rateOverTime = 0.0f;
    int burst = 12;
    float coneAngle = 35.0f;
    float gravity = 0.0f;
    std::string texture = "spark";
    std::string shader = "Particles/Additive";

    template <class V>
    void Fields(V& v) {
      v("name", name);
      v("position", position);
      v("duration", duration, kSecondsRange);
      v("loop", loop);
      v("playOnAwake", playOnAwake);
      v("lifetime", lifetime, kSecondsRange);
      v("speed", speed, kSignedSpeedRange);
      v("size", size, kLengthRange);
      v("color", color);
      v("rateOverTime", rateOverTime, kAmountRange);
      v("burst", burst, kAmountRange);
      v("coneAngle", coneAngle);
      v("gravity", gravity);
      v("texture", texture);
      v("shader", shader);
    }
  };

  // One sword form. `name` is the last part of its resource path; `fx` names a hit effect of
  // the file (empty for none); `type` is a WeaponType number; `flame` is drawn when `withFlame`.
  struct Sword {
    std::string name;
    float movespeed = 20.0f;
    bool isfire = false;
    int type = 0;
    std::string fx;
    Look look;
    Trail trail;
    bool withFlame = false;
    Effect flame;

    template <class V>
    void Fields(V& v) {
      v("name", name);
      v("movespeed", movespeed, kSpeedRange);
      v("isfire", isfire);
      v("type", type);
      v("fx", fx);
      v("look", look);
      v("trail", trail);
      v("withFlame", withFlame);
      v("flame", flame);
    }
  };

  struct Values {
    std::vector<Sword> swords;
    std::vector<Effect> effects;

    template <class V>
    void Fields(V& v) {
      v("swords", swords, kSomeEntries);
      v("effects", effects, kSomeEntries);
    }
  };

  static constexpr const char* kDefaultPath = "data/swords.json";
  // The forms the hero needs, in the order of PlayerController::swords.
  static constexpr const char* kForms[3] = {"Normal", "Rage", "Fire"};

  // Reads and checks the file: throws DataError naming the file, record and field for a
  // malformed value, an unknown mesh kind or weapon type, a speed that is not positive, a
  // negative trail time or width, a hit effect that is not listed, a name used twice, or a
  // missing form among Normal, Rage and Fire.
  static Values Load(const std::string& path = kDefaultPath);
  // Load, then RegisterTemplates(values).
  static void RegisterTemplates(const std::string& path = kDefaultPath);
  static void RegisterTemplates(const Values& values);

  BuildSwords() = delete;
};

}  // namespace swarm
